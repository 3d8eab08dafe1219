// The mesh shadows of a light.
#include "lighting/glr_passes.h"

namespace game {

// Stand-in: the mesh shadows, which also close the light, are not built yet.
GlrStage glr_mesh_shadows(obj_zovov_controller&, const GlrLight&) {
  return GlrStage::Next;
}

}  // namespace game
