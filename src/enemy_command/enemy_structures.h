// The enemy's structures: demon portals and anchors, the Zezeru buildings, enemy towers, walls
// and turrets, and the deep dwellers' tree and growths.
#pragma once

#include <string>

#include "construction/structure.h"
#include "enemy_command/zezeru_building_plot.h"
#include "enemy_command/zezeru_buildings.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "engine/tiles.h"
#include "soldiers/combatant.h"
#include "world/barrier.h"

namespace game {

class obj_AoE;
class obj_Projectile;

/// A spot where a demon portal may open; its position is the top-left corner of a 32-pixel cell.
/// The enemy planner writes how threatened it is into `portalPriority`.
class obj_PortalNode : public GameObject {
 public:
  double hasPortal = 0;
  eng::InstanceId port = eng::noone;  ///< the portal last opened on it
  double portalPriority = 0;          ///< the colony's density around it

  void create() override;
};

/// A demon portal: it stands on a ring of up to three anchors and its health follows them; when
/// the last falls it frees its node and closes. Shots pass it by. Dawn destroys every one, and
/// its anchors with it.
// Stand-in: its landing, hum, particles, its own first battalion and the day-long closing of a
// portal without a node come with the enemy buildings.
class obj_MobSpawner : public obj_EnemyStructure {
 public:
  eng::InstanceId master = eng::noone;  ///< the node it opened on
  eng::DsId anchorList = -1;            ///< its standing anchors, in the order they were placed
  double anchorCount = 0;               ///< anchors placed at its creation; never lowered

  /// Places its anchor ring; with no room for any anchor it destroys itself at once.
  void create() override;
  void step() override;
  /// Takes its standing anchors along.
  void destroy() override;

 private:
  void place_anchor(double angle);
};
/// An anchor of a portal: it falls at 0 hit points, taking its share of the portal's health away;
/// its cell is closed to every battalion while it stands.
// Stand-in: its landing animation and sensor sprite come with the enemy buildings.
class obj_DemonPortalAnchor : public obj_EnemyStructure {
 public:
  obj_DemonPortalAnchor() { targetPriority = 5; }
  double isWall = 0;
  eng::InstanceId connectedPortal = eng::noone;

  void create() override;
  void step() override;
  void destroy() override;
};
class obj_AutoTurretEnemy : public obj_EnemyStructure {
 public:
  obj_AutoTurretEnemy() { targetPriority = 10; }
};
class obj_DestructableRubble : public obj_EnemyStructure {
 public:
  obj_DestructableRubble() { targetPriority = 0.1; }
};
/// The enemy tower: it pulses when a structure or the commander is within 64 pixels.
class obj_TowerEnemy : public obj_EnemyStructure {};
/// The enemy tower's short pulse; the commander's own collision takes his health.
class obj_TowerPulseEnemy : public GameObject {};

class obj_ZezeruWall : public obj_ZezeruStructure {
 public:
  obj_ZezeruWall() { targetPriority = 0.1; }
};
class obj_ZezeruTurret : public obj_ZezeruStructure {
 public:
  obj_ZezeruTurret() { targetPriority = 10; }
};
/// Demon buildings that share the Zezeru buildings' handlers.
class obj_DemonWall : public obj_ZezeruStructure {
 public:
  obj_DemonWall() {
    faction = 1;
    targetPriority = 0.001;
  }
};
class obj_DemonOxygenTower : public obj_ZezeruStructure {
 public:
  obj_DemonOxygenTower() {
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
