// The enemy's own buildings and walls close their cells in the enemy grids (portal anchors
// close theirs in portals.cpp).
#include "enemies/enemy_grid.h"
#include "enemy_command/enemy_structures.h"

namespace game {

void obj_ZezeruStructure::create() {
  obj_EnemyStructure::create();
  mark_enemy_grid_footprint(*this, 1);
}

void obj_ZezeruStructure::destroy() {
  obj_EnemyStructure::destroy();
  mark_enemy_grid_footprint(*this, 0);
}

}  // namespace game
