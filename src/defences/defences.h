// The player's defences and utility structures: towers, barrels, the bombard turret, teleporters
// and city walls.
#pragma once

#include "construction/structure.h"
#include "engine/ids.h"

namespace game {

/// The wall: one cell of defence, the default building of every plot.
/// Stand-in: its light, the tower bound to it, its info-box buttons and its mark in the enemy grid
/// come with the defences; it has its health, levels, title and description.
class obj_Wall : public obj_PlayerStructure {
 public:
  double upgradeGoldCost = 0;
  double upgradeWoodCost = 30;
  eng::InstanceId tower = eng::noone;
  void create() override;
};

class obj_TowerParent : public obj_PlayerStructure {};
class obj_Tower : public obj_TowerParent {};
class obj_HealingTower : public obj_TowerParent {};
class obj_ShelterTower : public obj_Structure {};

/// The explosive barrel.
class obj_Barrel : public obj_Structure {};
/// The bombard turret.
class obj_ImmTurret : public obj_PlayerBuilding {};

/// The player's teleporter; the commander's rescue leads to the first one.
/// Its level (1 when built) is the structure's; its upgrade raises it.
class obj_Teleporter : public obj_PlayerStructure {};

/// City-wall segments: every projectile that touches one bursts and is destroyed.
class obj_HumanWallLarge : public obj_Structure {};
class obj_HumanWallTower : public obj_HumanWallLarge {};

}  // namespace game
