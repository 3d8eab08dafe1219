// The resource hubs: the homes of the workers with their recruit buttons and slots, from which the
// lumber camp's reach shortens the regrowth of the trees around it; the town hall, the armory with
// its purchase buttons, and the barracks.
#pragma once

#include <string>

#include "construction/structure.h"
#include "engine/ids.h"
#include "engine/object.h"

namespace game {

/// A home of workers with a bounded list of members, a light that comes on once it stands, and
/// from level 3 an income of `resGive` of `resType` every `resRate` steps. A child that
/// overrides Create, Step or Destroy calls this class's handler, or its member list, light and
/// description are never made or are left behind.
class obj_PlayerResourceHub : public obj_PlayerStructure {
 public:
  eng::DsId workerList = -1;  ///< the members' ids in the order they joined; owned
  double maxWorkers = 3;
  double sleeping = 0;  ///< 1 while put to sleep: it takes no one in
  double workerGoldCost = 50;
  double workerWoodCost = 25;
  double resRate = 600;  ///< steps between two income ticks
  double resGive = 30;
  std::string resType = "wood";  ///< the stock's key the income goes to
  std::string trainsUnit = "Soldiers";
  eng::InstanceId textEmitter = eng::noone;  ///< the last income's floating text
  eng::InstanceId buildingBlocker = eng::noone;  ///< keeps the cell below its bottom edge free
  /// The recruit button's picture of a filled slot, its tooltip and its command.
  eng::AssetIndex recruitBtnIcon = eng::noone;
  std::string recruitBtnText, recruitBtnControl;
  std::string recruitUnit;  ///< the object its recruits are made as

  /// The structure's Create, then the hub's values, an empty member list, its dark light, the
  /// blocker below its bottom edge and the sleep, set-home, upgrade and destroy buttons.
  void create() override;
  /// Keeps `desc` counting the members.
  void step() override;
  void destroy() override;
  static void events(eng::EventTable<obj_PlayerResourceHub>& t);
  void light_up();     ///< alarm 0
  void pay_income();   ///< alarm 1

 protected:
  /// What every home's upgrade starts with: a level up, full health at `healthFactor` times the
  /// old full health (rounded up) and two more places.
  void add_level_and_places(double healthFactor);
  /// Lays out the recruit button's slots for the home's number of places, again after an upgrade.
  void lay_out_recruit_buttons();
};

/// A home's recruit button (made on the first call, at `self`'s recruit price) and up to five
/// recruitment slots, two beside it and three below, never more than `slotCount`, each showing the
/// trade's walking figure for a member; a later call (after an upgrade) keeps the recruit button
/// and lays the slots out again. The slots are then marked.
void scr_spawn_recruit_buttons(const obj_PlayerResourceHub& self, eng::InstanceId infoBox,
                               double slotCount, eng::AssetIndex slotIcon,
                               const std::string& recruitDescription,
                               const std::string& recruitCommand);

/// Marks as filled the first as many slot buttons of the home's info box as its member list
/// holds, and the rest as empty, shown or hidden alike. Nothing for a home without slots.
void scr_refresh_recruitment_slots(eng::InstanceId owner);

/// A worker home: its trade's values over the hub's, grid-snapped, and gone when its hit points
/// run out.
class WorkerHome : public obj_PlayerResourceHub {
 public:
  void step() override;
  /// Half as strong again, two more places, the lumber camp's and the wharf's reach widened and
  /// the next frame of its picture.
  void upgrade() override;

 protected:
  struct Traits {
    const char* title;
    const char* trainsUnit;
    const char* resType;  ///< nullptr keeps the hub's
    double maxLevel, startHealth, shadSize;
    const char* recruitBtnIcon;
    const char* recruitBtnText;
    const char* recruitBtnControl;
    const char* recruitUnit;  ///< the trade its recruits take
  };
  void set_up(const Traits& t);
};

/// The lumberjacks' home, 96 x 96 pixels.
class obj_LumberCamp : public WorkerHome {
 public:
  void create() override;
  /// Trees whose point (x + 32, y + 32) lies within this many pixels of the camp's point
  /// (x + 48, y + 48) regrow sooner; 256 after the hub upgrade.
  double effectRadius = 160;
};

class obj_MiningCamp : public WorkerHome {
 public:
  void create() override;
};
/// The farmers' home; like the workshop it stands through the commander's demolish click.
class obj_Granary : public WorkerHome {
 public:
  void create() override;
  void left_released() override {}
};
/// The builders' home; it pays no income.
class obj_Workshop : public WorkerHome {
 public:
  void create() override;
  void left_released() override {}
};

/// Destroys every instance `list` holds, deactivated or not, then the list itself, which
/// becomes -1: a building's sleeping towers and turrets go with it.
void destroy_listed_instances(eng::DsId& list);

/// The town shelter: while the garrison alarm sounds the workers wait inside, counted in
/// `occupancy`. Its four corner pulsers wait deactivated until its upgrade wakes them.
class obj_TownHall : public obj_PlayerStructure {
 public:
  double occupancy = 0;  ///< workers sheltering inside
  eng::InstanceId buildingBlocker = eng::noone;
  eng::DsId turretList = -1;  ///< its corner towers; owned, like the towers
  void create() override;
  /// It falls at 0 hit points, paused or not.
  void step() override;
  void destroy() override;
  void room_end() override { remove_owned(); }
  /// Twice as strong; the first upgrade gives it a new picture and wakes its corner pulsers.
  void upgrade() override;
  static void events(eng::EventTable<obj_TownHall>& t);

 private:
  void light_up();  ///< alarm 0
  void remove_owned();
};
/// A mission's wider town hall, twice as strong. It has no upgrade: its box offers none, and room
/// code that raises it leaves its level, strength and sleeping towers as they are.
class obj_TownHallRiverwatch : public obj_TownHall {
 public:
  void create() override;
  void upgrade() override {}
};

/// Sells medkits and ammunition at prices 50 lower for each level above the first, through the
/// purchase buttons of its info box.
class obj_Armory : public obj_PlayerStructure {
 public:
  double medkitBaseGoldCost = 150, medkitBaseWoodCost = 150;
  double arBaseGoldCost = 150, arBaseWoodCost = 0, arQuantity = 100;
  double sniperBaseGoldCost = 150, sniperBaseWoodCost = 0, sniperQuantity = 20;
  double shotgunBaseGoldCost = 150, shotgunBaseWoodCost = 0, shotgunQuantity = 20;

  void create() override;
  void step() override;
  void destroy() override;
  /// Twice as strong, the next frame of its picture and its purchase buttons at the new prices.
  void upgrade() override;
  static void events(eng::EventTable<obj_Armory>& t);
  void light_up();  ///< alarm 0
};

/// The armory's purchase buttons at its `level`: medkit and assault rifle ammunition, and from
/// level 2 sniper rifle and shotgun ammunition, 50 less a level (the wood of ammunition never
/// falls). They replace the ones it had; rebuilt while the box is shown, they stay shown.
void scr_spawn_armory_buttons(const obj_Armory& self, eng::InstanceId infoBox, double level);

/// Buys `item` at `armory` (0 a medkit, 2 assault rifle, 3 shotgun, 4 sniper rifle ammunition)
/// when the stock holds its price; any other item, a missing armory or a short stock buy
/// nothing, silently.
void scr_buy_from_armory(eng::InstanceId armory, double item);

/// The soldiers' home. Its member list is its battalion's unit list, so every soldier recruited
/// here joins the battalion; the list stays with the battalion when the barracks falls. Its roof
/// turret waits deactivated until the upgrade wakes it.
class obj_Barracks : public obj_PlayerResourceHub {
 public:
  eng::InstanceId battalion = eng::noone;  ///< an obj_PlayerSoldierBattalion, for its whole life
  eng::DsId turretList = -1;               ///< the roof turret; owned, like the turret
  eng::InstanceId turret = eng::noone;     ///< an obj_BarracksTurret

  void create() override;
  /// The hub's step, then it falls at 0 hit points.
  void step() override;
  void destroy() override;
  /// Twice as strong and two more places; it wakes its turret, and the first upgrade gives it a
  /// new picture.
  void upgrade() override;
  void room_end() override { destroy_listed_instances(turretList); }
};

}  // namespace game
