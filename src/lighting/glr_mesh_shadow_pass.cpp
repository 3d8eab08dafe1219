// The mesh shadows of a light: every mesh that reaches the light darkens it behind the mesh, on
// the pixels whose depth is not greater than the mesh's. The last stage of a light.
#include <algorithm>
#include <array>
#include <cmath>

#include "engine/ds.h"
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

constexpr double kMeshKindTag = 2;
// A mesh deeper than the light shadows what stands a little deeper than itself too.
constexpr double kDeeperMeshBias = 0.1;

/// Whether the mesh's shadow, under the world, view and projection in force, lies wholly beyond the
/// light's surface. The light stands at the clip origin there and each outline wall sweeps away
/// from it (the offset then moves the light onto its sprite's origin): every point of the shadow
/// lies on a ray from the light past a point of the outline's hull. With the light on its own
/// surface, a ray that has left the surface does not come back onto it, so a mesh wholly beyond
/// the surface casts nothing on it. The outline is taken as the rectangle round it when its volume
/// was built, transformed; four pixels more keep the rounding of the drawing out of the question.
/// False where that is not worked out (no such rectangle, a matrix that is not flat, a light
/// outside its own sprite).
bool shadow_misses_surface(const GlrLight& light, double mesh) {
  const auto& all = glr_state().shadow_outline_bounds;
  const auto found = all.find(field(mesh, glr_mesh::kShadowBuffer));
  if (found == all.end()) return false;
  const std::array<double, 4>& b = found->second;
  const eng::Matrix m =
      eng::matrix_multiply(eng::matrix_multiply(eng::matrix_get(eng::matrix_world),
                                                eng::matrix_get(eng::matrix_view)),
                           eng::matrix_get(eng::matrix_projection));
  if (m[3] != 0 || m[7] != 0 || m[15] != 1) return false;
  const double ox = light.fp.offset_x, oy = light.fp.offset_y;
  if (!(std::abs(ox) <= 1 && std::abs(oy) <= 1)) return false;
  // The rectangle's corners in clip coordinates, and the rectangle round them.
  double x0 = HUGE_VAL, y0 = HUGE_VAL, x1 = -HUGE_VAL, y1 = -HUGE_VAL;
  for (const double u : {b[0], b[2]})
    for (const double v : {b[1], b[3]}) {
      const double x = u * m[0] + v * m[4] + m[12], y = u * m[1] + v * m[5] + m[13];
      x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    }
  const double mx = 8 / std::abs(light.fp.width), my = 8 / std::abs(light.fp.height);
  const bool beyond = x1 < -1 - ox - mx || x0 > 1 - ox + mx || y1 < -1 - oy - my ||
                      y0 > 1 - oy + my;
  return beyond && std::isfinite(x0 + y0 + x1 + y1 + mx + my);
}

void draw_mesh_shadow(obj_zovov_controller& self, const GlrLight& light, double mesh,
                      const GlrMeshShader& shader, double depth_texture) {
  using namespace glr_mesh;
  if (!glr_detail::is_record(mesh, kFieldCount, kMeshKindTag) ||
      !eng::is_true(field(mesh, kActive)) || eng::real_lt(light.layer, field(mesh, kLayer)))
    return;
  if (!glr_reaches_light(light, field(mesh, kX), field(mesh, kY), field(mesh, kScaledRadius)))
    return;
  self.is_clear = 0;
  eng::matrix_set(eng::matrix_world, glr_detail::matrix_field(mesh, kWorldMatrix));
  // A mesh whose outline was never built has no shadow to cast yet.
  if (eng::real_eq(field(mesh, kShadowBuffer), -1) || shadow_misses_surface(light, mesh)) return;
  const double depth = field(mesh, kDepth);
  const double bias = eng::real_lt(light.depth, depth) ? kDeeperMeshBias : 0;
  eng::shader_set(shader.shader);
  eng::shader_set_uniform_f(shader.light_offset, light.fp.offset_x, light.fp.offset_y);
  eng::shader_set_uniform_f(shader.strength,
                            eng::max(light.strength, field(mesh, kShadowStrength)));
  eng::shader_set_uniform_f_array(shader.depth_matrix, light.depth_matrix);
  eng::shader_set_uniform_f(shader.shadow_depth, depth / glr_state().GLR_MAX_DEPTH + bias);
  eng::vertex_submit(field(mesh, kShadowBuffer), eng::pr_trianglelist,
                     static_cast<eng::TextureId>(depth_texture));
  eng::shader_reset();
}

}  // namespace

void glr_draw_mesh_shadows(obj_zovov_controller& self, const GlrLight& light, eng::DsId list,
                           int count, const GlrMeshShader& shader, double depth_texture) {
  for (int j = 0; j < count; ++j) {
    self.j = j;
    draw_mesh_shadow(self, light, eng::ds_list_find_value(list, j).real(), shader, depth_texture);
  }
}

GlrStage glr_mesh_shadows(obj_zovov_controller& self, const GlrLight& light) {
  const GlrState& s = glr_state();
  const int dynamic_count = eng::ds_list_size(s.GLR_MESH_DYN_LIST);
  // Centred on the light, the light's origin put in place by the shader itself.
  glr_set_light_projection(light.x, light.y, light.rotation, light.fp);
  const GlrMeshShader shader{s.GLR_OS_MESH_SHADER, s.GLR_UNIF_LIGHT_OFFSET,
                             s.GLR_UNIF_LIGHT_STRENGTH, s.GLR_UNIF_MESH_MATDEPTH,
                             s.GLR_UNIF_SHADOW_DEPTH};
  glr_draw_mesh_shadows(self, light, s.GLR_MESH_DYN_LIST, dynamic_count, shader, self.dep_texture);
  // A static light has its static meshes' shadows in its cache already.
  if (!light.is_static)
    glr_draw_mesh_shadows(self, light, s.GLR_MESH_STC_LIST, eng::ds_list_size(s.GLR_MESH_STC_LIST),
                          shader, self.dep_texture);

  eng::d3d_transform_set_identity();
  glr_detail::set_field(light.id, glr_light::kClear, self.is_clear);
  eng::surface_reset_target();
  return GlrStage::Next;
}

}  // namespace game
