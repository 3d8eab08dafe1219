// The farm record: the common building's place, health and level, then the crop: its stage,
// whether it is growing back after a reap, and the time to its next stage.
#include <array>

#include "economy/farm.h"
#include "save/records.h"

namespace game::save {
namespace {

// Every value is read before the farm is made and given after its Create, so the saved stage and
// timer win over the Create's first stage and `growRate`; the food bank is the Create's, full.
const Record<obj_Farm>& farm() {
  static const std::array rows = {
      place_x<obj_Farm>(),
      place_y<obj_Farm>(),
      real<obj_Farm, &obj_Farm::hp>("hp"),
      real<obj_Farm, &obj_Farm::level>("level"),
      real<obj_Farm, &obj_Farm::startHealth>("startHealth"),
      real<obj_Farm, &obj_Farm::image_index>("imageIndex"),
      real<obj_Farm, &obj_Farm::isThresked>("isThresked"),
      alarm<obj_Farm, 0>("alarm0"),
  };
  static const Record<obj_Farm> rec{rows};
  return rec;
}

const std::array kKinds = {NamedRecord{"obj_Farm", per_kind<obj_Farm, farm>()}};

}  // namespace

KindRecord farm_record(std::string_view kind) {
  return find_record("farm", kKinds, kind);
}

}  // namespace game::save
