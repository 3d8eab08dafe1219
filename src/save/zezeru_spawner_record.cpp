// The Zezeru spawner record: every spawner's place, the time to its next battalion and the two
// fields its later intervals are drawn from.
#include <array>

#include "mission_scripting/zezeru_spawner.h"
#include "save/records.h"

namespace game::save {
namespace {

using S = obj_ZezeruSpawner;

// The saved alarm replaces the random first delay of the spawner's Create.
const Record<S>& spawner() {
  static const std::array rows = {
      place_x<S>(),
      place_y<S>(),
      alarm<S, 0>("alarm0"),
      real<S, &S::spawnFrequency>("spawnFrequency"),
      real<S, &S::spawnFrequencyVariation>("spawnFrequencyVariation"),
  };
  static const Record<S> rec{rows};
  return rec;
}

const std::array kKinds = {NamedRecord{"obj_ZezeruSpawner", per_kind<S, spawner>()}};

}  // namespace

KindRecord zezeru_spawner_record(std::string_view kind) {
  return find_record("Zezeru spawner", kKinds, kind);
}

}  // namespace game::save
