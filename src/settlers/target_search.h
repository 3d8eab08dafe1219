// Each trade's search for its next work target: the nearest usable, unclaimed and reachable node,
// weighted towards the settler's home, claimed so other settlers pass it over.
#pragma once

namespace game {

class obj_PlayerNPC;

// Each runs on the settler: -1 when its home is gone (nothing changes), else 0 whether a target
// was found or not; a found target is in `target`, its isTargeted the settler and its
// beingThresked 1. Candidates are tried by their distance to the settler plus half their distance
// to the home's centre.

/// The lumberjack's: a standing tree. When none passes, the last tried is tested again with its
/// own cell freed.
double find_next_tree(obj_PlayerNPC& self);
/// The fisherman's: a fishing spot that is not fished out.
double find_next_fish(obj_PlayerNPC& self);
/// The miner's: a block that other blocks do not enclose.
double find_next_mineableBlock(obj_PlayerNPC& self);
/// The farmer's: a ripe field.
double find_next_farm(obj_PlayerNPC& self);
/// The builder's: any plot, claimed or not.
double find_next_building(obj_PlayerNPC& self);

}  // namespace game
