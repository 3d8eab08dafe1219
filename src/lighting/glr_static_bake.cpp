// The static bake: a static light's image with the shadows of everything that does not move,
// drawn once into its cached surface and reused by every later frame.
#include "engine/colour.h"
#include "engine/ds.h"
#include "engine/gfx.h"
#include "engine/math.h"
#include "engine/shaders.h"
#include "engine/surfaces.h"
#include "lighting/glr.h"
#include "lighting/glr_passes.h"
#include "lighting/glr_records.h"
#include "lighting/glr_state.h"

namespace game {

using glr_detail::field;

namespace {

// The static shadow sprites that reach the light, as silhouettes blurred into the second
// shadow-sprite surface.
GlrStage bake_shadow_sprites(obj_zovov_controller& self, const GlrLight& light) {
  const GlrState& s = glr_state();
  if (glr_begin_silhouettes(light) == GlrStage::StopFrame) return GlrStage::StopFrame;
  glr_draw_shadow_sprites(self, light, s.GLR_SPR_STC_LIST, eng::ds_list_size(s.GLR_SPR_STC_LIST));
  glr_end_silhouettes();
  if (glr_take_blur_surface(self, light) == GlrStage::StopFrame) return GlrStage::StopFrame;
  if (!eng::is_true(self.is_clear)) glr_blur_shadow_sprites(self, light);
  return GlrStage::Next;
}

// The casters' depth colours in the light's own frame, in the shadow-sprite surface, for the
// static meshes' shadows to be tested against.
GlrStage draw_local_depth_map(obj_zovov_controller& self, const GlrLight& light) {
  const GlrState& s = glr_state();
  self.static_dep_texture = -1;
  if (eng::ds_list_size(s.GLR_MESH_SORTED_LIST) == 0) return GlrStage::Next;
  // With shadow sprites off nothing has made sure of the surface yet.
  const double map = glr_light_work_surface(light, glr_light::kShadowSpriteSurface);
  if (map < 0) return GlrStage::StopFrame;
  eng::surface_set_target(map);
  eng::draw_clear_alpha(eng::c_black, 0);
  // A room point moves by the light's place, turns against its rotation and lands on the scaled
  // origin inside the footprint, which fills the surface.
  eng::d3d_set_projection_ortho(0, 0, light.fp.scaled_width, light.fp.scaled_height, 0);
  self.view = eng::matrix_get(eng::matrix_view);
  self.tr = eng::matrix_multiply(eng::matrix_build(-light.x, -light.y, 0, 0, 0, 0, 1, 1, 1),
                                 eng::matrix_build(light.fp.scaled_xorigin, light.fp.scaled_yorigin,
                                                   0, 0, 0, -light.rotation, 1, 1, 1));
  eng::matrix_set(eng::matrix_view, eng::matrix_multiply(self.tr, self.view));
  glr_draw_depth_map(self, light.x, light.y, light.radius - light.tolerance, self.n);
  eng::d3d_transform_set_identity();
  eng::shader_reset();
  eng::surface_reset_target();
  self.static_dep_texture = eng::surface_get_texture(map);
  return GlrStage::Next;
}

// The cached image: the light, its blurred static shadow sprites and its static meshes' shadows.
void draw_static_surface(obj_zovov_controller& self, const GlrLight& light, double surface) {
  const GlrState& s = glr_state();
  eng::surface_set_target(surface);
  glr_draw_light_image(light);
  glr_draw_soft_shadows(self, light);
  glr_set_light_projection(light.x, light.y, light.rotation, light.fp);
  // Each shadow keeps (1 - its alpha) of the light under it.
  eng::draw_set_blend_mode_ext(eng::bm_one, eng::bm_inv_src_alpha);
  eng::texture_set_repeat(false);
  const GlrMeshShader shader{s.GLR_OS_MESH_SHADER_STATIC, s.GLR_UNIF_LIGHT_OFFSET_STATIC,
                             s.GLR_UNIF_LIGHT_STRENGTH_STATIC, -1, s.GLR_UNIF_SHADOW_DEPTH_STATIC};
  glr_draw_mesh_shadows(self, light, s.GLR_MESH_STC_LIST, eng::ds_list_size(s.GLR_MESH_STC_LIST),
                        shader, self.static_dep_texture);
  eng::d3d_transform_set_identity();
  eng::texture_set_repeat(true);
  eng::draw_set_blend_mode(eng::bm_normal);
  eng::surface_reset_target();
}

}  // namespace

GlrStage glr_static_bake(obj_zovov_controller& self, const GlrLight& light) {
  using namespace glr_light;
  const auto record = static_cast<eng::DsId>(light.id);
  if (!light.is_static || eng::surface_exists(eng::ds_list_find_value(record, kStaticSurface)))
    return GlrStage::Next;
  // The light surface is redrawn from the new cache.
  glr_detail::set_field(light.id, kClear, 0);
  // A failed creation keeps the old value, so the next frame tries again.
  const double surface = eng::surface_create(light.fp.width, light.fp.height);
  if (!eng::surface_exists(surface)) return GlrStage::StopFrame;
  glr_detail::set_field(light.id, kStaticSurface, surface);
  self.is_clear = 1;

  if ((eng::is_true(glr_state().GLR_SHADOWSPRITE_ENABLED) &&
       bake_shadow_sprites(self, light) == GlrStage::StopFrame) ||
      draw_local_depth_map(self, light) == GlrStage::StopFrame) {
    // A cache left half made would pass for baked in every later frame.
    eng::surface_free(surface);
    glr_detail::set_field(light.id, kStaticSurface, -1);
    return GlrStage::StopFrame;
  }
  draw_static_surface(self, light, surface);
  return GlrStage::Next;
}

}  // namespace game
