// The enemy's structures: demon portals and anchors, the Zezeru buildings, enemy towers, walls
// and turrets, and the deep dwellers' tree and growths.
#pragma once

#include "construction/structure.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "soldiers/combatant.h"
#include "world/barrier.h"

namespace game {

class obj_AoE;

/// A spot where a demon portal may open: the top-left corner of a 32-pixel cell. The enemy planner
/// rates it by the colony's density around it; the portal controller opens `port` on it.
// Stand-in: its own draw of portalPriority under the density overlay and the portal controller's
// use of it come with the portals.
class obj_PortalNode : public GameObject {
 public:
  double hasPortal = 0;
  eng::InstanceId port = eng::noone;
  double portalPriority = 0;

  void create() override {
    image_speed = 0;
    visible = false;
  }
};

/// A demon portal; dawn destroys every one.
class obj_MobSpawner : public obj_EnemyStructure {};
/// An anchor of a portal; its cell is closed to every battalion while it stands.
class obj_DemonPortalAnchor : public obj_EnemyStructure {
 public:
  obj_DemonPortalAnchor() { targetPriority = 5; }
  double isWall = 0;
  void create() override;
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

/// The parent of the Zezeru buildings and the enemy's walls: their footprint is closed to every
/// battalion while they stand (a child that overrides Create or Destroy calls these).
class obj_ZezeruStructure : public obj_EnemyStructure {
 public:
  obj_ZezeruStructure() { faction = 2; }
  double isWall = 0;
  void create() override;
  void destroy() override;
};
class obj_ZezeruHut : public obj_ZezeruStructure {
 public:
  obj_ZezeruHut() { targetPriority = 5; }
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
class obj_ZezeruResourceBuilding : public obj_ZezeruStructure {
 public:
  obj_ZezeruResourceBuilding() { targetPriority = 5; }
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

/// A Zezeru building site; a shot of the player's side turns it into a construction node. It
/// clears the placeholder trees, trunk blockers, fish and stones it overlaps (not the grown trees).
class obj_ZezeruBuildingPlot : public obj_Barrier {
 public:
  static void events(eng::EventTable<obj_ZezeruBuildingPlot>& t);

 private:
  template <class Cleared>
  void clear(Cleared& other) {
    eng::instance_destroy(other.id);
  }
};
class obj_ZezeruConstructionNode : public GameObject {};

/// The deep dwellers' mother tree and its growths.
class obj_DeepDwellerTree : public obj_EnemyTargetable {
 public:
  obj_DeepDwellerTree() { faction = 3; }
};
/// A growth's `immobilized` is 1 once rooted by an area effect; nothing of its own frees it.
class obj_DeepDwellerGrowth : public obj_EnemyTargetable, public Combatant {
 public:
  obj_DeepDwellerGrowth() { faction = 3; }

  static void events(eng::EventTable<obj_DeepDwellerGrowth>& t);

 private:
  void touched_area_effect(obj_AoE& effect);
};

}  // namespace game
