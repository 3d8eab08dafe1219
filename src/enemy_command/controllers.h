// The enemy's planners: the path planner and the demon portal controller.
#pragma once

#include "game/game_object.h"

namespace game {

/// Plans the enemy battalions' paths and keeps their density grid.
class obj_EnemyAIController : public GameObject {};

/// Opens the night's demon portals (its alarm 0, armed by dusk); reads the controller's
/// maxPortals.
class obj_PortalController : public GameObject {};

}  // namespace game
