// Text with an outline or a drop shadow, as the HUD and the buttons draw their captions.
#pragma once

#include <string_view>

#include "engine/ids.h"

namespace game {

/// The text in `outline` one pixel above, below, left and right of (x, y), then in `colour` at
/// (x, y), in the current font and alignment; the draw colour is left at `colour`.
void draw_text_outline(double x, double y, std::string_view text, double colour, double outline);
/// As draw_text_outline, with the text wrapped to `w` pixels and `sep` from line to line
/// (draw_text_ext's rules).
void draw_text_ext_outline(double x, double y, std::string_view text, double sep, double w,
                           double colour, double outline);

/// Sets `font` and draws the text's black shadow `depth` pixels towards the lower right, then the
/// text in `colour` at (x, y); the draw colour is given back, the font stays set.
void draw_text_shadow(double x, double y, std::string_view text, double colour, double depth,
                      eng::AssetIndex font);
/// As draw_text_shadow, with the text wrapped to `w` pixels and `sep` from line to line
/// (draw_text_ext's rules), in the current alignment.
void draw_text_shadow_ext(double x, double y, std::string_view text, double colour, double depth,
                          eng::AssetIndex font, double sep, double w);

}  // namespace game
