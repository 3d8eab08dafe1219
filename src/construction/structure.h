// The structure parents: everything enemies can hit on the player's side (buildings and, through
// obj_PlayerBuilding, every friendly unit) and the enemy's buildings.
#pragma once

#include <string>

#include "engine/ids.h"
#include "engine/object.h"
#include "hud/info_box_owner.h"
#include "world/barrier.h"
#include "world/node_flags.h"

namespace game {

class obj_TowerPulseEnemy;

/// Everything enemies can hit; a projectile or explosion lowers `hp` directly. Its Create makes
/// the hidden health bar and info box (with its Destroy button) that its Destroy removes; a child that overrides either
/// calls this class's handler, or they are never made or are left behind. The commander repairs
/// it by hand: `beingThresked` holds the repair, which its Step ticks on; a child whose Step
/// leaves this class's out is never repaired.
class obj_Structure : public obj_Barrier, public InfoBoxOwner, public NodeFlags {
 public:
  double faction = 0;  ///< 0 the player
  double isFarm = 0;   ///< 1 for a farm, whose right click reaps and which is never repaired
  double level = 1;
  double maxLevel = 2;
  double xp = 0;
  double canLevelWithXP = 0;  ///< 1 when the info box shows XP and level
  double targetPriority = 1;  ///< weight when enemies choose a target
  double densityWorth = 1;    ///< what it adds to the enemy planner's density count
  eng::InstanceId light = eng::noone;
  double showOnMinimap = 1;
  double sizeOnGrid = 1;  ///< the side of its square on the minimap, in cells: 1 to 3
  std::string title;
  std::string desc;
  eng::AssetIndex sprite = eng::noone;  ///< the info box's picture
  eng::DsId buttonList = eng::noone;
  eng::InstanceId healthBar = eng::noone;
  double goldCost = 0, woodCost = 0;                ///< the price paid for it when it was placed
  double upgradeGoldCost = 0, upgradeWoodCost = 0;  ///< the next upgrade's price, set by the kind

  void create() override;
  void destroy() override;
  /// In the commander's demolish mode the clicked structure (a settler too) destroys itself;
  /// nothing is refunded.
  void left_released() override;
  /// The commander, within reach, leaves his previous work and starts repairing it; out of reach
  /// he hears that it is too far.
  void right_released() override;
  /// The repair tick, five times a second while a repair is on: 1 hit point while the commander
  /// or a builder is within reach, else the repair stops; at full health it ends and lets the
  /// commander go.
  void step() override;
  /// The health bar shows while the pointer is over the structure.
  void mouse_enter() override;
  void mouse_leave() override;
  static void events(eng::EventTable<obj_Structure>& t);
  double side() const override { return faction; }
  /// The barrier's health, its title, and its XP and level when it levels with XP.
  void read_hud(HudReadings& readings) const override;
  /// An enemy tower's pulse: 15 chances in 21 of 15 damage in every step it overlaps, unless the
  /// game is paused.
  void hit_by_pulse(obj_TowerPulseEnemy& pulse);
  /// Its kind's own upgrade (scr_perform_structure_upgrade then gives every kind the title's
  /// prefix and the next price); an override raises `level` itself, and a kind with none keeps it.
  virtual void upgrade() {}

 protected:
  /// One level up, and full health at `healthFactor` times the old full health, rounded up when
  /// `roundUp`.
  void level_up(double healthFactor, bool roundUp);

 private:
  /// Whether an instance of `object` touches the circle the repair reaches.
  [[nodiscard]] bool within_repair_reach(eng::ObjectIndex object) const;
};

/// The common buttons of a structure's box (scr_spawn_common_buttons), the upgrade at the
/// structure's upgrade price as it is now.
void scr_spawn_common_infobox_buttons(const obj_Structure& self, eng::InstanceId infoBox,
                                      bool hasSleep, bool hasSetHome, bool hasUpgrade,
                                      bool hasDestroy);

class obj_PlayerBuilding : public obj_Structure {};
class obj_PlayerStructure : public obj_PlayerBuilding {};

/// The enemy's buildings: Zezeru structures, mob spawners, towers, turrets and rubble. Like a
/// structure it has a health bar shown while the pointer is over it, but no buttons, repair or
/// rubble; it bursts into rubble particles when it goes. A child that overrides Create or
/// Destroy calls this class's handler, or its bar is never made or is left behind.
class obj_EnemyStructure : public obj_Barrier, public InfoBoxOwner {
 public:
  double faction = 1;
  double targetPriority = 1;  ///< weight when the player's soldiers choose a target
  double level = 1, maxLevel = 2, xp = 0, canLevelWithXP = 0;
  std::string title, desc;
  eng::AssetIndex sprite = eng::noone;
  eng::DsId buttonList = eng::noone;
  eng::InstanceId healthBar = eng::noone;

  /// The barrier's Create, then 50 hit points and the hidden health bar.
  void create() override;
  void destroy() override;
  void mouse_enter() override;
  void mouse_leave() override;
  double side() const override { return faction; }
  /// The barrier's health and its title.
  void read_hud(HudReadings& readings) const override;
};

}  // namespace game
