// The orders the player gives a selected friendly unit, and the garrison alarm.
#pragma once

#include "engine/ids.h"

namespace game {

/// Gives the unit the resource, enemy or home under the mouse that suits its trade as its target.
/// 1 when an order was given, -1 for kinds of unit that take none.
double scr_set_target(eng::InstanceId unit);
/// Orders the unit toward (x, y) or the thing there, then marks the point and ends the
/// controller's order mode. -1 and nothing done when the unit is gone.
double scr_set_target_for_npc(eng::InstanceId unit, double x, double y);
/// One of the unit's acknowledgements; -1 and silence when it has none.
double scr_play_command_sfx(eng::InstanceId unit);
/// With a town hall on the map, sounds the garrison alarm or ends it.
void scr_toggle_garrison();

}  // namespace game
