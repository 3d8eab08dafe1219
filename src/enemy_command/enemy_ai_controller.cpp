// The enemy path planner's grids.
#include "enemy_command/controllers.h"
#include "engine/math.h"
#include "engine/rooms.h"

namespace game {
namespace {
constexpr double kCell = 32;  // pixels

eng::MpGridId room_grid() {
  return eng::mp_grid_create(0, 0, eng::ceil(eng::room_width / kCell),
                             eng::ceil(eng::room_height / kCell), kCell, kCell);
}

void free_grid(eng::MpGridId& grid) {
  if (grid >= 0) eng::mp_grid_destroy(grid);
  grid = -1;
}
}  // namespace

void obj_EnemyAIController::create() {
  blockgridWalls = room_grid();
  blockgridDontAttackWalls = room_grid();
}

void obj_EnemyAIController::cleanup() {
  free_grid(blockgridWalls);
  free_grid(blockgridDontAttackWalls);
}

}  // namespace game
