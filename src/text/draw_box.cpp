// Boxes: a plain framed one, and one drawn from a sprite.
#include "text/draw_box.h"

#include "engine/colour.h"
#include "engine/gfx.h"

namespace game {

namespace {
constexpr double kBoxAlpha = 0.66;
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

}  // namespace game
