// Trees: the placeholder tree of the map editor and the grown trees that give wood.
#pragma once

#include "world/barrier.h"
#include "world/node_flags.h"

namespace game {

/// The map's placeholder tree; it is replaced by a tree of the map's biome.
class obj_Tree : public GameObject {
 public:
  double woodCost = 0;
  double goldCost = 0;
  double woodBank = 0;
};

/// The parent of the grown trees; each chooses its biome variant from the controller's biome.
class obj_TreeParent : public obj_Shadowable, public NodeFlags {
 public:
  double woodBank = 0;
};

class obj_TreeThick : public obj_TreeParent {};

}  // namespace game
