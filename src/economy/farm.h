// Farms and the queued actions of the training queue.
#pragma once

#include "construction/structure.h"
#include "world/node_flags.h"

namespace game {

class obj_Farm : public obj_PlayerStructure, public NodeFlags {
 public:
  double growRate = 0;  ///< steps for a crop to grow
  // A ripe field's crop, worked off stroke by stroke.
  // Stand-in: the field's own amounts, its regrowth after harvest and its ripening come with the
  // economy's buildings; these are a fishing spot's.
  double foodBank = 40;
  double foodGive = 5;
  double maxFoodBank = 40;
  /// A minute a crop, five seconds with the instantFarm cheat; alarm 0 counts it down.
  void create() override;
};

class obj_QueuedAction : public GameObject {};

}  // namespace game
