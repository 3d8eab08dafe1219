// Outlined and shadowed text.
#include "text/text_effects.h"

#include "engine/colour.h"
#include "engine/gfx.h"
#include "engine/text.h"

namespace game {

// The two -1s are draw_text_ext's own marks for the font's line height and no wrapping.
void draw_text_outline(double x, double y, std::string_view text, double colour, double outline) {
  draw_text_ext_outline(x, y, text, -1, -1, colour, outline);
}

void draw_text_ext_outline(double x, double y, std::string_view text, double sep, double w,
                           double colour, double outline) {
  // The four outline copies go first, so that the last draw covers their middle and leaves a
  // one-pixel rim.
  eng::draw_set_colour(outline);
  eng::draw_text_ext(x, y - 1, text, sep, w);
  eng::draw_text_ext(x, y + 1, text, sep, w);
  eng::draw_text_ext(x - 1, y, text, sep, w);
  eng::draw_text_ext(x + 1, y, text, sep, w);
  eng::draw_set_colour(colour);
  eng::draw_text_ext(x, y, text, sep, w);
}

void draw_text_shadow(double x, double y, std::string_view text, double colour, double depth,
                      eng::AssetIndex font) {
  draw_text_shadow_ext(x, y, text, colour, depth, font, -1, -1);
}

void draw_text_shadow_ext(double x, double y, std::string_view text, double colour, double depth,
                          eng::AssetIndex font, double sep, double w) {
  // Read before the first colour change, since both colours set below would overwrite it.
  const double before = eng::draw_get_colour();
  eng::draw_set_font(static_cast<double>(font));
  eng::draw_set_colour(eng::c_black);
  // The depth is truncated and the copies run from the farthest inwards: 3.7 draws at offsets 3, 2
  // and 1, filling the gap up to the text. A depth below 1 draws no shadow.
  for (int d = static_cast<int>(depth); d >= 1; --d) eng::draw_text_ext(x + d, y + d, text, sep, w);
  eng::draw_set_colour(colour);
  eng::draw_text_ext(x, y, text, sep, w);
  eng::draw_set_colour(before);
}

}  // namespace game
