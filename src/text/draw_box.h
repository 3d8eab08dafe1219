// The boxes behind the interface's texts: a translucent dark box framed in black, the same box
// fitted round a text, a panel stretched from a sprite, the panel fitted round an outlined text, a
// box placed in view coordinates, and a ruled grid. Texts are measured in the current font; the
// corners are passed to the engine as given.
#pragma once

#include <string_view>

#include "engine/ids.h"

namespace game {

/// Fills (x1, y1)-(x2, y2) in dark grey at alpha 0.66 and frames it in black; leaves the colour
/// black and the alpha 1.
void draw_box(double x1, double y1, double x2, double y2);
/// The dark box fitted round the text (2 pixels every side) with its top-left corner at (x, y),
/// and the text in white at the top, aligned by `halign` (0 left, 1 centre, 2 right, truncated)
/// within the box; any other `halign` draws the box alone and leaves the horizontal alignment.
/// Leaves the vertical alignment at the top, the colour white and the alpha 1.
void draw_box_text(double x, double y, std::string_view text, double halign);
/// Subimage 0 of the sprite stretched over (x1, y1)-(x2, y2), untinted, at alpha 1 (left set).
void draw_box_bgd(double x1, double y1, double x2, double y2, eng::AssetIndex sprite);
/// As draw_box_text on a panel of spr_ObjectiveBox, with the text outlined in teal.
void draw_box_text_bgd(double x, double y, std::string_view text, double halign);
/// The dark box with every corner moved by view 0's place in the room; the fill takes the
/// caller's alpha, which is left as it was. Leaves the colour black.
void draw_box_view(double x1, double y1, double x2, double y2);
/// Lines of `line_width` in the current colour and alpha: vertical ones every `cell_w` from x1,
/// horizontal ones every `cell_h` from y1 (those stop at the room's bottom edge as well as at
/// y2), then the frame top, bottom, left, right. A cell size of 0 or less rules no lines that
/// way (they would never end), and no direction rules more than 16384 lines.
void draw_grid(double x1, double y1, double x2, double y2, double cell_w, double cell_h,
               double line_width);

}  // namespace game
