// The outlined, wrapped text of the in-game panels.
#pragma once

#include <string_view>

namespace game {

/// The text wrapped to `w` pixels, `sep` from line to line, drawn in `outline` one pixel above,
/// below, left and right of (x, y) and then in `colour` at (x, y), in the current font and
/// alignment; the draw colour is left at `colour`.
// Stand-in: the caller's `ds`, `xx` and `yy` are not written; nothing in the game reads them.
void draw_text_outline_ext(double x, double y, std::string_view text, double sep, double w,
                           double colour, double outline);

}  // namespace game
