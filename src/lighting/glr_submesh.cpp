// The outline builders of shadow meshes: boxes, sprites, tiles, point lists, circles, JSON texts
// and paths, each appended to the mesh as a list of x, y pairs.
#include <cmath>
#include <string>
#include <vector>

#include "engine/assets.h"
#include "engine/debug.h"
#include "engine/ds.h"
#include "engine/json.h"
#include "engine/math.h"
#include "engine/motion.h"
#include "engine/tiles.h"
#include "lighting/glr.h"
#include "lighting/glr_mesh_shapes.h"
#include "lighting/glr_records.h"

namespace game {

namespace {

constexpr double kMeshKindTag = 2;

/// Appends one outline of these coordinates to a mesh's outline list (none: -1), which owns it
/// from then on.
void add_outline(eng::DsId outlines, const std::vector<double>& coords) {
  if (outlines < 0) return;
  const eng::DsId outline = eng::ds_list_create();
  for (double c : coords) eng::ds_list_add(outline, c);
  eng::ds_list_add(outlines, outline);
  eng::ds_list_mark_as_list(outlines, eng::ds_list_size(outlines) - 1);
}

void add_box(eng::DsId outlines, double width, double height, double x, double y) {
  add_outline(outlines, {x, y, x + width, y, x + width, y + height, x, y + height});
}

/// The points of a decoded JSON text, moved by (x, y); false unless its "default" member is an
/// array whose every element is an array beginning with two numbers.
bool json_points(eng::DsId doc, double x, double y, std::vector<double>& coords) {
  if (!eng::ds_map_is_list(doc, "default")) return false;
  const auto points = static_cast<eng::DsId>(eng::ds_map_find_value(doc, "default").real());
  const int n = eng::ds_list_size(points);
  for (int i = 0; i < n; ++i) {
    if (!eng::ds_list_is_list(points, i)) return false;
    const auto point = static_cast<eng::DsId>(eng::ds_list_find_value(points, i).real());
    const eng::Value px = eng::ds_list_find_value(point, 0);
    const eng::Value py = eng::ds_list_find_value(point, 1);
    if (!px.is_real() || !py.is_real()) return false;
    coords.push_back(x + px.real());
    coords.push_back(y + py.real());
  }
  return true;
}

}  // namespace

namespace glr_detail {

eng::DsId mesh_outlines(double mesh) {
  if (!is_record(mesh, glr_mesh::kFieldCount, kMeshKindTag)) return -1;
  const eng::Value outlines =
      eng::ds_list_find_value(static_cast<eng::DsId>(mesh), glr_mesh::kSubmeshList);
  return eng::ds_exists(outlines, eng::ds_type_list) ? static_cast<eng::DsId>(outlines.real()) : -1;
}

eng::DsId checked_mesh_outlines(double mesh) {
  checked(mesh, Entity::Mesh);
  return mesh_outlines(mesh);
}

}  // namespace glr_detail

// Each builder checks its mesh first, as every call on a mesh does, and its source after.

void glr_mesh_submesh_add_box(double mesh, double width, double height, double x, double y) {
  add_box(glr_detail::checked_mesh_outlines(mesh), width, height, x, y);
}

void glr_mesh_submesh_add_box_from_sprite(double mesh, eng::AssetIndex sprite, double x, double y) {
  const eng::DsId outlines = glr_detail::checked_mesh_outlines(mesh);
  if (!eng::sprite_exists(sprite)) return;
  add_box(outlines, eng::sprite_get_width(sprite), eng::sprite_get_height(sprite),
          x - eng::sprite_get_xoffset(sprite), y - eng::sprite_get_yoffset(sprite));
}

void glr_mesh_submesh_add_from_tiles(double mesh, double depth, double x, double y) {
  const eng::DsId outlines = glr_detail::checked_mesh_outlines(mesh);
  for (const eng::TileId tile : eng::tile_get_ids_at_depth(depth))
    add_box(outlines, eng::tile_get_width(tile), eng::tile_get_height(tile),
            x + eng::tile_get_x(tile), y + eng::tile_get_y(tile));
}

void glr_mesh_submesh_add_list(double mesh, double list, double x, double y) {
  const eng::DsId outlines = glr_detail::checked_mesh_outlines(mesh);
  if (!eng::ds_exists(list, eng::ds_type_list)) return;
  const auto source = static_cast<eng::DsId>(list);
  const int n = eng::ds_list_size(source);
  std::vector<double> coords;
  for (int i = 0; i + 1 < n; i += 2) {
    coords.push_back(x + eng::ds_list_find_value(source, i).real());
    coords.push_back(y + eng::ds_list_find_value(source, i + 1).real());
  }
  add_outline(outlines, coords);
}

void glr_mesh_submesh_add_circle(double mesh, double radius, double segments, double x, double y) {
  const eng::DsId outlines = glr_detail::checked_mesh_outlines(mesh);
  // Below 0 or at infinity the angle would never reach 0; past the limit the list could not hold
  // the points.
  if (!(segments >= 0 && segments <= kGlrMaxCirclePoints)) {
    eng::show_debug_message("glr_mesh_submesh_add_circle: no circle of " + eng::string(segments) +
                            " segments");
    return;
  }
  // No segments: a step too long for a second point.
  const double step = segments > 0 ? 360 / segments : INFINITY;
  std::vector<double> coords;
  for (double a = 360; eng::real_gt(a, 0); a -= step) {
    coords.push_back(x + eng::lengthdir_x(radius, a));
    coords.push_back(y + eng::lengthdir_y(radius, a));
  }
  add_outline(outlines, coords);
}

void glr_mesh_submesh_add_json(double mesh, std::string_view text, double x, double y) {
  const eng::DsId outlines = glr_detail::checked_mesh_outlines(mesh);
  const eng::DsId doc = eng::json_decode(text);
  if (doc < 0) return;  // the decoder has said why
  std::vector<double> coords;
  const bool points = json_points(doc, x, y, coords);
  // The decoded lists belong to the map and go with it.
  eng::ds_map_destroy(doc);
  if (!points) {
    eng::show_debug_message("glr_mesh_submesh_add_json: the text is not an array of [x, y] points");
    return;
  }
  add_outline(outlines, coords);
}

void glr_mesh_submesh_add_path(double mesh, eng::AssetIndex path, double x, double y) {
  const eng::DsId outlines = glr_detail::checked_mesh_outlines(mesh);
  if (!eng::path_exists(path)) return;
  const double n = eng::path_get_number(path);
  std::vector<double> coords;
  for (double i = 0; i < n; ++i) {
    coords.push_back(x + eng::path_get_point_x(path, i));
    coords.push_back(y + eng::path_get_point_y(path, i));
  }
  add_outline(outlines, coords);
}

}  // namespace game
