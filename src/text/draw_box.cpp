// Boxes: a plain framed one, and one drawn from a sprite.
#include "text/draw_box.h"

#include "engine/assets.h"
#include "engine/colour.h"
#include "engine/gfx.h"
#include "engine/math.h"
#include "engine/text.h"
#include "text/outlined_text.h"

namespace game {

namespace {
constexpr double kBoxAlpha = 0.66;
constexpr double kMargin = 2;  ///< pixels between the text and the panel's edge
}  // namespace

void draw_box(double x1, double y1, double x2, double y2) {
  eng::draw_set_colour(eng::c_dkgray);
  eng::draw_set_alpha(kBoxAlpha);
  eng::draw_rectangle(x1, y1, x2, y2, false);
  eng::draw_set_alpha(1);
  eng::draw_set_colour(eng::c_black);
  eng::draw_rectangle(x1, y1, x2, y2, true);
}

void draw_box_bgd(double x1, double y1, double x2, double y2, eng::AssetIndex sprite) {
  eng::draw_set_alpha(1);
  eng::draw_sprite_stretched(sprite, 0, x1, y1, x2 - x1, y2 - y1);
}

void draw_box_text_bgd(double x, double y, std::string_view text, double align) {
  const double w = eng::string_width(text) + 2 * kMargin;
  const double h = eng::string_height(text) + 2 * kMargin;
  draw_box_bgd(x, y, x + w, y + h, eng::asset_get_index("spr_ObjectiveBox"));
  eng::draw_set_valign(eng::fa_top);
  eng::draw_set_colour(eng::c_white);
  double tx = 0;
  if (eng::real_eq(align, 0)) {
    eng::draw_set_halign(eng::fa_left);
    tx = x + kMargin;
  } else if (eng::real_eq(align, 1)) {
    eng::draw_set_halign(eng::fa_center);
    tx = x + w / 2;
  } else if (eng::real_eq(align, 2)) {
    eng::draw_set_halign(eng::fa_right);
    tx = x + w - kMargin;
  } else {
    return;
  }
  draw_text_outline(tx, y + kMargin, text, eng::c_white, eng::c_teal);
}

}  // namespace game
