// Animated water: the shimmer over the room's water floor tiles.
#pragma once

#include "game/controller.h"

namespace game {

/// At room start: an obj_WaterAnimationTile over every floor tile cut from the water piece
/// (32, 0) of any background, on the 32-pixel grid; over deep water it shimmers at half speed.
/// The scan's cell (`i`, `j`) and the last floor tile's source (`tx`, `ty`) stay in `self`.
void scr_create_animated_water(obj_Controller& self);

/// Removes the shimmer nearest to (x, y) when one covers that point.
void scr_remove_water_tile(double x, double y);

}  // namespace game
