// Text: drawing and measuring strings in the fonts of the asset manifest, rendered with FreeType
// at point size x 96/72 pixels. Metrics come from the font files alone, so they are the same on
// every backend (measuring never needs a GPU): every character advances a whole number of pixels,
// there is no kerning, and each font has one line height. Text uses the drawing state of gfx.h:
// the font (-1 or a font that does not exist: the engine's default font), alignment, colour, alpha.
//
// Line breaks: "#", "\n", "\r\n" and "\r" end a line; "\#" is a literal "#". A break at the very
// end of a text opens no further line, so "", "A", "XgpT" and "#" all measure one line high. A
// character the font does not hold draws nothing and measures 0.
//
// The _ext forms wrap lines at spaces to a width in pixels (w < 0: no wrapping); the space at a
// break is dropped and a word wider than w stands alone on its line. `sep` is the distance from
// one line's top to the next (sep < 0: the font's line height); a text is lines x sep high.
//
// Alignment places each line: fa_left starts it at x, fa_center centres it on x (half its width,
// rounded down), fa_right ends it at x; fa_top puts the top of the text at y, fa_middle its middle,
// fa_bottom its bottom. The anchor (x, y) is rounded to whole pixels. The transformed forms scale
// the aligned text about the anchor, then turn it by `angle` degrees counter-clockwise on screen.
// The _colour forms shade the text's box from c1 (top-left), c2 (top-right), c3 (bottom-right) to
// c4 (bottom-left) at their own alpha; the others use the draw colour and alpha.
#pragma once

#include <string>
#include <string_view>

namespace eng {

void draw_text(double x, double y, std::string_view text);
void draw_text_ext(double x, double y, std::string_view text, double sep, double w);
void draw_text_transformed(double x, double y, std::string_view text, double xscale, double yscale,
                           double angle);
void draw_text_ext_transformed(double x, double y, std::string_view text, double sep, double w,
                               double xscale, double yscale, double angle);
void draw_text_colour(double x, double y, std::string_view text, double c1, double c2, double c3,
                      double c4, double alpha);
void draw_text_ext_colour(double x, double y, std::string_view text, double sep, double w,
                          double c1, double c2, double c3, double c4, double alpha);
void draw_text_transformed_colour(double x, double y, std::string_view text, double xscale,
                                  double yscale, double angle, double c1, double c2, double c3,
                                  double c4, double alpha);
void draw_text_ext_transformed_colour(double x, double y, std::string_view text, double sep,
                                      double w, double xscale, double yscale, double angle,
                                      double c1, double c2, double c3, double c4, double alpha);

/// Width in pixels of the widest line, in the current font (unscaled).
double string_width(std::string_view text);
/// Lines x the font's line height, in the current font.
double string_height(std::string_view text);
/// As string_width and string_height, with the wrapping and line separation of draw_text_ext.
double string_width_ext(std::string_view text, double sep, double w);
double string_height_ext(std::string_view text, double sep, double w);

/// True for an index the manifest lists as a font.
bool font_exists(double font);
/// The font's asset name; "<undefined>" for an unknown index.
std::string font_get_name(double font);
/// The font's size in points; 0 for an unknown index.
double font_get_size(double font);
/// The typeface the font is drawn in ("Hind", "Liberation Sans" ...); "" for an unknown index.
std::string font_get_fontname(double font);

inline void draw_text_color(double x, double y, std::string_view text, double c1, double c2,
                            double c3, double c4, double alpha) {
  draw_text_colour(x, y, text, c1, c2, c3, c4, alpha);
}
inline void draw_text_ext_color(double x, double y, std::string_view text, double sep, double w,
                                double c1, double c2, double c3, double c4, double alpha) {
  draw_text_ext_colour(x, y, text, sep, w, c1, c2, c3, c4, alpha);
}
inline void draw_text_transformed_color(double x, double y, std::string_view text, double xscale,
                                        double yscale, double angle, double c1, double c2,
                                        double c3, double c4, double alpha) {
  draw_text_transformed_colour(x, y, text, xscale, yscale, angle, c1, c2, c3, c4, alpha);
}
inline void draw_text_ext_transformed_color(double x, double y, std::string_view text, double sep,
                                            double w, double xscale, double yscale, double angle,
                                            double c1, double c2, double c3, double c4,
                                            double alpha) {
  draw_text_ext_transformed_colour(x, y, text, sep, w, xscale, yscale, angle, c1, c2, c3, c4,
                                   alpha);
}

}  // namespace eng
