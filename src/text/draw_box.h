// Boxes drawn from a sprite.
#pragma once

#include "engine/ids.h"

namespace game {

/// Draws subimage 0 of the sprite stretched over (x1, y1)-(x2, y2) at alpha 1.
void draw_box_bgd(double x1, double y1, double x2, double y2, eng::AssetIndex sprite);

}  // namespace game
