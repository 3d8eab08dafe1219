// The directional light, the sun: its shadows of the meshes and custom casters, stretched along
// its direction and cut to what lies no deeper than each caster.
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

constexpr double kMeshKind = 2, kCustomCasterKind = 4;
// A custom caster's shadow sprite is stretched by this plus the sun's length: at a length of 0.4
// it keeps its own size.
constexpr double kCustomShadowBase = 0.6;

// One mesh's outline walls with their far ends pushed along the sun; false when it casts nothing:
// off, or with no shadow geometry yet.
bool cast_mesh_shadow(const GlrState& s, double mesh, double depth_texture) {
  using namespace glr_mesh;
  if (!glr_detail::is_record(mesh, kFieldCount, kMeshKind) || !eng::is_true(field(mesh, kActive)))
    return false;
  const double buffer = field(mesh, kShadowBuffer);
  if (eng::real_eq(buffer, -1)) return false;
  eng::matrix_set(eng::matrix_world, glr_detail::matrix_field(mesh, kWorldMatrix));
  eng::shader_set(s.GLR_OS_DIRECTIONAL_SHADER);
  eng::shader_set_uniform_f(s.GLR_UNIF_DIRECTIONAL_DEPTH, field(mesh, kDepth) / s.GLR_MAX_DEPTH);
  // The shader adds the push in clip space, where the surface spans 2: the length counts in half
  // widths and half heights of the area drawn.
  const double length = s.GLR_DIRECTIONAL_LENGTH * field(mesh, kDirectionalLength);
  eng::shader_set_uniform_f(s.GLR_UNIF_DIRECTIONAL,
                            eng::lengthdir_x(length, s.GLR_DIRECTIONAL_ANGLE),
                            eng::lengthdir_y(length, s.GLR_DIRECTIONAL_ANGLE));
  eng::vertex_submit(buffer, eng::pr_trianglelist, static_cast<eng::TextureId>(depth_texture));
  eng::shader_reset();
  return true;
}

// Each active caster's shadow sprite from its place, stretched along its own x axis and turned to
// the sun, tested against the depth texture, where the depth pass drew the casters' own sprites.
void cast_custom_shadows(obj_zovov_controller& self, const GlrState& s) {
  const eng::DsId list = s.GLR_DIR_CUSTOM_LIST;
  const int count = eng::ds_list_size(list);
  if (count == 0) return;
  eng::matrix_set(eng::matrix_world, s.GLR_MATRIX_WORLD_IDENTITY);
  eng::shader_set(s.GLR_OS_DIRECTIONAL_CUSTOM_SHADER);
  eng::texture_set_stage(s.GLR_SAMPLER_DIRECTIONAL_CUSTOM,
                         static_cast<eng::TextureId>(self.dep_texture));
  eng::d3d_set_culling(false);
  const double stretch = kCustomShadowBase + s.GLR_DIRECTIONAL_LENGTH;
  for (int j = 0; j < count; ++j) {
    self.j = j;
    const double caster = eng::ds_list_find_value(list, j).real();
    using namespace glr_custom_caster;
    if (!glr_detail::is_record(caster, kFieldCount, kCustomCasterKind) ||
        !eng::is_true(field(caster, kActive)))
      continue;
    eng::shader_set_uniform_f(s.GLR_UNIF_DIRECTIONAL_CUSTOM_DEPTH,
                              field(caster, kDepth) / s.GLR_MAX_DEPTH);
    eng::draw_sprite_ext(field(caster, kShadowSprite), field(caster, kShadowSubimage),
                         field(caster, kX), field(caster, kY),
                         field(caster, kXScale) * stretch * field(caster, kShadowLength),
                         field(caster, kYScale), s.GLR_DIRECTIONAL_ANGLE, eng::c_black, 1);
  }
  eng::shader_reset();
}

}  // namespace

bool glr_directional_shadows_on() {
  const GlrState& s = glr_state();
  return eng::int64(s.GLR_DIRECTIONAL_ENABLED) > 0 && eng::real_gt(s.GLR_DIRECTIONAL_STRENGTH, 0);
}

bool glr_directional_target(const GlrView& view) {
  GlrState& s = glr_state();
  if (!eng::surface_exists(s.GLR_DIRECTIONAL_SURFACE))
    s.GLR_DIRECTIONAL_SURFACE =
        eng::surface_create(s.GLR_DIRECTIONAL_WIDTH, s.GLR_DIRECTIONAL_HEIGHT);
  if (!eng::surface_exists(s.GLR_DIRECTIONAL_SURFACE)) return false;
  eng::surface_set_target(s.GLR_DIRECTIONAL_SURFACE);
  // The area the depth pass draws, so that a pixel here and on the depth texture are one place.
  eng::d3d_set_projection_ortho(view.left, view.top, s.GLR_WIDTH / s.GLR_ZOOM,
                                s.GLR_HEIGHT / s.GLR_ZOOM, 0);
  eng::draw_clear_alpha(eng::c_black, 0);
  return true;
}

bool glr_directional_mesh_shadows(double depth_texture, double& j) {
  const GlrState& s = glr_state();
  bool drawn = false;
  // Static meshes before dynamic ones, each list in creation order.
  for (eng::DsId list : {s.GLR_MESH_STC_LIST, s.GLR_MESH_DYN_LIST}) {
    const int count = eng::ds_list_size(list);
    for (int i = 0; i < count; ++i) {
      j = i;
      if (cast_mesh_shadow(s, eng::ds_list_find_value(list, i).real(), depth_texture)) drawn = true;
    }
  }
  return drawn;
}

GlrStage glr_directional_pass(obj_zovov_controller& self, const GlrView& view) {
  // While the sun is off the surface keeps its last shadows, and the compositor leaves it out.
  if (!glr_directional_shadows_on()) return GlrStage::Next;
  if (!glr_directional_target(view)) return GlrStage::StopFrame;
  GlrState& s = glr_state();
  s.GLR_DIRECTIONAL_CLEAR = glr_directional_mesh_shadows(self.dep_texture, self.j) ? 0 : 1;
  // Casters leave the clear flag as the meshes set it.
  cast_custom_shadows(self, s);
  eng::d3d_transform_set_identity();
  eng::surface_reset_target();
  return GlrStage::Next;
}

}  // namespace game
