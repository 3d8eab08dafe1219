// Enemy path-grid marks.
#include "enemies/enemy_grid.h"

#include "enemy_command/controllers.h"
#include "engine/motion.h"
#include "engine/runtime.h"

namespace game {

// Floors a pixel position to its 32-pixel cell, so x = 70 gives column 2 and x = -1 column -1,
// then marks that cell in the grids of each obj_EnemyAIController; without a controller nothing
// changes.
void enemy_grid_mark(double x, double y, double add, double is_wall) {
  const double h = eng::floor(x / 32), v = eng::floor(y / 32);
  auto mark = [&](eng::MpGridId grid) {
    if (eng::is_true(add))
      eng::mp_grid_add_cell(grid, h, v);
    else
      eng::mp_grid_clear_cell(grid, h, v);
  };
  eng::each<obj_EnemyAIController>([&](obj_EnemyAIController& c) {
    mark(c.blockgridDontAttackWalls);
    if (!eng::is_true(is_wall)) mark(c.blockgridWalls);
  });
}

}  // namespace game
