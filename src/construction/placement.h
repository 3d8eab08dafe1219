// Build mode: each left release over the map while a building or tile is being placed becomes
// one placement attempt.
#pragma once

#include "game/placement_fields.h"

namespace game {

/// One step of build mode for the instance that places (`caller`, with its demolish flag). While
/// the controller's playerMode is kModePlacing (player/player.h) and the left button comes up
/// away from every button: demolish mode first removes the path tile under the cursor when no
/// barrier stands there; an enemy of the data-driven kind or an enemy structure within 100 pixels
/// refuses the click and keeps the mode; otherwise the build mode's tile, wall tower or structure
/// is placed, and the mode ends unless Shift is held.
void place_in_build_mode(PlacementFields& caller, double buildDelete);

/// Run every step by the commander (and the map editor) while the game runs.
template <class T>
double player_build(T& self) {
  place_in_build_mode(self, self.buildDelete);
  return 0;
}

}  // namespace game
