// The lighting library's meshes: their records and the depth order of the casters.
#include "engine/ds.h"
#include "engine/math.h"
#include "engine/shaders.h"
#include "lighting/glr.h"
#include "lighting/glr_records.h"
#include "lighting/glr_state.h"

namespace game {

using glr_detail::field;
using glr_detail::set_field;

namespace {

constexpr double kMeshKindTag = 2;

bool is_mesh(double id) {
  return glr_detail::is_record(id, glr_mesh::kFieldCount, kMeshKindTag);
}

void destroy_meshes(eng::DsId list) {
  if (!eng::ds_exists(list, eng::ds_type_list)) return;
  const int n = eng::ds_list_size(list);
  for (int i = 0; i < n; ++i) {
    const double mesh = eng::ds_list_find_value(list, i).real();
    if (!is_mesh(mesh)) continue;
    const auto record = static_cast<eng::DsId>(mesh);
    eng::vertex_delete_buffer(eng::ds_list_find_value(record, glr_mesh::kShadowBuffer));
    eng::vertex_delete_buffer(eng::ds_list_find_value(record, glr_mesh::kFillBuffer));
    eng::ds_list_destroy(static_cast<eng::DsId>(mesh));
  }
  eng::ds_list_clear(list);
}

}  // namespace

eng::DsId glr_mesh_create(double x, double y, double is_static) {
  const GlrState& s = glr_state();
  // Before glr_init there is no list that would ever draw or free it.
  if (!s.initialised) return -1;
  const eng::DsId mesh = eng::ds_list_create();
  // The outline list is the record's own, so destroying the record frees it and its outlines.
  eng::ds_list_add(mesh, kMeshKindTag, 1, 0, 0, -1, -1, eng::ds_list_create(), x, y, 0, 1, 1, 0, 0,
                   0, 0, 0, 0, 1, 1, 0, -1, -1,
                   eng::matrix_to_value(eng::matrix_build(x, y, 0, 0, 0, 0, 1, 1, 1)));
  eng::ds_list_mark_as_list(mesh, glr_mesh::kSubmeshList);
  eng::ds_list_add(eng::real_eq(is_static, 1) ? s.GLR_MESH_STC_LIST : s.GLR_MESH_DYN_LIST, mesh);
  return mesh;
}

void glr_mesh_set_depth(double mesh, double depth) {
  if (!is_mesh(mesh)) return;
  const GlrState& s = glr_state();
  const double d = eng::clamp(eng::floor(depth), 0, s.GLR_MAX_DEPTH);
  set_field(mesh, glr_mesh::kDepth, d);
  const eng::DsId sorted = s.GLR_MESH_SORTED_LIST;
  if (!eng::ds_exists(sorted, eng::ds_type_list)) return;
  glr_detail::list_remove(sorted, mesh);
  if (!eng::real_gt(d, 0)) return;
  const int n = eng::ds_list_size(sorted);
  for (int i = 0; i < n; ++i) {
    const double caster = eng::ds_list_find_value(sorted, i).real();
    if (!eng::real_gt(field(caster, glr_mesh::kDepth), d)) {
      eng::ds_list_insert(sorted, i, mesh);
      return;
    }
  }
  eng::ds_list_add(sorted, mesh);
}

void glr_mesh_destroy_all() {
  const GlrState& s = glr_state();
  destroy_meshes(s.GLR_MESH_STC_LIST);
  destroy_meshes(s.GLR_MESH_DYN_LIST);
  eng::ds_list_clear(s.GLR_MESH_SORTED_LIST);
}

}  // namespace game
