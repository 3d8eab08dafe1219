// Wiring of the collision module into the frame.
#pragma once

namespace eng::detail {

/// Adds the collision events to the frame's collision stage. The broad phase calls it when it
/// first sees an instance, so the stage runs wherever instances exist; calling it again does
/// nothing.
void install_collisions();

}  // namespace eng::detail
