// The shadow area marker.
#include "render/shadow_area.h"

#include "lighting/glr.h"

namespace game {
namespace {

constexpr double kIllumination = 0.5;  // of the ambient light

}  // namespace

void obj_ShadowArea::create() {
  area = glr_shadowarea_create(x, y, sprite_width(), sprite_height(), kIllumination);
}

}  // namespace game
