// Light culling and the light's footprint.
#include "lighting/glr_passes.h"

namespace game {

// Stand-in: culling and the light's footprint are not built yet; no light is culled and the
// culled flag keeps its value.
GlrStage glr_cull_light(obj_zovov_controller&, double /*light*/, const GlrView&) {
  return GlrStage::Next;
}

}  // namespace game
