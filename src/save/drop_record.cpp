// The drop record: every pickup on the map, with its place, remaining lifetime, the sprite step
// still due, its kind, rotation, picture and frame.
#include <array>

#include "save/bounded_rows.h"
#include "save/records.h"
#include "world/drop.h"

namespace game::save {
namespace {

/// The picture by its asset index; a missing one gives sprite 0, as for every index, and one that
/// names no sprite keeps the pickup's own.
Row<obj_Drop> drop_sprite() {
  Row<obj_Drop> r = known_sprite<obj_Drop>("spriteIndex");
  r.own_default = false;
  return r;
}

// The saved alarm 1 is -1 for a pickup past its first step, so its picture comes from the file;
// one saved in the step it appeared takes its kind's picture again a step after the load.
const Record<obj_Drop>& drop() {
  static const std::array rows = {
      place_x<obj_Drop>(),
      place_y<obj_Drop>(),
      alarm<obj_Drop, 0>("alarm0"),
      alarm<obj_Drop, 1>("alarm1"),
      real<obj_Drop, &obj_Drop::range>("range"),
      real<obj_Drop, &obj_Drop::type>("type"),
      real<obj_Drop, &obj_Drop::image_angle>("imageAngle"),
      drop_sprite(),
      real<obj_Drop, &obj_Drop::image_index>("imageIndex"),
  };
  static const Record<obj_Drop> rec{rows};
  return rec;
}

const std::array kKinds = {NamedRecord{"obj_Drop", per_kind<obj_Drop, drop>()}};

}  // namespace

KindRecord drop_record(std::string_view kind) {
  return find_record("drop", kKinds, kind);
}

}  // namespace game::save
