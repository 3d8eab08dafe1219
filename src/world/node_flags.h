// The claim flags of a resource node, shared by every kind of node (trees, fish, bushes, rocks,
// farms, plots) so the commander and the settlers read them the same way.
#pragma once

namespace game {

struct NodeFlags {
  double beingThresked = 0;  ///< the commander has claimed the node
  double isTargeted = 0;     ///< a settler has claimed the node
  double isThresked = 0;     ///< the node is used up
};

}  // namespace game
