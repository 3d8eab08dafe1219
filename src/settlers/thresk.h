// One gather stroke of the commander or a settler on a resource node, the payment of a yield into
// the colony's stock, and the distance test that nodes use to decide whether the commander hears
// them.
#pragma once

#include <string>

#include "engine/ids.h"
#include "engine/instance.h"

namespace game {

/// One stroke of `gatherer` (the commander or a settler) on `node`. The gatherer's canGather goes
/// to 0 and, unless `isPlayer` is 1, its alarm 5 to its gatherTime. A node that is noone gives -1;
/// a node that is gone or spent gets nothing and gives -1. Otherwise the node's kind chooses what
/// the stroke takes and pays (gatherMod x the node's yield, halves to even): the commander's wood
/// and food go into the colony's stock, a settler's into its loads; rock pays nothing. Last, the
/// node's user event 0 runs, after its bank was lowered. Returns 0 unless stated.
double scr_thresk_node(eng::InstanceId gatherer, eng::InstanceId node, double isPlayer);

/// Adds `amount` to the colony's stock under `key` ("wood", "food", "gold"); nothing without a
/// game controller.
void add_to_stock(const std::string& key, double amount);
/// A floating text at (x, y) showing `amount` with the icon of `resource`; its id.
eng::InstanceId floating_resource_text(double x, double y, const std::string& resource,
                                       double amount);

/// 1 when the gap from the instance's bounding box to the nearest commander is below `distance`
/// pixels, else 0 (0 without a commander).
double scr_distance_to_player_less_than(const eng::Instance& self, double distance);

}  // namespace game
