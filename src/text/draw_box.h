// Boxes: a plain framed one, and one drawn from a sprite.
#pragma once

#include "engine/ids.h"

namespace game {

/// Fills (x1, y1)-(x2, y2) in dark grey at alpha 0.66 and outlines it in black; leaves alpha 1 and
/// the colour black.
void draw_box(double x1, double y1, double x2, double y2);
/// Draws subimage 0 of the sprite stretched over (x1, y1)-(x2, y2) at alpha 1.
void draw_box_bgd(double x1, double y1, double x2, double y2, eng::AssetIndex sprite);

}  // namespace game
