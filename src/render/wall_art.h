// The sprite of a player's wall chosen from its wall neighbours on the 32-pixel grid.
#pragma once

#include "engine/ids.h"

namespace game {

/// For every instance that target names (an object with its children, or an id; as `with`
/// visits them), looks for obj_Wall instances other than itself 32 pixels to its right, below,
/// to its left and above, and sets its `sprite_index`: spr_WallTestStraight between two opposite
/// neighbours, spr_WallTestCorner between two at a right angle, spr_Wall otherwise. With recurse
/// true, each neighbour found (the obj_Wall nearest the point looked at) is chosen again first,
/// from its own neighbours and without recursing further. Nothing else of the instance changes.
void scr_determine_wall_art(eng::InstanceId target, double recurse);

}  // namespace game
