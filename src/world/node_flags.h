// The variables of the resource-node protocol that unrelated kinds share: the settlers' claim,
// which every barrier carries as well, and the flags of every node worked by strokes (trees, fish,
// berry bushes, rocks, farms and plots) and of every structure, whose `beingThresked` holds the
// commander's repair, so the commander and the settlers read them one way.
#pragma once

namespace game {

/// The settlers' claim on an instance. Barriers and nodes both carry it; a node that is also a
/// barrier holds one copy (the base is virtual).
struct NodeClaim {
  double isTargeted = 0;  ///< 0 while free, else the id of the settler that claimed it
};

/// The flags of a node gathered by strokes.
struct NodeFlags : virtual NodeClaim {
  double canThresk = 1;      ///< a payment from the node's own step may be made now
  double beingThresked = 0;  ///< a gatherer (the commander or a settler) is working the node
  double isThresked = 0;     ///< the node is spent; a tree is a stump
  double canRegrow = 1;      ///< a spent node comes back (saved games may restore 0)
};

}  // namespace game
