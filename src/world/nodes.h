// Resource nodes besides trees, rocks and fish: berry bushes, loot crates and the opening sources.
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

/// A loot cache: a shot of the player's side opens it for resGive of resType.
class obj_LootCrate : public obj_Barrier {
 public:
  double resGive = 0;
  std::string resType = "gold";  ///< "food", "wood" or "gold"
};

class obj_RubbleSearchable : public obj_LootCrate {};

class obj_WoodSource : public obj_Barrier {};
class obj_GoldSource : public obj_Barrier {};
class obj_FoodSource : public obj_Barrier {};

/// Objects the mission asks the commander to collect.
class obj_ObjectiveCollectable : public GameObject {};
class obj_ObjectivePortalFragment : public obj_ObjectiveCollectable {};

}  // namespace game
