// The enemy units' choice of target among the commander and the player's structures.
#pragma once

#include "engine/ids.h"

namespace game {

/// The unit's best target: the commander's object index or a structure's id; the chosen one's
/// targetedBy rises by 1.
// Stand-in: no target until the ranking by distance, attractiveness and crowding is built.
template <class Enemy>
eng::InstanceId scr_rank_targets_en(Enemy& /*self*/) {
  return eng::noone;
}

}  // namespace game
