// How the player's soldiers, props and heroes choose the enemy they aim at, and keep it.
#pragma once

#include "engine/ids.h"
#include "engine/instance.h"

namespace game {

/// The reach within which a soldier keeps (or takes) a target, whatever its skills' ranges.
inline constexpr double kCanShootDistance = 192;  // pixels between the boxes

/// 1 when `unit` exists and `target` is an existing instance within 192 pixels of it (box gap;
/// nothing between them blocks), else 0.
double scr_player_soldier_can_shoot_target(eng::InstanceId unit, eng::InstanceId target);

/// The enemy unit or enemy structure (any side) of highest `targetPriority` within `range` of
/// `self` that `unit` can shoot; among equals the first one queued, enemy units before
/// structures. noone when none qualifies. The candidates wait in `queue` for the call.
eng::InstanceId rank_targets(const eng::Instance& self, eng::DsId& queue, eng::InstanceId unit,
                             double range);
template <class Self>
eng::InstanceId scr_rank_targets_psoldier(Self& self, eng::InstanceId unit, double range) {
  return rank_targets(self, self.queue, unit, range);
}

}  // namespace game
