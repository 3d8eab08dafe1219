// Boxes drawn from a sprite.
#include "text/draw_box.h"

#include "engine/gfx.h"

namespace game {

void draw_box_bgd(double x1, double y1, double x2, double y2, eng::AssetIndex sprite) {
  eng::draw_set_alpha(1);
  eng::draw_sprite_stretched(sprite, 0, x1, y1, x2 - x1, y2 - y1);
}

}  // namespace game
