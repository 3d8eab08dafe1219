// The light's own surface, which the compositor adds to the light map: its base image and the
// soft shadows of its shadow sprites.
#include "engine/ds.h"
#include "engine/gfx.h"
#include "engine/math.h"
#include "engine/surfaces.h"
#include "lighting/glr.h"
#include "lighting/glr_passes.h"
#include "lighting/glr_records.h"
#include "lighting/glr_state.h"

namespace game {

using glr_detail::field;

void glr_draw_light_image(const GlrLight& light) {
  eng::draw_sprite_ext(light.sprite, light.subimage, light.xorigin, light.yorigin, 1, 1, 0,
                       light.colour, 1);
}

void glr_draw_soft_shadows(const obj_zovov_controller& self, const GlrLight& light) {
  if (eng::is_true(self.is_clear) || !eng::is_true(glr_state().GLR_SHADOWSPRITE_ENABLED)) return;
  eng::draw_surface_ext(self.l_shadowsprite_surf2, 0, 0, 1, 1, 0, -1, light.strength);
}

// Stand-in: the light's own surface is not assembled yet.
GlrStage glr_light_surface(obj_zovov_controller&, const GlrLight&) {
  return GlrStage::Next;
}

}  // namespace game
