// Battalion membership of either side: the unit list, kept in class order with the leader first.
#pragma once

#include "engine/ids.h"

namespace game {

/// Puts `unit` at the end of the battalion of either side, whose barracks becomes a friendly
/// unit's home, and sorts the battalion again.
void scr_add_to_battalion(eng::InstanceId unit, eng::InstanceId battalion);
/// Orders the battalion's units by class, melee first, then ranged, then support; nothing for
/// noone.
void scr_sort_battalion(eng::InstanceId battalion);
/// Takes `unit` out of the battalion's list.
void scr_remove_from_battalion(eng::InstanceId unit, eng::InstanceId battalion);
/// Puts a unit without a battalion into the nearest one that takes it.
void scr_add_to_nearest_battalion(eng::InstanceId unit);

}  // namespace game
