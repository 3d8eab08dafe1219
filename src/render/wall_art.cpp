// Wall art.
#include "render/wall_art.h"

#include <array>

#include "engine/assets.h"
#include "engine/collision.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/runtime.h"

namespace game {

namespace {
constexpr double kCell = 32;  // pixels from a wall to the neighbour looked for

/// The neighbour points in the order they are looked at: right, down, left, up.
struct Side {
  double dx, dy;
};
constexpr std::array<Side, 4> kSides{{{kCell, 0}, {0, kCell}, {-kCell, 0}, {0, -kCell}}};
enum SideIndex { kRight, kDown, kLeft, kUp };
}  // namespace

void scr_determine_wall_art(eng::InstanceId target, double recurse) {
  const eng::ObjectIndex wall = eng::objects().find("obj_Wall");
  if (wall < 0) return;
  eng::with(target, [&](eng::Instance& self) {
    std::array<bool, 4> found{};
    int count = 0;
    for (std::size_t side = 0; side < kSides.size(); ++side) {
      const double px = self.x + kSides[side].dx, py = self.y + kSides[side].dy;
      if (eng::collision_point(px, py, wall, false, true) == eng::noone) continue;
      found[side] = true;
      ++count;
      if (eng::is_true(recurse)) scr_determine_wall_art(eng::instance_nearest(px, py, wall), 0);
    }
    const bool straight = (found[kRight] && found[kLeft]) || (found[kDown] && found[kUp]);
    const char* sprite = count != 2 ? "spr_Wall"
                         : straight ? "spr_WallTestStraight"
                                    : "spr_WallTestCorner";
    self.sprite_index = eng::asset_get_index(sprite);
  });
}

}  // namespace game
