// The enemy units' choice of target among the commander and the player's structures.
#pragma once

#include "engine/ids.h"
#include "engine/instance.h"

namespace game {

/// Within this box gap the commander is taken without weighing anything else.
inline constexpr double kCommanderNearReach = 192;  // pixels

/// The ranking shared by both enemy generations: the commander (his object index) or the
/// structure with the lowest score of distance (weighted by `distMod`) and crowding over
/// attractiveness; among equal scores the first queued, the commander before every structure.
/// The chosen one's `targetedBy` rises by 1. Leaves the distance to the commander in
/// `playerDistance` (unless he is near) and the spent queue's id in `queue`.
eng::InstanceId rank_targets_en(const eng::Instance& self, double distMod, double& playerDistance,
                                eng::DsId& queue);

/// The unit's best target, as `rank_targets_en` ranks it from the unit's own fields.
template <class Enemy>
eng::InstanceId scr_rank_targets_en(Enemy& self) {
  return rank_targets_en(self, self.distMod, self.playerDistance, self.queue);
}

}  // namespace game
