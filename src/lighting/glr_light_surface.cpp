// The light's own surface, which the compositor adds to the light map: its base image and the
// soft shadows of its shadow sprites.
#include "engine/colour.h"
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
  eng::draw_sprite_ext(light.sprite, light.subimage, light.fp.xorigin, light.fp.yorigin, 1, 1, 0,
                       light.colour, 1);
}

void glr_draw_soft_shadows(const obj_zovov_controller& self, const GlrLight& light) {
  if (eng::is_true(self.is_clear) || !eng::is_true(glr_state().GLR_SHADOWSPRITE_ENABLED)) return;
  eng::draw_surface_ext(self.l_shadowsprite_surf2, 0, 0, 1, 1, 0, -1, light.strength);
}

GlrStage glr_light_surface(obj_zovov_controller& self, const GlrLight& light) {
  using namespace glr_light;
  // Read before any later stage of the frame writes it.
  const bool holds_base_image = eng::is_true(field(light.id, kClear));
  const bool kept =
      eng::surface_exists(eng::ds_list_find_value(static_cast<eng::DsId>(light.id), kSurface));
  const double surface = glr_light_work_surface(light, kSurface);
  if (surface < 0) return GlrStage::StopFrame;
  eng::surface_set_target(surface);
  // A surface made anew holds nothing, whatever the flag says of the one that was lost: left
  // without its image, a light that nothing shadows would stay dark for good.
  if (!holds_base_image || !kept) {
    // Last frame's shadowed image goes first: drawn over it, the image's soft edge would add up
    // frame after frame and the light grow brighter.
    eng::draw_clear_alpha(eng::c_black, 0);
    if (light.is_static)
      eng::draw_surface_stretched(field(light.id, kStaticSurface), 0, 0, light.fp.width,
                                  light.fp.height);
    else
      glr_draw_light_image(light);
  }
  glr_draw_soft_shadows(self, light);
  return GlrStage::Next;
}

}  // namespace game
