// Blocking map objects: the shadow-casting root, the barrier parent of everything that blocks and
// can be targeted, and the rock walls with their blocks.
#pragma once

#include "game/game_object.h"

namespace game {

/// The root of shadow-casting map objects.
class obj_Shadowable : public GameObject {};

/// Everything that blocks and can be targeted: structures of either side, every friendly unit,
/// rock walls, props, crates, sources and deep water.
class obj_Barrier : public obj_Shadowable {
 public:
  double hp = 1;
  double startHealth = 1;
};

/// Walls the fog of war treats as sight blockers.
class obj_FoWWallParent : public obj_Barrier {};
/// The map's rock wall: every projectile that touches one bursts and is destroyed.
class obj_RockWall : public obj_FoWWallParent {};
/// One 32-pixel cell of rock.
class obj_Block : public obj_RockWall {};
class obj_BlockShip : public obj_Block {};
class obj_InvisibleBlock : public obj_Block {};
class obj_TreeThickBottom : public obj_Block {};

}  // namespace game
