// The rubble record: each piece's place, the time to its next fade and its opacity, so a piece
// goes on fading where it left off.
#include <array>

#include "construction/rubble.h"
#include "save/records.h"

namespace game::save {
namespace {

// The new piece's Create moves it a pixel up and left and snaps it to its cell, which brings a
// piece saved on the grid back to its own place; the alarm and the opacity then replace the
// Create's 20 seconds and 0.8.
const Record<obj_Rubble>& rubble() {
  static const std::array rows = {
      place_x<obj_Rubble>(),
      place_y<obj_Rubble>(),
      alarm<obj_Rubble, 0>("alarm0"),
      real<obj_Rubble, &obj_Rubble::image_alpha>("imageAlpha"),
  };
  static const Record<obj_Rubble> rec{rows};
  return rec;
}

const std::array kKinds = {NamedRecord{"obj_Rubble", per_kind<obj_Rubble, rubble>()}};

}  // namespace

KindRecord rubble_record(std::string_view kind) {
  return find_record("rubble", kKinds, kind);
}

}  // namespace game::save
