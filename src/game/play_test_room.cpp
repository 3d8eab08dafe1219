// The test map's own room code: it starts the colony with food in store, as a mission's opening
// stock would, so the dawn upkeep can be watched.
#include "engine/ds.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "game/controller.h"

namespace game {

namespace {
constexpr double kStartingFood = 200;
}

void register_play_test_room() {
  eng::register_room_code("rm_PlayTest", [] {
    if (const obj_Controller* c = eng::first<obj_Controller>())
      eng::ds_map_set(c->itemMap, "food", kStartingFood);
  });
}

}  // namespace game
