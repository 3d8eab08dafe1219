// A light's shadow sprites of the frame.
#include "lighting/glr_passes.h"

namespace game {

// Stand-in: the per-frame shadow sprites and their blur are not built yet.
GlrStage glr_shadow_sprites(obj_zovov_controller&, double /*light*/) {
  return GlrStage::Next;
}

}  // namespace game
