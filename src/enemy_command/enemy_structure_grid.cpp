// The enemy's own buildings, walls and portal anchors close their cells in the enemy grids.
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

void obj_DemonPortalAnchor::create() {
  obj_EnemyStructure::create();
  scr_modify_enemy_grid(*this, x, y, 1);
}

void obj_DemonPortalAnchor::destroy() {
  obj_EnemyStructure::destroy();
  scr_modify_enemy_grid(*this, x, y, 0);
}

}  // namespace game
