// The recruitment slots of a hub's info box: one button per place, filled for each member.
#pragma once

#include "engine/ids.h"

namespace game {

/// Marks as filled the first as many slot buttons of the owner's info box as its member list
/// holds, and the rest as empty.
/// Stand-in: info boxes have no slot buttons yet, so there is nothing to mark.
inline void scr_refresh_recruitment_slots(eng::InstanceId /*owner*/) {}

}  // namespace game
