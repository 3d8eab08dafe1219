// The shadow sprites of a light: their silhouettes in the light's own frame, blurred away from the
// light into soft shadows.
#include "engine/assets.h"
#include "engine/colour.h"
#include "engine/ds.h"
#include "engine/gfx.h"
#include "engine/math.h"
#include "engine/shaders.h"
#include "engine/surfaces.h"
#include "lighting/glr.h"
#include "lighting/glr_passes.h"
#include "lighting/glr_records.h"
#include "lighting/glr_shadow_sprites.h"
#include "lighting/glr_state.h"

namespace game {

using glr_detail::field;

namespace {

// The blur's first reach, and how each later pass's exponent grows: the reaches fall from about
// a fifth of the way to the light to a fiftieth, so the shadow fades out behind its caster.
constexpr double kFirstBlurScale = 0.0007;
constexpr double kFirstBlurStep = 0.16;
constexpr double kBlurStepGrowth = 1.358;

// One blur pass: `from` drawn through the blur into `to`.
void blur_pass(double to, double from, bool clear, eng::AssetIndex shader, const GlrLight& light,
               double scale) {
  const GlrState& s = glr_state();
  eng::surface_set_target(to);
  if (clear) eng::draw_clear_alpha(eng::c_black, 0);
  eng::shader_set(shader);
  // The light's place in texture coordinates.
  eng::shader_set_uniform_f(s.GLR_UNIF_LIGHT_OFFSET_SPR,
                            light.fp.scaled_xorigin / light.fp.scaled_width,
                            light.fp.scaled_yorigin / light.fp.scaled_height);
  eng::shader_set_uniform_f(s.GLR_UNIF_LIGHT_SCALE_SPR, scale);
  eng::draw_surface(from, 0, 0);
  eng::shader_reset();
  eng::surface_reset_target();
}

}  // namespace

GlrStage glr_begin_silhouettes(const GlrLight& light) {
  const double surface = glr_light_work_surface(light, glr_light::kShadowSpriteSurface);
  if (surface < 0) return GlrStage::StopFrame;
  eng::surface_set_target(surface);
  eng::draw_clear_alpha(eng::c_black, 0);
  eng::d3d_set_culling(false);
  glr_set_light_sprite_projection(light);
  return GlrStage::Next;
}

void glr_draw_shadow_sprites(obj_zovov_controller& self, const GlrLight& light, eng::DsId list,
                             int count) {
  using namespace glr_shadowsprite;
  for (int j = 0; j < count; ++j) {
    self.j = j;
    const double s = eng::ds_list_find_value(list, j).real();
    if (!glr_detail::is_record(s, kFieldCount, -1) || !eng::is_true(field(s, kActive)) ||
        eng::real_lt(light.layer, field(s, kLayer)))
      continue;
    const double x = field(s, kX), y = field(s, kY);
    const double xs = field(s, kXScale), ys = field(s, kYScale);
    if (!glr_reaches_light(light, x, y, field(s, kRadius) * eng::max(eng::abs(xs), eng::abs(ys))))
      continue;
    self.is_clear = 0;
    glr_set_world_transform(eng::matrix_build_identity(), xs, ys, field(s, kRotation), x, y);
    eng::draw_sprite(field(s, kSprite), field(s, kSubimage), 0, 0);
  }
}

void glr_end_silhouettes() {
  eng::d3d_set_culling(true);
  eng::d3d_transform_set_identity();
  eng::surface_reset_target();
}

GlrStage glr_take_blur_surface(obj_zovov_controller& self, const GlrLight& light) {
  const double surface = glr_light_work_surface(light, glr_light::kShadowSpriteSurface2);
  if (surface < 0) return GlrStage::StopFrame;
  self.l_shadowsprite_surf2 = surface;
  return GlrStage::Next;
}

void glr_blur_shadow_sprites(const obj_zovov_controller& self, const GlrLight& light) {
  const double a = field(light.id, glr_light::kShadowSpriteSurface);
  const double b = self.l_shadowsprite_surf2;
  const eng::AssetIndex shader = eng::asset_get_index("glr_shader_shadow_sprite");
  double step = kFirstBlurStep;
  const auto next_scale = [&step] {
    step *= kBlurStepGrowth;
    return eng::power(kFirstBlurScale, step);
  };
  blur_pass(b, a, true, shader, light, kFirstBlurScale);
  // The later passes add to what their target holds.
  for (int i = 0; i < 2; ++i) {
    blur_pass(a, b, false, shader, light, next_scale());
    blur_pass(b, a, false, shader, light, next_scale());
  }
}

GlrStage glr_shadow_sprites(obj_zovov_controller& self, const GlrLight& light) {
  const GlrState& s = glr_state();
  self.is_clear = 1;
  const int static_count = eng::ds_list_size(s.GLR_SPR_STC_LIST);
  const int dynamic_count = eng::ds_list_size(s.GLR_SPR_DYN_LIST);
  if (!((eng::is_true(s.GLR_SHADOWSPRITE_ENABLED) && static_count > 0) || dynamic_count > 0))
    return GlrStage::Next;
  if (glr_begin_silhouettes(light) == GlrStage::StopFrame) return GlrStage::StopFrame;
  // A static light has its static shadow sprites in its cache already.
  if (!light.is_static) {
    glr_draw_shadow_sprites(self, light, s.GLR_SPR_STC_LIST, static_count);
    eng::d3d_transform_set_identity();
  }
  glr_draw_shadow_sprites(self, light, s.GLR_SPR_DYN_LIST, dynamic_count);
  glr_end_silhouettes();
  if (eng::is_true(self.is_clear)) return GlrStage::Next;
  if (glr_take_blur_surface(self, light) == GlrStage::StopFrame) return GlrStage::StopFrame;
  glr_blur_shadow_sprites(self, light);
  return GlrStage::Next;
}

}  // namespace game
