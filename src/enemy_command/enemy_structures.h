// The enemy's structures: demon portals and anchors, the Zezeru buildings, enemy towers, walls
// and turrets, and the deep dwellers' tree and growths.
#pragma once

#include <string>

#include "construction/structure.h"
#include "enemy_command/portals.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "engine/tiles.h"
#include "soldiers/combatant.h"
#include "world/barrier.h"

namespace game {

class obj_AoE;
class obj_Projectile;

class obj_AutoTurretEnemy : public obj_EnemyStructure {
 public:
  obj_AutoTurretEnemy() { targetPriority = 10; }
};
class obj_DestructableRubble : public obj_EnemyStructure {
 public:
  obj_DestructableRubble() { targetPriority = 0.1; }
};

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

 private:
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
class obj_ZezeruWall : public obj_ZezeruStructure {
 public:
  obj_ZezeruWall() { targetPriority = 0.1; }
};
class obj_ZezeruTurret : public obj_ZezeruStructure {
 public:
  obj_ZezeruTurret() { targetPriority = 10; }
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
/// Demon buildings that share the Zezeru buildings' handlers.
class obj_DemonWall : public obj_ZezeruStructure {
 public:
  obj_DemonWall() {
    faction = 1;
    targetPriority = 0.001;
  }
};
class obj_WallEnemy : public obj_ZezeruStructure {
 public:
  obj_WallEnemy() {
    faction = 1;
    targetPriority = 0.001;
  }
};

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

/// Where a deep-dweller growth last tried to spread: the spot drawn and the ground tile there.
struct GrowthSpreading {
  double spawnX = 0, spawnY = 0;
  eng::TileId tile = -1;
  double tx = 0, ty = 0;  ///< the tile's place in its tile set
  double minDistanceFromNeighbors = 1;  ///< cells kept free between growths
};

/// The deep dwellers' mother tree: its alarm 1, armed from outside, spreads one growth.
// Stand-in: its battalions, roots and death come with the enemy buildings.
class obj_DeepDwellerTree : public obj_EnemyTargetable, public GrowthSpreading {
 public:
  double maxRoots = 100;  ///< the growths spread while the room holds fewer instances

  obj_DeepDwellerTree() { faction = 3; }
  void create() override;
  static void events(eng::EventTable<obj_DeepDwellerTree>& t);

 private:
  void spread();
};
/// A growth: it spreads every `expansionSpeed` steps while a mother tree stands and the room is
/// below the tree's cap. Its `immobilized` is 1 once rooted by an area effect; nothing of its own
/// frees it.
// Stand-in: its strikes, target scan, health bar and death come with the enemy buildings.
class obj_DeepDwellerGrowth : public obj_EnemyTargetable, public Combatant, public GrowthSpreading {
 public:
  double expansionSpeed = 450;  ///< steps between spreading tries

  obj_DeepDwellerGrowth() { faction = 3; }
  void create() override;
  static void events(eng::EventTable<obj_DeepDwellerGrowth>& t);

 private:
  void touched_area_effect(obj_AoE& effect);
  void spread();
};

/// One spreading try around the caller (the tree or a growth): a spot of the 9 x 9 grid of
/// 32-pixel steps around it becomes a growth when nothing blocks it or the way to it, its ground
/// is not the one tile growths avoid, and no growth lies within `minDistance` cells. The spot and
/// the tile found there are left in the caller's spreading fields.
void expand_growths(eng::Instance& self, GrowthSpreading& spreading, double minDistance);
template <class Caller>
void scr_deep_dweller_expand_growths(Caller& self, double minDistance) {
  expand_growths(self, self, minDistance);
}

}  // namespace game

// The demon buildings include this header for their Zezeru parent.
#include "enemy_command/demon_buildings.h"
