// The directional light and its shadows.
#include "lighting/glr_passes.h"

namespace game {

// Stand-in: the directional light's shadows into GLR_DIRECTIONAL_SURFACE are not built yet.
GlrStage glr_directional_pass(obj_zovov_controller&, const GlrView&) {
  return GlrStage::Next;
}

}  // namespace game
