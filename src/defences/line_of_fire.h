// Whether a turret may fire at a target.
#pragma once

#include "engine/ids.h"

namespace game {

/// What a turret that picks its own targets carries for the line-of-fire test.
struct AimingTurret {
  double range = 0;  ///< firing reach, pixels between boxes; each kind sets its own
};

/// Whether the line from the turret's position to the target's crosses no rock and no building of
/// the player's economy, nor a city wall when `cityWallsBlock` (boxes; the turret and the building
/// it stands on left out). False when either is gone.
bool line_of_fire_clear(eng::InstanceId turret, eng::InstanceId target, bool cityWallsBlock);

/// 1 when `target`'s box is within the turret's `range` of the turret's box (a gap of exactly
/// `range` passes) and the line between their positions crosses no rock, no building of the
/// player's economy and no city wall; else 0. The player's walls let the line through.
double scr_turret_can_shoot_target(eng::InstanceId turret, eng::InstanceId target);

}  // namespace game
