// The default draw of an instance: its sprite at its frame, position, scales, angle, blend and
// alpha.
#include "engine/gfx.h"
#include "engine/instance.h"

namespace eng {

void Instance::draw_self() {
  if (sprite_index < 0) return;
  draw_sprite_ext(sprite_index, image_index, x, y, image_xscale, image_yscale, image_angle,
                  image_blend, image_alpha);
}

}  // namespace eng
