// The loot crate record: plain and large crates and searchable rubble by place, spent flag,
// content left, next payout and the stock it pays into. The claims, the jitter and the cooling
// down come back as the cache's Create sets them: a restored cache opens at once.
#include <array>

#include "save/records.h"
#include "world/caches.h"

namespace game::save {
namespace {

const Record<obj_LootCrate>& cache() {
  static const std::array rows = {
      place_x<obj_LootCrate>(),
      place_y<obj_LootCrate>(),
      real<obj_LootCrate, &obj_LootCrate::isThresked>("isThresked"),
      real<obj_LootCrate, &obj_LootCrate::resBank>("resBank"),
      real<obj_LootCrate, &obj_LootCrate::resGive>("resGive"),
      // A missing type keeps the one the cache's Create rolled.
      text<obj_LootCrate, &obj_LootCrate::resType>("resType"),
  };
  static const Record<obj_LootCrate> rec{rows};
  return rec;
}

const std::array kKinds = {
    NamedRecord{"obj_LootCrate", per_kind<obj_LootCrate, cache>()},
    NamedRecord{"obj_LootCrateLarge", per_kind<obj_LootCrate, cache>()},
    NamedRecord{"obj_RubbleSearchable", per_kind<obj_LootCrate, cache>()},
};

}  // namespace

KindRecord loot_crate_record(std::string_view kind) {
  return find_record("loot crate", kKinds, kind);
}

}  // namespace game::save
