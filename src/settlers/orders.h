// The orders the player gives a selected friendly unit.
#pragma once

#include "engine/ids.h"

namespace game {

class obj_PlayerNPC;

/// Gives the unit the node or enemy under the mouse that suits its kind as its target, else
/// offers it the hub there of its kind. 1 when it did either, 0 when nothing of its kinds is
/// there, -1 for kinds of unit that take no orders (refugees, the scientist).
double scr_set_target(eng::InstanceId unit);
/// Orders a friendly unit at (x, y): its target or home there, or for a soldier or hero its guard
/// point; then its acknowledgement, the marker at the mouse and the end of the controller's order
/// mode. -1 and nothing done for a unit that is gone or not a friendly unit.
double scr_set_target_for_npc(eng::InstanceId unit, double x, double y);
/// One of the unit's acknowledgements at random, unless a dialogue voice plays; -1 and silence
/// when it has none.
double scr_play_command_sfx(eng::InstanceId unit);
/// Releases the settler's claim on its target and forgets it; a vanished target's id stays.
/// Returns 0.
double scr_deselect_target(obj_PlayerNPC& self);

}  // namespace game
