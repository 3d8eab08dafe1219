// The enemy's planners: the path planner and the demon portal controller.
#pragma once

#include "enemy_command/portal_controller.h"
#include "engine/motion.h"
#include "game/game_object.h"

namespace game {

/// Plans the enemy battalions' paths and keeps their density grid.
class obj_EnemyAIController : public GameObject {
 public:
  // Path grids of 32-pixel cells over the room.
  eng::MpGridId blockgridWalls = -1;            ///< closed by obstacles that are not walls
  eng::MpGridId blockgridDontAttackWalls = -1;  ///< closed by every obstacle, walls included

  void create() override;
  void cleanup() override;
};

}  // namespace game
