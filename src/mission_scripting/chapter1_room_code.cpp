// The creation code of Riverwatch, the siege valley and Roanoke: the building ghosts' outlines,
// Elswerth following the commander in the valley from the start, and in the city the walls and
// turrets standing upgraded, the eastern guard facing west and the burnt farmsteads' frames.
#include "mission_scripting/chapter1_room_code.h"

#include <initializer_list>
#include <string>

#include "construction/upgrades.h"
#include "engine/assets.h"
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

// Stand-in: a building ghost takes no sprite from a room's fields; a ghost placed under the name
// of the building's sprite takes that sprite as its outline.
void ghost_outlines(const char* room, std::initializer_list<const char*> sprites) {
  for (const char* sprite : sprites) {
    eng::register_instance_code(room, sprite, [sprite] {
      if (eng::Instance* ghost = eng::self_instance())
        ghost->sprite_index = eng::asset_get_index(sprite);
    });
  }
}

}  // namespace

void register_chapter1_room_code() {
  ghost_outlines("rm_P01M02", {"spr_LumberCamp", "spr_Wharf", "spr_MiningCamp", "spr_Barracks"});
  ghost_outlines("rm_P01M03", {"spr_Teleporter", "spr_LumberCamp", "spr_MiningCamp", "spr_Wharf",
                               "spr_Wall", "spr_Barracks"});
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
