// Experience and levels of friendly units: delivering what they gather earns XP, and each level
// up to 5 makes them better workers.
#pragma once

#include "engine/ids.h"

namespace game {

/// The XP needed to leave `level` (its whole part): 750 at 1 up to 10,000 at 5; 0 at 0 and for a
/// level outside 0 to 5.
double scr_npc_get_xp_for_level(double level);
/// Adds `amount` to the unit's XP unless it is at its highest level, then makes at most one level
/// up. Returns 0; nothing for a unit that is gone.
double scr_npc_award_xp(eng::InstanceId unit, double amount);
/// 1 when the unit's XP has reached its xpToLevel, else 0 (0 for a unit that is gone).
double scr_npc_attempt_level_up(eng::InstanceId unit);
/// One level up: the level rises, XP restarts from the threshold just passed (or keeps the part
/// above it when that is larger), the next threshold is read and the yield multiplier rises by
/// 0.2. 1 when it rose, 0 at the highest level or for a unit that is gone.
double scr_npc_level_up(eng::InstanceId unit);

}  // namespace game
