// Resource nodes besides trees, rocks and fish: berry bushes and the objective collectables.
#pragma once

#include <string>

#include "world/barrier.h"
#include "world/node_flags.h"

namespace game {

class obj_BerryBush : public obj_Barrier, public NodeFlags {
 public:
  double foodBank = 0;
  double foodGive = 0;  ///< food of one stroke, before the gatherer's gatherMod
};

/// Objects the mission asks the commander to collect.
class obj_ObjectiveCollectable : public GameObject {};
class obj_ObjectivePortalFragment : public obj_ObjectiveCollectable {};

}  // namespace game
