// The player's defences and utility structures: towers, barrels, the bombard turret, teleporters
// and city walls.
#pragma once

#include "construction/structure.h"

namespace game {

class obj_TowerParent : public obj_PlayerStructure {};
class obj_Tower : public obj_TowerParent {};
class obj_HealingTower : public obj_TowerParent {};
class obj_ShelterTower : public obj_Structure {};

/// The explosive barrel.
class obj_Barrel : public obj_Structure {};
/// The bombard turret.
class obj_ImmTurret : public obj_PlayerBuilding {};

/// The player's teleporter; the commander's rescue leads to the first one.
class obj_Teleporter : public obj_PlayerStructure {
 public:
  double level = 1;  ///< 1 when built; its upgrade raises it
};

/// City-wall segments: every projectile that touches one bursts and is destroyed.
class obj_HumanWallLarge : public obj_Structure {};
class obj_HumanWallTower : public obj_HumanWallLarge {};

}  // namespace game
