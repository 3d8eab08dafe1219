// Placing buildings and ground tiles in build mode.
#pragma once

namespace game {

/// Run every step by the instance that places buildings (the commander, the map editor). While
/// the controller's playerMode is 7, a left release not over a button would place the building or
/// tile that buildMode names, or demolish under the cursor when self.buildDelete is set. The
/// placement checks, plots and costs come with construction, so it places nothing yet. Returns 0.
template <class T>
double player_build(T& /*self*/) {
  return 0;
}

}  // namespace game
