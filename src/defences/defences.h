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
  eng::InstanceId tower = eng::noone;
  void create() override;
};

/// A tower on a wall cell.
/// Stand-in: its shots, pulses and healing come with the defences; it takes its wall's cell.
class obj_TowerParent : public obj_PlayerStructure {
 public:
  /// Snapped to the cell it was made in, 8 pixels in, and bound to the wall under it.
  void create() override;
};
class obj_Tower : public obj_TowerParent {};
class obj_HealingTower : public obj_TowerParent {};
class obj_ShelterTower : public obj_Structure {};

/// The explosive barrel.
class obj_Barrel : public obj_Structure {};
/// The bombard turret.
class obj_ImmTurret : public obj_PlayerBuilding {};

/// The player's teleporter; the commander's rescue leads to the first one.
/// Its level (1 when built) is the structure's; its upgrade raises it.
/// Stand-in: the rescue's landing comes with the defences; it has its levels, price and blocker.
class obj_Teleporter : public obj_PlayerStructure {
 public:
  eng::InstanceId buildingBlocker = eng::noone;
  void create() override;
  void destroy() override;
};

// Stand-in: the weapons, lights and effects of the structures below come with the defences; each
// has its levels and upgrade price, so it can be placed, built and upgraded.

/// A turret that fires on its own.
class obj_AutoTurret : public obj_PlayerStructure {
 public:
  void create() override;
};
class obj_RepairTurret : public obj_PlayerStructure {};
class obj_HiddenSpikes : public obj_PlayerStructure {};
class obj_SmallLight : public obj_PlayerStructure {};
class obj_StreetLamp : public obj_PlayerStructure {};
class obj_Searchlight : public obj_PlayerStructure {};
/// Keeps demon portals from opening within `disableRange` cells.
class obj_PortalDisabler : public obj_PlayerStructure {
 public:
  double disableRange = 10;  ///< 32-pixel cells
  void create() override;
};
class obj_HealingFountain : public obj_PlayerStructure {
 public:
  void create() override;
};
class obj_HealingFountainLarge : public obj_HealingFountain {};
class obj_Transporter : public obj_PlayerStructure {
 public:
  eng::InstanceId buildingBlocker = eng::noone;
  void create() override;
  void destroy() override;
};

/// City-wall segments: every projectile that touches one bursts and is destroyed.
class obj_HumanWallLarge : public obj_Structure {};
class obj_HumanWallTower : public obj_HumanWallLarge {};

}  // namespace game
