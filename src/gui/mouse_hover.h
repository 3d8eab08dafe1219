// The tooltip of a hovered button.
#pragma once

namespace game {

class obj_Btn;

/// Draws the tooltip of `self` in the GUI layer in the kind its hoverType asks: 0 the title over
/// the description, 1 the description alone, 2 the title on a light band, the gold and wood
/// prices with their icons, then the description; any other kind draws nothing. The tooltip is
/// as wide as the description (a wider title runs past its edge) and lies against the button:
/// under it in the top half of the view, above it in the bottom half; from its left edge in the
/// left half, to its right edge in the right half. Returns 0.
double scr_draw_mouse_hover(obj_Btn& self);

}  // namespace game
