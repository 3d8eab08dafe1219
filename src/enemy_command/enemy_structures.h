// The enemy's structures: demon portals and anchors, the Zezeru buildings, enemy towers, walls
// and turrets, and the deep dwellers' tree and growths.
#pragma once

#include <string>

#include "construction/structure.h"
#include "enemy_command/portals.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "world/barrier.h"

namespace game {

class obj_Projectile;

/// The parent of the Zezeru buildings and the enemy's walls: their footprint is closed to every
/// battalion while they stand (a child that overrides Create or Destroy calls these). A shot of
/// another side at one, while the Zezeru are not on the attack, brings their next purchase round
/// forward.
class obj_ZezeruStructure : public obj_EnemyStructure {
 public:
  obj_ZezeruStructure() { faction = 2; }
  double isWall = 0;
  void create() override;
  void destroy() override;

  static void events(eng::EventTable<obj_ZezeruStructure>& t);

 protected:
  /// A child whose own shot handler keeps the alert runs this first.
  void hit_alert(obj_Projectile& shot);
};
/// The Zezeru hut: it orders a battalion of its own from the Zezeru purse at its creation, and
/// earns for the purse every `tickRate` steps (alarm 2) while the Zezeru are active.
// Stand-in: its reinforcement timer and light come with the Zezeru buildings.
class obj_ZezeruHut : public obj_ZezeruStructure {
 public:
  obj_ZezeruHut() { targetPriority = 5; }
  double awardOnTick = 1;
  double tickRate = 600;  ///< steps between payments

  void create() override;
  static void events(eng::EventTable<obj_ZezeruHut>& t);

 protected:
  virtual void earn();

 private:
  void income_tick();
};
/// The siege spawner: a hut with two standing battalion orders whose income goes into the purse
/// straight, past the cap.
class obj_ZezeruSeigeSpawner : public obj_ZezeruHut {
 public:
  void create() override;

 protected:
  void earn() override;
};
class obj_ZezeruPrison : public obj_ZezeruStructure {};
/// Earns five for the Zezeru purse every `tickRate` steps while the Zezeru are active.
class obj_ZezeruResourceBuilding : public obj_ZezeruStructure {
 public:
  double awardOnTick = 5;
  double tickRate = 600;  ///< steps between payments

  void create() override;
  static void events(eng::EventTable<obj_ZezeruResourceBuilding>& t);

 private:
  void earn();
};
class obj_ZezeruBanner : public obj_ZezeruStructure {};

/// A Zezeru building site; a shot of the player's side turns it into a construction node. It
/// clears the placeholder trees, trunk blockers, fish and stones it overlaps (not the grown trees).
// Stand-in: its build timer and the building it becomes come with the Zezeru buildings.
class obj_ZezeruBuildingPlot : public obj_Barrier {
 public:
  double size = 32;                  ///< side of the square site, pixels
  std::string buildTarget = "noone";  ///< the object it becomes
  static void events(eng::EventTable<obj_ZezeruBuildingPlot>& t);

 private:
  template <class Cleared>
  void clear(Cleared& other) {
    eng::instance_destroy(other.id);
  }
};
/// A site where the Zezeru build: at its creation it orders its construction from the Zezeru
/// purse, which arms its alarm 0 once paid; then it lays out a building plot for `type` as soon
/// as the commander is more than 160 pixels away and its square is free.
class obj_ZezeruConstructionNode : public GameObject {
 public:
  std::string type = "obj_ZezeruWall";
  double size = 32;  ///< side of the square site, pixels

  void create() override;
  static void events(eng::EventTable<obj_ZezeruConstructionNode>& t);

 private:
  void lay_out_plot();  ///< alarm 0
};

}  // namespace game

// The kinds declared in headers of their own.
#include "enemy_command/deep_dwellers.h"
#include "enemy_command/demon_buildings.h"
#include "enemy_command/enemy_turrets.h"
#include "enemy_command/enemy_walls.h"
