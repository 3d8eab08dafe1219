// Wiring of the collision module into the frame.
#pragma once

namespace eng {
class Instance;
}

namespace eng::detail {

/// Adds the collision events to the frame's collision stage. The broad phase calls it when it
/// first sees an instance, so the stage runs wherever instances exist; calling it again does
/// nothing.
void install_collisions();
/// The motion stage moved the instance (set its position quietly): its box follows at once.
void position_moved(Instance& inst);
/// Brings the collision broad phase up to date with the boxes changed so far.
void apply_box_changes();
/// Forgets every instance the broad phase lists, queues or holds back, touching none of them:
/// the runtime reset calls it before the world frees them all.
void reset_collisions();

}  // namespace eng::detail
