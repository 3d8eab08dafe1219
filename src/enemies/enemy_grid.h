// Obstacles in the enemy battalions' path grids.
#pragma once

#include "engine/math.h"

namespace game {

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

}  // namespace game
