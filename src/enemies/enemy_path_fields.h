// What the enemy's movement and the battalion planner keep on each enemy unit.
#pragma once

#include "engine/ids.h"
#include "engine/motion.h"

namespace game {

struct EnemyPathFields {
  eng::MpGridId blockGrid = -1;  ///< its own path grid, for units that plan alone
  double considerWalls = 0;      ///< 0: the player's walls block its own grid
  double tx = 0, ty = 0;         ///< corner of the ground tile under it, left by its speed
  // Left by the battalion planner.
  eng::AssetIndex pathDontAttackWalls = -1;  ///< a leader's path round the player's walls
  double dirMod = 0;                ///< a follower's side of the formation, -45 or +45 degrees
  eng::AssetIndex leaderPath = -1;  ///< the path its leader follows
  double pathPos = 0;               ///< its anchor along the leader's path, 0 to 1
  double pathX = 0, pathY = 0;      ///< its formation point
  // A leader's route to its target, kept while it follows it and neither the target nor the
  // grids have changed since it was planned: planned again it would be the same route.
  eng::AssetIndex routePath = -1;
  double routeGoalX = 0, routeGoalY = 0;
  double routeGridVersion = -1;
  bool routeSparesWalls = false;
};

}  // namespace game
