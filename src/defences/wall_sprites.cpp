// Wall frames chosen by their neighbours.
#include "defences/wall_sprites.h"

#include "engine/collision.h"
#include "engine/object.h"
#include "engine/runtime.h"

namespace game {
namespace {

constexpr double kReach = 5;  // pixels the test line reaches past the wall's top and bottom
constexpr const char* kFamilies[] = {"obj_HumanWallLarge", "obj_PropHumanCityWall",
                                     "obj_CastleWallSnowy", "obj_PropCastleWallSnowy"};

}  // namespace

void scr_set_wall_sprites() {
  for (const char* name : kFamilies) {
    const eng::ObjectIndex family = eng::objects().find(name);
    if (family < 0) continue;  // a kind the game does not have yet
    eng::with(family, [family](eng::Instance& wall) {
      const double cx = wall.x + wall.sprite_width() / 2;
      if (eng::collision_line(cx, wall.y - kReach, cx, wall.y + wall.sprite_height() + kReach,
                              family, false, true) != eng::noone)
        wall.image_index = 1;
    });
  }
}

}  // namespace game
