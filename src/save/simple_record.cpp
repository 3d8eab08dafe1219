// The place-only record.
#include "save/simple_record.h"

#include <array>

#include "game/game_object.h"

namespace game::save {
namespace {

// Serves whichever kind asks through one shared record of x and y, built on first use.
const Record<GameObject>& simple() {
  static const std::array rows = {place_x<GameObject>(), place_y<GameObject>()};
  static const Record<GameObject> rec{rows};
  return rec;
}

}  // namespace

// The name goes unused, so none is refused.
KindRecord simple_record(std::string_view) { return per_kind<GameObject, simple>(); }

}  // namespace game::save
