// The picture of what build mode would place, following the mouse on the 32-pixel grid.
#pragma once

namespace game {

/// In room space: the delete mark while the commander's demolish tool is on, then the building of
/// the current build mode at 80 % (the fish at 75 %), green where the last placement check found
/// the spot free and red elsewhere, or the ground tile untinted. A tower shows only over a wall.
/// Returns 0.
double scr_draw_building_mouse();

}  // namespace game
