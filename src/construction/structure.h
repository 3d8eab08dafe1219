// The structure parents: everything enemies can hit on the player's side (buildings and, through
// obj_PlayerBuilding, every friendly unit), the enemy's buildings, and the targetable enemies.
#pragma once

#include "hud/info_box_owner.h"
#include "world/barrier.h"

namespace game {

/// Everything enemies can hit; a projectile or explosion lowers `hp` directly.
class obj_Structure : public obj_Barrier, public InfoBoxOwner {
 public:
  double faction = 0;  ///< 0 the player
};

class obj_PlayerBuilding : public obj_Structure {};
class obj_PlayerStructure : public obj_PlayerBuilding {};

/// The enemy's buildings: Zezeru structures, mob spawners, towers, turrets and rubble.
class obj_EnemyStructure : public obj_Barrier, public InfoBoxOwner {
 public:
  double faction = 1;
  /// The barrier's Create, then 50 hit points.
  void create() override {
    obj_Barrier::create();
    startHealth = hp = 50;
  }
};

/// The data-driven enemy, the deep dwellers and the wildlife.
class obj_EnemyTargetable : public obj_Shadowable, public InfoBoxOwner {
 public:
  double hp = 1;
  double faction = 1;
};

/// The player's barricade.
class obj_PDestructableRubble : public obj_Structure {};

}  // namespace game
