// The assembly of a light's own surface.
#include "lighting/glr_passes.h"

namespace game {

// Stand-in: the assembly of the light's own surface is not built yet.
GlrStage glr_light_surface(obj_zovov_controller&, const GlrLight&) {
  return GlrStage::Next;
}

}  // namespace game
