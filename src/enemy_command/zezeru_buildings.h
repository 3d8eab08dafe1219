// The Zezeru buildings: their common parent (which the enemy's walls, turrets and oxygen
// collector share), the hut and the siege spawner, the farm, the banner and the prison.
#pragma once

#include "construction/structure.h"
#include "engine/ids.h"
#include "engine/object.h"

namespace game {

class obj_Projectile;

/// The parent of the Zezeru buildings and of the enemy's walls and oxygen collector. A shot of
/// another side at one, while the Zezeru are not on the attack, brings their next purchase round
/// forward by 5 to 15 seconds (`hit_alert`); a child's own projectile handler runs it first or
/// raises no alert. Each child closes its own cells in the enemy grids.
class obj_ZezeruStructure : public obj_EnemyStructure {
 public:
  obj_ZezeruStructure() { faction = 2; }
  double isWall = 0;  ///< written by scr_modify_enemy_grid

  static void events(eng::EventTable<obj_ZezeruStructure>& t);

 protected:
  /// Once a step for every overlapping shot.
  void hit_alert(obj_Projectile& shot);
  /// A shot of another side takes its damage off `hp` and is destroyed; a Zezeru shot passes.
  void take_shot(obj_Projectile& shot);
  /// Closes (1) or opens (0) the `cells` x `cells` cells from its corner in both enemy grids.
  void mark_cells(int cells, double add);
  /// Rubble on each of those cells, then the cells opened.
  void fall_on_cells(int cells);
  /// One rubble for a building up to a cell wide (its marks stay), else its 3 x 3 cells.
  void fall_as_large_building();
  /// A Zezeru light at the sprite's centre.
  [[nodiscard]] eng::InstanceId make_light() const;
};

/// The Zezeru training hut. At its creation it queues a standing battalion order with the Zezeru
/// controller, which buys a battalion at its door each round the purse allows; it earns for the
/// purse every `tickRate` steps (alarm 2) while the Zezeru are active, under the purse's cap. Its
/// reinforcement timer (alarm 0) first looks for a way to the commander; with none it stops for
/// good, with one it runs every 30 - 3 x dawns seconds (stretched up to twice), sending a single
/// unit only when something has set `wasHit`. It falls at the step after its health is gone, and
/// every fallen hut counts for the huts objective.
class obj_ZezeruHut : public obj_ZezeruStructure {
 public:
  obj_ZezeruHut() { targetPriority = 5; }
  double spawnRate = 30;  ///< seconds: the reinforcement timer's base period
  double wasHit = 0;      ///< 1 asks the next reinforcement firing for a unit; cleared there
  double alive = 1;       ///< shots count and the timer runs only while set
  double awardOnTick = 1;
  double tickRate = 600;                ///< steps between payments
  eng::InstanceId target = eng::noone;  ///< what the path test looks for: the commander's object
  double pathOpen = 0;                  ///< 1 once a way to the commander was found
  eng::InstanceId light = eng::noone;

  void create() override;
  void destroy() override;
  void step() override;
  static void events(eng::EventTable<obj_ZezeruHut>& t);

 protected:
  /// Alarm 2's payment while the Zezeru are active.
  virtual void earn();
  /// What a running timer's firing does before it is armed again.
  virtual void reinforce();

 private:
  void income_tick();          ///< alarm 2
  void reinforcement_timer();  ///< alarm 0
  void hit(obj_Projectile& shot);
};

/// The siege spawner: an invisible hut that nothing hurts and whose fall only code brings. It
/// holds two standing battalion orders, pays 3 into the purse every 10 seconds straight, past
/// the cap, and its timer sends nobody.
class obj_ZezeruSeigeSpawner : public obj_ZezeruHut {
 public:
  void create() override;
  /// Its health running out does nothing.
  void step() override {}
  /// No health bar on hover.
  void mouse_enter() override {}
  void mouse_leave() override {}
  static void events(eng::EventTable<obj_ZezeruSeigeSpawner>& t);

 protected:
  void earn() override;
  void reinforce() override {}

 private:
  /// Shots pass it by and raise no alert.
  void pass(obj_Projectile&) {}
};

/// The Zezeru farm: it earns five for the purse every 20 seconds (alarm 0) while the Zezeru are
/// active, and raises the purse's cap by 150 while it stands.
class obj_ZezeruResourceBuilding : public obj_ZezeruStructure {
 public:
  obj_ZezeruResourceBuilding() { targetPriority = 5; }
  double awardOnTick = 5;
  double tickRate = 600;  ///< steps between payments
  double alive = 1;       ///< shots count only while set
  eng::InstanceId light = eng::noone;

  void create() override;
  void destroy() override;
  void step() override;
  static void events(eng::EventTable<obj_ZezeruResourceBuilding>& t);

 private:
  void earn();  ///< alarm 0
  void hit(obj_Projectile& shot);
};

/// A banner of Zezeru territory: ten hit points, no footprint; every fallen banner counts for the
/// banners objective.
class obj_ZezeruBanner : public obj_ZezeruStructure {
 public:
  void create() override;
  void destroy() override;
  void step() override;
  static void events(eng::EventTable<obj_ZezeruBanner>& t);

 private:
  void hit(obj_Projectile& shot);
};

/// A Zezeru prison of 2 x 2 cells with a captive of the player's side drawn inside. It ends in
/// the very collision that leaves it without health, and the captive comes out as a new soldier
/// following the commander. Shots at it raise no alert.
class obj_ZezeruPrison : public obj_ZezeruStructure {
 public:
  eng::InstanceId master = eng::noone;
  double prisonerAngle = 0;  ///< the captive's rotation, degrees, drawn once at its creation
  eng::InstanceId light = eng::noone;

  void create() override;
  void destroy() override;
  /// Itself, then the captive over it.
  void draw() override;
  static void events(eng::EventTable<obj_ZezeruPrison>& t);

 private:
  void hit(obj_Projectile& shot);
};

}  // namespace game
