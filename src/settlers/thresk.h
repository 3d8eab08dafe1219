// One gather stroke of the commander or a settler on a resource node. The stroke pays into the
// colony's stock (game/stock.h) and shows a rising text (hud/text_emitter.h).
#pragma once

#include "engine/ids.h"

namespace game {

/// One stroke of `gatherer` (the commander or a settler) on `node`. The gatherer's canGather goes
/// to 0 and, unless `isPlayer` is 1, its alarm 5 to its gatherTime. A node that is noone gives -1;
/// a node that is gone or spent gets nothing and gives -1. Otherwise the node's kind chooses what
/// the stroke takes and pays (gatherMod x the node's yield, halves to even): the commander's wood
/// and food go into the colony's stock, a settler's into its loads; rock pays nothing. Last, the
/// node's user event 0 runs, after its bank was lowered. Returns 0 unless stated.
double scr_thresk_node(eng::InstanceId gatherer, eng::InstanceId node, double isPlayer);

}  // namespace game
