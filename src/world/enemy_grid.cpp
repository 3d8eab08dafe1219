// Enemy path-grid marks.
#include "world/enemy_grid.h"

#include "engine/motion.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "game/named_instance.h"

namespace game {

// Rounds the position down to a 32-pixel cell, so (40, 70) becomes column 1, row 2, and closes or
// opens that cell in the grids of each planner instance found by name.
void enemy_grid_mark(double x, double y, double add, double is_wall) {
  const double h = eng::floor(x / 32), v = eng::floor(y / 32);
  const bool block = eng::is_true(add);
  static const NamedObject kind("obj_EnemyAIController");
  const eng::ObjectIndex controllers = kind.index();
  eng::with(controllers, [&](eng::Instance& inst) {
    auto* grids = dynamic_cast<EnemyPathGrids*>(&inst);
    if (!grids) return;
    EnemyPathGrids& c = *grids;
    const auto mark = [&](eng::MpGridId grid) {
      // A cell already in the wanted state is skipped, so repeating a mark leaves gridVersion
      // alone.
      if ((eng::mp_grid_get_cell(grid, h, v) < 0) == block) return;
      if (block)
        eng::mp_grid_add_cell(grid, h, v);
      else
        eng::mp_grid_clear_cell(grid, h, v);
      c.gridVersion += 1;
    };
    mark(c.blockgridDontAttackWalls);
    if (!eng::is_true(is_wall)) mark(c.blockgridWalls);
  });
}

}  // namespace game
