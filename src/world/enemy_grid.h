// Obstacles in the enemy battalions' path grids.
#pragma once

#include "engine/motion.h"
#include "engine/math.h"

namespace game {

/// The enemy planner's path grids of 32-pixel cells, which obstacles of every family close and
/// open. The enemy AI controller holds them; obstacles reach it by its name.
struct EnemyPathGrids {
  eng::MpGridId blockgridWalls = -1;            ///< closed by obstacles that are not walls
  eng::MpGridId blockgridDontAttackWalls = -1;  ///< closed by every obstacle, walls included
  double gridVersion = 0;  ///< counts the changes to its path grids, so routes can be kept
};

/// Closes (add above 0.5) or opens the 32-pixel cell of (x, y) in the enemy planner's grid of
/// every obstacle, and in its grid of non-wall obstacles unless `is_wall`.
void enemy_grid_mark(double x, double y, double add, double is_wall);

/// The obstacle `self` marks or clears its cell: `self.isWall` becomes `isWall` (0 when left out),
/// so a wall closes its cell only in the grid of every obstacle.
template <class Obstacle>
void scr_modify_enemy_grid(Obstacle& self, double x, double y, double add, double isWall = 0) {
  self.isWall = isWall;
  enemy_grid_mark(x, y, add, self.isWall);
}

/// The obstacle marks or clears every cell its sprite covers, stepping from its position in
/// 32-pixel strides while the stride is inside its width and height (a size that is not a
/// multiple of 32 takes one more column or row).
template <class Obstacle>
void mark_enemy_grid_footprint(Obstacle& self, double add, double isWall = 0) {
  for (int i = 0; eng::real_lt(32 * i, self.sprite_width()); ++i)
    for (int j = 0; eng::real_lt(32 * j, self.sprite_height()); ++j)
      scr_modify_enemy_grid(self, self.x + 32 * i, self.y + 32 * j, add, isWall);
}

}  // namespace game
