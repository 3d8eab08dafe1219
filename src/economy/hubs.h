// The resource hubs: the homes of the workers, from which the lumber camp's reach shortens the
// regrowth of the trees around it.
#pragma once

#include "construction/structure.h"
#include "engine/ids.h"

namespace game {

/// A home of workers with a bounded list of members. A child that overrides Create or Destroy
/// calls this class's handler, or its member list is never made or is left behind.
class obj_PlayerResourceHub : public obj_PlayerStructure {
 public:
  eng::DsId workerList = -1;  ///< the members' ids in the order they joined; owned
  double maxWorkers = 3;
  double sleeping = 0;  ///< 1 while put to sleep: it takes no one in
  double workerGoldCost = 50;
  double workerWoodCost = 25;
  eng::InstanceId buildingBlocker = eng::noone;  ///< keeps the cell below its bottom edge free

  /// The structure's Create, then an empty member list and the blocker below its bottom edge.
  /// Stand-in: prices, the upgrade price and recruit buttons come with the economy's buildings.
  void create() override;
  void destroy() override;
};

/// The lumberjacks' home, 96 x 96 pixels.
class obj_LumberCamp : public obj_PlayerResourceHub {
 public:
  /// Trees whose point (x + 32, y + 32) lies within this many pixels of the camp's point
  /// (x + 48, y + 48) regrow sooner; 256 after the hub upgrade.
  double effectRadius = 160;
};

class obj_MiningCamp : public obj_PlayerResourceHub {};
class obj_Granary : public obj_PlayerResourceHub {};
class obj_Workshop : public obj_PlayerResourceHub {};

/// The garrison building, where settlers shelter while the alarm sounds.
/// Stand-in: its shelter towers, garrison and info-box buttons come with the economy's buildings;
/// it has its levels, upgrade price and blocker.
class obj_TownHall : public obj_PlayerStructure {
 public:
  eng::InstanceId buildingBlocker = eng::noone;
  eng::DsId turretList = -1;  ///< its corner towers, asleep until an upgrade wakes them; owned
  void create() override;
  void destroy() override;
};
class obj_TownHallRiverwatch : public obj_TownHall {};

/// Stand-in: its purchase buttons come with the economy's buildings; it has its levels and price.
class obj_Armory : public obj_PlayerStructure {
 public:
  void create() override;
};
/// Stand-in: its upgrades for the commander come with the economy's buildings.
class obj_Forge : public obj_PlayerStructure {};

/// The soldiers' home; its members join its battalion.
/// Stand-in: the battalion, whose unit list is the member list, and the turret come with the
/// soldiers, so `battalion` stays noone and the hub keeps its own list.
class obj_Barracks : public obj_PlayerResourceHub {
 public:
  eng::InstanceId battalion = eng::noone;
};

}  // namespace game
