// Text with a one-pixel outline or a drop shadow, so the HUD's, the buttons' and the panels'
// captions stay readable over any background. Every pass is drawn in the caller's font (unless a
// font is given), alignment and drawing context; nothing is kept between calls.
//
// The plain forms draw each pass with draw_text, the _ext forms with draw_text_ext (every pass
// wrapped the same way), the _transformed forms with draw_text_transformed at the scale on both
// axes and angle 0. Colours are engine colours; layer counts round up (2.5 draws three layers).
#pragma once

#include <string_view>

namespace game {

/// The text in `outline` one pixel above, below, left and right of (x, y) (not on the diagonals),
/// then in `colour` at (x, y): five draws. Leaves the draw colour at `colour`.
void draw_text_outline(double x, double y, std::string_view text, double colour, double outline);
/// As draw_text_outline, wrapped to `w` pixels with `sep` from line to line.
void draw_text_outline_ext(double x, double y, std::string_view text, double sep, double w,
                           double colour, double outline);
/// The four one-pixel passes (not scaled) in the current draw colour, then the text itself in
/// black: black text outlined in the caller's colour. Leaves the draw colour black.
void draw_text_outline_transformed(double x, double y, std::string_view text, double scale);

/// Sets `font`, then draws black shadow layers k = 1, 2, ... (up to `layers`, rounded up), each
/// three times at (x + k, y + k), nearest first, then the text in `colour` at (x, y): 3n + 1
/// draws. The draw colour is given back; the font stays set.
void draw_text_shadow(double x, double y, std::string_view text, double colour, double layers,
                      double font);
/// As draw_text_shadow, wrapped to `w` pixels with `sep` from line to line.
void draw_text_shadow_ext(double x, double y, std::string_view text, double colour, double layers,
                          double font, double sep, double w);
/// As draw_text_shadow in the caller's font, which it leaves alone.
void draw_text_shadow_transformed(double x, double y, std::string_view text, double colour,
                                  double layers, double scale);
/// Sets `font`, then draws one black shadow layer k at (x + k, y + k) for k = 1, 2, ..., layer k
/// at alpha 1 - k * layers * 0.1 (the deeper ones fade out), then the text in `colour` at alpha 1:
/// n + 1 draws. The draw colour is given back; the font stays set and the alpha is left at 1.
void draw_text_soft_shadow(double x, double y, std::string_view text, double colour, double layers,
                           double font);

}  // namespace game
