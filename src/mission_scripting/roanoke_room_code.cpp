// The creation code of the rooms around Roanoke: the siege valley, where Elswerth follows the
// commander from the start, and the city, whose walls and turrets stand upgraded, whose eastern
// guard faces west and whose burnt farmsteads show their own frames.
#include "mission_scripting/roanoke_room_code.h"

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

void register_roanoke_room_code() {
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
