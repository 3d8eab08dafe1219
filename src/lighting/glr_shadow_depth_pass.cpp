// A light's shadow-depth sprites.
#include "lighting/glr_passes.h"

namespace game {

// Stand-in: the shadow-depth sprites are not built yet.
GlrStage glr_shadow_depth_sprites(obj_zovov_controller&, const GlrLight&) {
  return GlrStage::Next;
}

}  // namespace game
