// The depth pass: the casters' depth colours, against which the shadow shaders test each pixel.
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
#include "lighting/glr_state.h"

namespace game {

using glr_detail::field;

namespace {

constexpr double kMeshKind = 2, kCustomCasterKind = 4;

/// With the background off, only receivers take shadows: they are drawn at depth 0 (black). A
/// receiver is skipped only when it lies farther from (cx, cy) than it can reach, plus `extra`.
void draw_receivers(obj_zovov_controller& self, const GlrState& s, double cx, double cy,
                    double extra) {
  const eng::DsId list = s.GLR_RECEIVER_LIST;
  if (!eng::ds_exists(list, eng::ds_type_list)) return;
  const int count = eng::ds_list_size(list);
  for (int j = 0; j < count; ++j) {
    self.j = j;
    const double rc = eng::ds_list_find_value(list, j).real();
    self.rc = rc;
    using namespace glr_receiver;
    if (!glr_detail::is_record(rc, kFieldCount, -1) || !eng::is_true(field(rc, kActive))) continue;
    const double x = field(rc, kX), y = field(rc, kY);
    const double xs = field(rc, kXScale), ys = field(rc, kYScale);
    const double reach = field(rc, kRadius) * eng::max(eng::abs(xs), eng::abs(ys)) + extra;
    if (eng::real_gt(eng::point_distance(x, y, cx, cy), reach)) continue;
    eng::draw_sprite_ext(field(rc, kSprite), field(rc, kSubimage), x, y, xs, ys,
                         field(rc, kRotation), eng::c_black, 1);
  }
}

/// A mesh in its depth colour: its filled outline, or its depth-mask sprite where it has one.
void draw_mesh(const GlrState& s, double mesh, eng::AssetIndex mesh_shader,
               eng::AssetIndex sprite_shader) {
  using namespace glr_mesh;
  const double depth = field(mesh, kDepth);
  eng::matrix_set(eng::matrix_world, glr_detail::matrix_field(mesh, kWorldMatrix));
  if (eng::real_eq(field(mesh, kDepthMask), -1)) {
    // A mesh given a depth before its outline was built has nothing to draw yet.
    if (eng::real_eq(field(mesh, kFillBuffer), -1)) return;
    eng::shader_set(mesh_shader);
    eng::shader_set_uniform_f(s.GLR_UNIF_MESH_COLOR, eng::colour_get_red(depth) / 255.0,
                              eng::colour_get_green(depth) / 255.0,
                              eng::colour_get_blue(depth) / 255.0, 1);
    eng::vertex_submit(field(mesh, kFillBuffer), eng::pr_trianglelist, -1);
  } else {
    eng::shader_set(sprite_shader);
    eng::draw_sprite_ext(field(mesh, kDepthMask), field(mesh, kDepthMaskSubimage), 0, 0, 1, 1, 0,
                         depth, 1);
  }
  eng::shader_reset();
}

void draw_custom_caster(const GlrState& s, double caster, eng::AssetIndex sprite_shader) {
  using namespace glr_custom_caster;
  eng::matrix_set(eng::matrix_world, s.GLR_MATRIX_WORLD_IDENTITY);
  eng::shader_set(sprite_shader);
  eng::draw_sprite_ext(field(caster, kSprite), field(caster, kSubimage), field(caster, kX),
                       field(caster, kY), field(caster, kXScale), field(caster, kYScale),
                       field(caster, kRotation), field(caster, kDepth), 1);
  eng::shader_reset();
}

}  // namespace

bool glr_depth_pass(obj_zovov_controller& self, const GlrView& view) {
  GlrState& s = glr_state();
  self.dep_texture = -1;
  const eng::DsId sorted = s.GLR_MESH_SORTED_LIST;
  if (!eng::ds_exists(sorted, eng::ds_type_list) || eng::ds_list_size(sorted) == 0) return true;
  if (!eng::surface_exists(s.GLR_DEPTH_SURFACE))
    s.GLR_DEPTH_SURFACE = eng::surface_create(s.GLR_MAIN_SURFACE_WIDTH, s.GLR_MAIN_SURFACE_HEIGHT);
  if (!eng::surface_exists(s.GLR_DEPTH_SURFACE)) return false;

  eng::surface_set_target(s.GLR_DEPTH_SURFACE);
  eng::d3d_set_projection_ortho(view.left, view.top, s.GLR_WIDTH / s.GLR_ZOOM,
                                s.GLR_HEIGHT / s.GLR_ZOOM, 0);
  double caster = 0;
  glr_draw_depth_map(self, view.left + view.width / 2, view.top + view.height / 2, view.larger_side,
                     caster);
  eng::matrix_set(eng::matrix_world, s.GLR_MATRIX_WORLD_IDENTITY);
  eng::surface_reset_target();
  self.dep_texture = static_cast<double>(eng::surface_get_texture(s.GLR_DEPTH_SURFACE));
  return true;
}

void glr_draw_depth_map(obj_zovov_controller& self, double cx, double cy, double receiver_reach,
                        double& caster) {
  const GlrState& s = glr_state();
  if (eng::is_true(s.GLR_BACKGROUND_RECEIVE_SHADOWS)) {
    eng::draw_clear_alpha(eng::c_black, 0);
  } else {
    eng::draw_clear_alpha(eng::c_white, 0);
    draw_receivers(self, s, cx, cy, receiver_reach);
  }

  // From the smallest depth to the greatest, so that the greatest ends on top where casters meet.
  const eng::DsId sorted = s.GLR_MESH_SORTED_LIST;
  const eng::AssetIndex mesh_shader = eng::asset_get_index("glr_shader_mesh_color");
  const eng::AssetIndex sprite_shader = eng::asset_get_index("glr_shader_sprite_color");
  for (caster = eng::ds_list_size(sorted) - 1; caster >= 0; --caster) {
    const double entry = eng::ds_list_find_value(sorted, caster).real();
    if (!eng::ds_exists(entry, eng::ds_type_list) || !eng::is_true(field(entry, 1))) continue;
    const double kind = field(entry, 0);
    if (eng::real_eq(kind, kMeshKind))
      draw_mesh(s, entry, mesh_shader, sprite_shader);
    else if (eng::real_eq(kind, kCustomCasterKind))
      draw_custom_caster(s, entry, sprite_shader);
  }
}

}  // namespace game
