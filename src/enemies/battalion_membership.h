// Battalion membership of either side: the unit list, kept in class order with the leader first.
#pragma once

#include "engine/ids.h"
#include "engine/instance.h"

namespace game {

/// Puts `unit` at the end of the battalion of either side, sets its `battalion`, makes the
/// battalion's barracks a friendly unit's home, sorts the battalion again and refreshes that
/// barracks' recruitment slots. A unit of another enemy battalion leaves that one first (which
/// ends it if it was the last). Nothing for a battalion that does not exist.
void scr_add_to_battalion(eng::InstanceId unit, eng::InstanceId battalion);
/// Orders the battalion's units by class, melee first, then ranged, then support. The first unit
/// of the lowest class keeps the lead; among the others of one class the order may change, and a
/// unit of any other class drops out. Nothing for noone.
void scr_sort_battalion(eng::InstanceId battalion);
/// Takes `unit` out of the battalion's list (a unit not in it changes nothing), sorts it,
/// refreshes its barracks' slots and destroys the battalion once its list is empty. The unit's
/// own `battalion` is left as it was.
void scr_remove_from_battalion(eng::InstanceId unit, eng::InstanceId battalion);
/// Puts `unit` into the enemy battalion nearest to `caller` (by default the calling instance, or
/// the unit itself outside any event), out of the other enemy battalion it belonged to, and returns
/// that battalion; noone, changing nothing, when there is none.
eng::InstanceId scr_add_to_nearest_battalion(eng::InstanceId unit,
                                             const eng::Instance* caller = nullptr);

}  // namespace game
