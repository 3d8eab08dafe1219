// The world objects' tests: the commander's room (player/player_test_support.h), the player's
// clicks on an instance (game/pointer_test_support.h), and what the path and sight grids hold for
// a cell.
#pragma once

#include <string>

#include "enemy_command/controllers.h"
#include "engine/ds.h"
#include "engine/input.h"
#include "engine/math.h"
#include "engine/motion.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "player/player_test_support.h"
#include "render/fog_of_war.h"
#include "world/psoldier_grid.h"

namespace game::test {

/// Whether the cell holding (x, y) is closed in each of the path grids.
struct Closed {
  bool enemies_all;    ///< the enemies' grid of every obstacle
  bool enemies_walls;  ///< the enemies' grid of obstacles that are not walls
  bool soldiers;
};
inline Closed closed_at(double x, double y) {
  const double h = eng::floor(x / 32), v = eng::floor(y / 32);
  const auto& enemy = *eng::first<obj_EnemyAIController>();
  const auto& soldier = *eng::first<obj_PSoldierAIController>();
  return {eng::mp_grid_get_cell(enemy.blockgridDontAttackWalls, h, v) < 0,
          eng::mp_grid_get_cell(enemy.blockgridWalls, h, v) < 0,
          eng::mp_grid_get_cell(soldier.blockgridWalls, h, v) < 0};
}
/// The fog grid's value for the cell holding (x, y): 1 blocks sight, -1 was never touched.
inline double fog_at(double x, double y) {
  return eng::ds_grid_get(eng::first<obj_FoWController>()->fowGrid, eng::floor(x / 32),
                          eng::floor(y / 32))
      .real();
}

}  // namespace game::test
