// The lighting library's meshes: their records, their places in the registry lists and the depth
// order of the casters.
#include "engine/ds.h"
#include "engine/math.h"
#include "engine/shaders.h"
#include "engine/surfaces.h"
#include "lighting/glr.h"
#include "lighting/glr_records.h"
#include "lighting/glr_state.h"

namespace game {

using glr_detail::Entity;
using glr_detail::field;
using glr_detail::set_field;

namespace {

// The public calls that touch several fields pass through this once and stop when it fails:
// setters then change nothing, and the array getters return zeros.
bool is_mesh(double mesh) {
  return glr_detail::checked(mesh, Entity::Mesh);
}

// Each of these checks the id itself, so the one-field setters and getters below call them without
// is_mesh first.
constexpr auto set_mesh_field = glr_detail::set_checked_field<Entity::Mesh>;
constexpr auto mesh_field = glr_detail::checked_field<Entity::Mesh>;

// Depth position, tilt and depth scale are fixed at 0, 0 and 1, so the mesh is only moved, turned
// and scaled within the plane. The shadow pass relies on a flat matrix to tell whether a mesh lies
// beyond a light's surface.
eng::Value world_matrix(double x, double y, double xscale, double yscale, double rotation) {
  return eng::matrix_to_value(eng::matrix_build(x, y, 0, 0, 0, rotation, xscale, yscale, 1));
}

// The matrix is derived from five fields and the shadow pass places the walls by it alone. A
// setter that changes any of the five must call this after its last write, or the shadow stays at
// the old place.
void rebuild_world_matrix(double mesh) {
  using namespace glr_mesh;
  set_field(mesh, kWorldMatrix,
            world_matrix(field(mesh, kX), field(mesh, kY), field(mesh, kXScale),
                         field(mesh, kYScale), field(mesh, kRotation)));
}

// The larger scale as given, not its size, as for lights.
void rescale_radius(double mesh) {
  using namespace glr_mesh;
  // Radius 10 with scales 2 and 0.5 gives 20. The test of whether a mesh reaches a light reads
  // this value, so it has to follow each change of scale.
  set_field(mesh, kScaledRadius,
            field(mesh, kRadius) * eng::max(field(mesh, kXScale), field(mesh, kYScale)));
}

// The buffers go with the mesh, and its outlines with its record.
void free_mesh(double mesh) {
  const auto record = static_cast<eng::DsId>(mesh);
  const eng::Value walls = eng::ds_list_find_value(record, glr_mesh::kShadowBuffer);
  // The rectangles are keyed by buffer id. One left behind would be taken for the outline of any
  // later buffer given the same id, and could suppress its shadow.
  if (walls.is_real()) glr_state().shadow_outline_bounds.erase(walls.real());
  eng::vertex_delete_buffer(walls);
  eng::vertex_delete_buffer(eng::ds_list_find_value(record, glr_mesh::kFillBuffer));
  // Last, because both buffer ids are read from the record.
  eng::ds_list_destroy(record);
}

}  // namespace

// Returns the id of the record's list, which is the mesh's id from then on, or -1. The mesh casts
// nothing until glr_mesh_update has built its buffers.
eng::DsId glr_mesh_create(double x, double y, double is_static) {
  const GlrState& s = glr_state();
  // Before glr_init there is no list that would ever draw or free it.
  if (!s.initialised) return -1;
  const bool in_static_list = eng::real_eq(is_static, 1);
  // The glr_mesh constants index the values by position, so their order below is the record's
  // layout.
  const eng::DsId mesh = eng::ds_list_create();
  // The outline list is the record's own, and each outline the list's, so destroying the record
  // frees them all.
  eng::ds_list_add(mesh, static_cast<double>(Entity::Mesh), 1, 0, in_static_list ? 1 : 0, -1, -1,
                   eng::ds_list_create(), x, y, 0, 1, 1, 0, 0, 0, 0, 0, 0, 1, 1, 0, -1, -1,
                   world_matrix(x, y, 1, 1, 0), 0);
  // The outline list went in as a plain number; without this mark, destroying the record would
  // leave it allocated.
  eng::ds_list_mark_as_list(mesh, glr_mesh::kSubmeshList);
  eng::ds_list_add(in_static_list ? s.GLR_MESH_STC_LIST : s.GLR_MESH_DYN_LIST, mesh);
  return mesh;
}

void glr_mesh_destroy(double mesh) {
  if (!is_mesh(mesh)) return;
  const GlrState& s = glr_state();
  // Both registry lists, whatever the static field says: the renderer must never meet the id
  // again.
  for (eng::DsId list : {s.GLR_MESH_STC_LIST, s.GLR_MESH_DYN_LIST, s.GLR_MESH_SORTED_LIST})
    glr_detail::list_remove(list, mesh);
  // Only after the lists have let go of the id, since this ends it.
  free_mesh(mesh);
}

void glr_mesh_destroy_all() {
  const GlrState& s = glr_state();
  for (eng::DsId list : {s.GLR_MESH_STC_LIST, s.GLR_MESH_DYN_LIST})
    glr_detail::destroy_records(list, glr_mesh::kFieldCount, static_cast<double>(Entity::Mesh),
                                free_mesh);
  // The custom directional casters leave the sorted list too.
  if (eng::ds_exists(s.GLR_MESH_SORTED_LIST, eng::ds_type_list))
    eng::ds_list_clear(s.GLR_MESH_SORTED_LIST);
  // The id stays: the renderer makes the surface anew when it finds it gone.
  if (eng::surface_exists(s.GLR_DEPTH_SURFACE)) eng::surface_free(s.GLR_DEPTH_SURFACE);
}

void glr_mesh_set_depth(double mesh, double depth) {
  if (!is_mesh(mesh)) return;
  // 12.7 is kept as 12 and -3 as 0. The upper bound keeps the depth, divided by the maximum for
  // the shader, from passing 1.
  const double d = eng::clamp(eng::floor(depth), 0, glr_state().GLR_MAX_DEPTH);
  set_field(mesh, glr_mesh::kDepth, d);
  const eng::DsId sorted = glr_state().GLR_MESH_SORTED_LIST;
  // Taken out first, so a mesh whose depth is set repeatedly has one entry at its new place. At
  // depth 0 it stays out.
  glr_detail::list_remove(sorted, mesh);
  if (eng::real_gt(d, 0) && eng::ds_exists(sorted, eng::ds_type_list))
    glr_detail::insert_by_depth(sorted, mesh, d);
}

void glr_mesh_set_active(double mesh, double active) {
  set_mesh_field(mesh, glr_mesh::kActive, active);
}

void glr_mesh_set_layer(double mesh, double layer) {
  set_mesh_field(mesh, glr_mesh::kLayer, layer);
}

// The shadow pass uses the greater of this and the light's own strength, so 0 leaves the light's
// in force.
void glr_mesh_set_shadow_strength(double mesh, double strength) {
  set_mesh_field(mesh, glr_mesh::kShadowStrength, eng::clamp(strength, 0, 1));
}

void glr_mesh_set_directional_shadow_length(double mesh, double length) {
  set_mesh_field(mesh, glr_mesh::kDirectionalLength, length);
}

void glr_mesh_set_height(double mesh, double height) {
  set_mesh_field(mesh, glr_mesh::kHeight, height);
}

void glr_mesh_set_depth_mask(double mesh, eng::AssetIndex sprite, double subimage) {
  if (!is_mesh(mesh)) return;
  set_field(mesh, glr_mesh::kDepthMask, sprite);
  set_field(mesh, glr_mesh::kDepthMaskSubimage, subimage);
}

// The radius does not depend on position, so only the matrix is rebuilt. A static light keeps a
// static mesh's old shadow until it is refreshed.
void glr_mesh_set_position(double mesh, double x, double y) {
  if (!is_mesh(mesh)) return;
  set_field(mesh, glr_mesh::kX, x);
  set_field(mesh, glr_mesh::kY, y);
  rebuild_world_matrix(mesh);
}

void glr_mesh_set_rotation(double mesh, double rotation) {
  if (!is_mesh(mesh)) return;
  set_field(mesh, glr_mesh::kRotation, rotation);
  rebuild_world_matrix(mesh);
}

void glr_mesh_set_scaling(double mesh, double xscale, double yscale) {
  if (!is_mesh(mesh)) return;
  set_field(mesh, glr_mesh::kXScale, xscale);
  set_field(mesh, glr_mesh::kYScale, yscale);
  rebuild_world_matrix(mesh);
  rescale_radius(mesh);
}

// Same result as the three separate setters, with one rebuild of the matrix.
void glr_mesh_set_transform(double mesh, double x, double y, double xscale, double yscale,
                            double rotation) {
  using namespace glr_mesh;
  if (!is_mesh(mesh)) return;
  set_field(mesh, kX, x);
  set_field(mesh, kY, y);
  set_field(mesh, kXScale, xscale);
  set_field(mesh, kYScale, yscale);
  set_field(mesh, kRotation, rotation);
  rebuild_world_matrix(mesh);
  rescale_radius(mesh);
}

std::array<double, 2> glr_mesh_get_position(double mesh) {
  if (!is_mesh(mesh)) return {};
  return {field(mesh, glr_mesh::kX), field(mesh, glr_mesh::kY)};
}

double glr_mesh_get_rotation(double mesh) {
  return mesh_field(mesh, glr_mesh::kRotation);
}

std::array<double, 2> glr_mesh_get_scaling(double mesh) {
  if (!is_mesh(mesh)) return {};
  return {field(mesh, glr_mesh::kXScale), field(mesh, glr_mesh::kYScale)};
}

std::array<double, 5> glr_mesh_get_transform(double mesh) {
  using namespace glr_mesh;
  if (!is_mesh(mesh)) return {};
  return {field(mesh, kX), field(mesh, kY), field(mesh, kXScale), field(mesh, kYScale),
          field(mesh, kRotation)};
}

// The radius before scaling; the scaled one is a field of its own.
double glr_mesh_get_bcircle(double mesh) {
  return mesh_field(mesh, glr_mesh::kRadius);
}

// As of the last glr_mesh_update; outlines added since are not counted.
double glr_mesh_get_vertex_count(double mesh) {
  return mesh_field(mesh, glr_mesh::kVertexCount);
}

}  // namespace game
