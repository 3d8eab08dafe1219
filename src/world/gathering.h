// The commander's work by hand on a node, plot or structure: the reach test, starting work, the
// per-step bookkeeping with its effects, and the two ways of stopping.
#pragma once

#include "engine/ids.h"

namespace game {

class obj_Player;

/// The commander's reach: `node` when its box touches the circle of 32 pixels around him, else
/// noone; 0 without a commander. Callers take a result above 0.5 as in reach.
double scr_player_in_range_to_thresk(eng::InstanceId node);
/// The "too far" sound.
void scr_player_is_too_far();
/// Starts work on `node` with the work sprite and the controller's `mode`; the first stroke comes
/// at the next step's alarms. The caller has checked reach and that the node is free.
void scr_set_player_resource_target(eng::InstanceId node, eng::AssetIndex sprite, double mode);
/// Every step: `gathering` follows the work mode; the axe, mining and building effects play on
/// frame 3 of their animations.
void player_gather(obj_Player& self);
/// Lets go of the target (its claim flags cleared), leaves any work or roll mode (placement
/// stays), back to the standing walking sprite.
void scr_player_stop_gathering();
/// When the commander is building or repairing `work` by hand, he leaves off: free mode, back to
/// the standing walking sprite. His target stays.
void release_from_work_by_hand(eng::InstanceId work);
/// Interrupts work but keeps the target: the nearest fish, tree, bush and rock lose the
/// commander's claim and the work mode ends (placement stays).
void scr_player_halt_actions();

}  // namespace game
