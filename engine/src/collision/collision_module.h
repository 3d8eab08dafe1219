// Wiring of the collision module into the frame.
#pragma once

#include "collision/broad_phase.h"

namespace eng::detail {

/// Adds the collision events to the frame's collision stage. The broad phase calls it when it
/// first sees an instance, so the stage runs wherever instances exist; calling it again does
/// nothing.
void install_collisions();
/// The motion stage moved the instance (set its position quietly): its box follows at once.
/// Inline, as is the one below: the stage calls both for every instance it visits.
inline void position_moved(Instance& inst) {
  collision::broad_phase().moved(inst);
}
/// Brings the collision broad phase up to date with the boxes changed so far.
inline void apply_box_changes() {
  collision::broad_phase().flush_pending();
}
/// Forgets every instance the broad phase lists, queues or holds back, touching none of them:
/// the runtime reset calls it before the world frees them all.
void reset_collisions();

}  // namespace eng::detail
