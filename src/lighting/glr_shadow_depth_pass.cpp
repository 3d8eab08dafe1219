// The shadow-depth sprites of a light: each one deeper than the light blots it out where it stands.
#include "engine/colour.h"
#include "engine/ds.h"
#include "engine/gfx.h"
#include "engine/math.h"
#include "engine/shaders.h"
#include "lighting/glr_passes.h"
#include "lighting/glr_records.h"
#include "lighting/glr_shadow_depths.h"
#include "lighting/glr_state.h"

namespace game {

using glr_detail::field;

GlrStage glr_shadow_depth_sprites(obj_zovov_controller& self, const GlrLight& light) {
  using namespace glr_shadowdepth;
  const GlrState& s = glr_state();
  const eng::DsId list = s.GLR_DEP_DYN_LIST;
  const int count = eng::ds_list_size(list);
  if (count == 0) return GlrStage::Next;
  // The light surface is the target: its own projection, then the light's footprint onto it.
  glr_set_light_sprite_projection(light);
  eng::d3d_set_culling(false);
  for (int j = 0; j < count; ++j) {
    self.j = j;
    const double dp = eng::ds_list_find_value(list, j).real();
    self.dp = dp;
    if (!glr_detail::is_record(dp, kFieldCount, -1) || !eng::is_true(field(dp, kActive)) ||
        !eng::real_gt(field(dp, kDepth), light.depth))
      continue;
    const double x = field(dp, kX), y = field(dp, kY);
    const double xs = field(dp, kXScale), ys = field(dp, kYScale);
    if (!glr_reaches_light(light, x, y, field(dp, kRadius) * eng::max(eng::abs(xs), eng::abs(ys))))
      continue;
    self.is_clear = 0;
    glr_set_world_transform(s.GLR_MATRIX_WORLD_IDENTITY, xs, ys, field(dp, kRotation), x, y);
    eng::draw_sprite_ext(field(dp, kSprite), field(dp, kSubimage), 0, 0, 1, 1, 0, eng::c_black, 1);
  }
  eng::d3d_set_culling(true);
  eng::d3d_transform_set_identity();
  return GlrStage::Next;
}

}  // namespace game
