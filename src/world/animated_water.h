// Animated water: the shimmer over the room's water floor tiles.
#pragma once

namespace game {

/// At room start: an obj_WaterAnimationTile over every floor tile cut from the deep-water corner
/// (32, 0) of its background, on the 32-pixel grid; over deep water it shimmers at half speed.
void scr_create_animated_water();

/// Removes the animated water tile nearest to (x, y) when one covers that point.
void scr_remove_water_tile(double x, double y);

}  // namespace game
