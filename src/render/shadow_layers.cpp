// The render layers.
#include "render/shadow_layers.h"

namespace game {

void obj_ShadowLayer::draw_gui() {
  if (lighting >= 1) lighting -= 1;
}

}  // namespace game
