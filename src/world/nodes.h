// Resource nodes besides trees, rocks and fish: berry bushes and the objective collectables.
#pragma once

#include "world/barrier.h"
#include "world/berry_bush.h"
#include "world/node_flags.h"

namespace game {

/// Objects the mission asks the commander to collect.
class obj_ObjectiveCollectable : public obj_Shadowable {};
class obj_ObjectivePortalFragment : public obj_ObjectiveCollectable {};

}  // namespace game
