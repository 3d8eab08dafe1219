// The creation code of the siege valley and Roanoke: Elswerth following the commander in the
// valley from the start, and in the city the walls and turrets standing upgraded, the eastern guard
// facing west and the burnt farmsteads' frames.
#include "mission_scripting/chapter1_room_code.h"

#include <string>

#include "construction/upgrades.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "soldiers/battalion.h"
#include "soldiers/soldiers.h"

namespace game {

namespace {

constexpr double kFacingWest = 180;

void upgrade_self(int times) {
  for (int i = 0; i < times; ++i) scr_perform_structure_upgrade(eng::self_id());
}

}  // namespace

void register_chapter1_room_code() {
  eng::register_instance_code("rm_P01M03", "elswerth", [] {
    if (auto* hero = eng::as<obj_Elswerth>(eng::self_id())) scr_follow_player(*hero, 1);
  });
  eng::register_instance_code("rm_P01M04", "cityWall", [] { upgrade_self(2); });
  eng::register_instance_code("rm_P01M04", "cityTurret", [] { upgrade_self(1); });
  eng::register_instance_code("rm_P01M04", "westGuard", [] {
    if (eng::Instance* guard = eng::self_instance()) {
      guard->image_angle = kFacingWest;
      guard->direction = kFacingWest;
    }
  });
  for (int frame : {1, 2}) {
    eng::register_instance_code("rm_P01M04", "farmhouseFrame" + std::to_string(frame), [frame] {
      if (eng::Instance* house = eng::self_instance()) house->image_index = frame;
    });
  }
}

}  // namespace game
