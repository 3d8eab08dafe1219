// The static bake of a static light.
#include "lighting/glr_passes.h"

namespace game {

// Stand-in: the static bake of a static light whose cached surface is missing is not built yet.
GlrStage glr_static_bake(obj_zovov_controller&, const GlrLight&) {
  return GlrStage::Next;
}

}  // namespace game
