// Boxes: a plain framed one, and one drawn from a sprite.
#pragma once

#include <string_view>

#include "engine/ids.h"

namespace game {

/// Fills (x1, y1)-(x2, y2) in dark grey at alpha 0.66 and outlines it in black; leaves alpha 1 and
/// the colour black.
void draw_box(double x1, double y1, double x2, double y2);
/// Draws subimage 0 of the sprite stretched over (x1, y1)-(x2, y2) at alpha 1.
void draw_box_bgd(double x1, double y1, double x2, double y2, eng::AssetIndex sprite);

/// A panel of spr_ObjectiveBox fitted round the text (2 pixels every side, in the current font)
/// with its top-left corner at (x, y), and the text in white outlined in teal, aligned by `align`
/// (0 left, 1 centre, 2 right) within it; any other `align` draws the panel alone. Leaves the
/// vertical alignment at the top and the colour white.
void draw_box_text_bgd(double x, double y, std::string_view text, double align);

}  // namespace game
