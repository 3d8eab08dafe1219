// A shadow mesh's buffers made from its outlines: every edge a wall the shadow shaders stretch
// away from the light, every inside cut into triangles by clipping ears; and the mesh drawn flat.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <vector>

#include "engine/assets.h"
#include "engine/colour.h"
#include "engine/ds.h"
#include "engine/gfx.h"
#include "engine/math.h"
#include "engine/shaders.h"
#include "lighting/glr.h"
#include "lighting/glr_mesh_shapes.h"
#include "lighting/glr_records.h"
#include "lighting/glr_state.h"

namespace game {

using glr_detail::field;
using glr_detail::set_field;

namespace {

/// One outline's numbers, x and y of each point in turn.
using Coords = std::vector<double>;

std::vector<Coords> read_outlines(eng::DsId outlines) {
  std::vector<Coords> out;
  const int count = eng::ds_list_size(outlines);
  for (int i = 0; i < count; ++i) {
    const auto outline = static_cast<eng::DsId>(eng::ds_list_find_value(outlines, i).real());
    Coords& c = out.emplace_back(eng::ds_list_size(outline));
    for (std::size_t k = 0; k < c.size(); ++k) c[k] = eng::ds_list_find_value(outline, k).real();
  }
  return out;
}

/// The three points of the outline from coordinate j on, each index taken round the outline.
struct Corner {
  double ax, ay, bx, by, cx, cy;
  /// Above 0 where the corner turns clockwise on screen.
  double cross() const { return (bx - ax) * (cy - ay) - (by - ay) * (cx - ax); }
};

Corner corner_at(const Coords& c, std::size_t j) {
  const std::size_t s = c.size();
  return {c[j % s], c[(j + 1) % s], c[(j + 2) % s], c[(j + 3) % s], c[(j + 4) % s], c[(j + 5) % s]};
}

/// +1 when the outline runs clockwise on screen, -1 when it runs the other way, by the sign of
/// its area. (Counting the corners that turn each way instead would take a star begun at a tip,
/// or a shape with many shallow dents, the wrong way round and fill the space outside it.) An
/// outline of no area goes by its first corner, clockwise unless that plainly turns back.
double winding(const Coords& c) {
  const std::size_t s = c.size();
  double area = 0;
  for (std::size_t j = 0; j < s; j += 2)
    area += c[j % s] * c[(j + 3) % s] - c[(j + 2) % s] * c[(j + 1) % s];
  if (eng::real_gt(area, 0)) return 1;
  if (eng::real_lt(area, 0)) return -1;
  return eng::real_lt(corner_at(c, 0).cross(), 0) ? -1 : 1;
}

/// Whether one of the outline's other points lies in the corner's triangle.
bool holds_point(const Coords& c, std::size_t j, const Corner& k) {
  const std::size_t s = c.size();
  std::size_t m = j + 6;
  for (std::size_t i = 0; i < (s - 6) / 2; ++i, m += 2) {
    if (eng::point_in_triangle(c[m % s], c[(m + 1) % s], k.ax, k.ay, k.bx, k.by, k.cx, k.cy))
      return true;
  }
  return false;
}

/// As deleting from an engine list: a position past the end is left alone.
void erase_at(Coords& c, std::size_t pos) {
  if (pos < c.size()) c.erase(c.begin() + static_cast<std::ptrdiff_t>(pos));
}

/// Cuts the outline's inside into triangles, appending each one's corners to `triangles`. Each
/// cut takes a convex corner that holds no other point and removes its middle point; the next try
/// starts from the same point. An outline of fewer than three points has no inside.
void clip_outline(Coords c, Coords& triangles) {
  if (c.size() < 6) return;
  const double turn = winding(c);
  std::size_t j = 0;
  // Corners tried since the last cut. Once every remaining corner has failed in a row, all would
  // fail for ever (straight or repeated points, or a crossing left with no ear): the outline is
  // done with the triangles it gave. Stepping by two visits every corner within c.size() tries.
  std::size_t misses = 0;
  while (c.size() >= 6 && misses < c.size()) {
    const Corner k = corner_at(c, j);
    if (!eng::real_gt(k.cross() * turn, 0) || holds_point(c, j, k)) {
      j += 2;
      ++misses;
      continue;
    }
    triangles.insert(triangles.end(), {k.ax, k.ay, k.bx, k.by, k.cx, k.cy});
    // The middle point's x, then its y, which moved into the same place.
    const std::size_t b = (j + 2) % c.size();
    erase_at(c, b);
    erase_at(c, b);
    misses = 0;
  }
}

/// A new frozen buffer of the vertices `write` puts into it, in `format`, in place of `old`.
template <class Write>
double rebuild_buffer(const eng::Value& old, double format, Write write) {
  eng::vertex_delete_buffer(old);
  const double buf = eng::vertex_create_buffer();
  eng::vertex_begin(buf, format);
  write(buf);
  eng::vertex_end(buf);
  // An empty buffer has nothing to upload; it still draws (nothing) and is deleted as any other.
  if (eng::vertex_get_number(buf) > 0) eng::vertex_freeze(buf);
  return buf;
}

/// The walls of every edge: two triangles from the edge (extrusion 0) to its copy (1), the last
/// point joined to the first.
void write_walls(double buf, const std::vector<Coords>& outlines) {
  for (const Coords& o : outlines) {
    const std::size_t n = o.size();
    for (std::size_t j = 0; j < n; j += 2) {
      const double px = o[j % n], py = o[(j + 1) % n];
      const double qx = o[(j + 2) % n], qy = o[(j + 3) % n];
      eng::vertex_position_3d(buf, px, py, 1);
      eng::vertex_position_3d(buf, qx, qy, 0);
      eng::vertex_position_3d(buf, qx, qy, 1);
      eng::vertex_position_3d(buf, px, py, 0);
      eng::vertex_position_3d(buf, qx, qy, 0);
      eng::vertex_position_3d(buf, px, py, 1);
    }
  }
}

}  // namespace

void glr_mesh_update(double mesh) {
  const eng::DsId list = glr_detail::checked_mesh_outlines(mesh);
  if (list < 0) return;
  const GlrState& s = glr_state();
  const auto record = static_cast<eng::DsId>(mesh);
  const std::vector<Coords> outlines = read_outlines(list);

  double radius = 0, coordinates = 0, points = 0;
  std::array<double, 4> bounds{HUGE_VAL, HUGE_VAL, -HUGE_VAL, -HUGE_VAL};
  for (const Coords& o : outlines) {
    for (std::size_t j = 0; j < o.size(); j += 2) {
      const double x = o[j], y = o[(j + 1) % o.size()];
      radius = eng::max(radius, eng::point_distance(0, 0, x, y));
      bounds = {std::min(bounds[0], x), std::min(bounds[1], y), std::max(bounds[2], x),
                std::max(bounds[3], y)};
    }
    coordinates += static_cast<double>(o.size());
    points += static_cast<double>(o.size()) / 2;
  }
  const eng::Value old_walls = eng::ds_list_find_value(record, glr_mesh::kShadowBuffer);
  if (old_walls.is_real()) glr_state().shadow_outline_bounds.erase(old_walls.real());
  const double walls = rebuild_buffer(old_walls, s.GLR_VERTEX_FORMAT,
                                      [&](double buf) { write_walls(buf, outlines); });
  if (bounds[0] <= bounds[2]) glr_state().shadow_outline_bounds[walls] = bounds;
  set_field(mesh, glr_mesh::kCoordinateCount, coordinates);
  set_field(mesh, glr_mesh::kVertexCount, points);
  set_field(mesh, glr_mesh::kShadowBuffer, walls);
  set_field(mesh, glr_mesh::kRadius, radius);
  set_field(mesh, glr_mesh::kScaledRadius,
            radius * eng::max(field(mesh, glr_mesh::kXScale), field(mesh, glr_mesh::kYScale)));

  Coords triangles;
  for (const Coords& o : outlines) clip_outline(o, triangles);
  const double fill = rebuild_buffer(eng::ds_list_find_value(record, glr_mesh::kFillBuffer),
                                     s.GLR_MODEL_FORMAT, [&](double buf) {
                                       for (std::size_t j = 0; j < triangles.size(); j += 2)
                                         eng::vertex_position(buf, triangles[j], triangles[j + 1]);
                                     });
  set_field(mesh, glr_mesh::kFillBuffer, fill);
  set_field(mesh, glr_mesh::kFillCount, static_cast<double>(triangles.size()) / 3);
}

void glr_mesh_draw(double mesh, double colour, double alpha) {
  if (!glr_detail::checked(mesh, glr_detail::Entity::Mesh)) return;
  const GlrState& s = glr_state();
  eng::matrix_set(eng::matrix_world, glr_detail::matrix_field(mesh, glr_mesh::kWorldMatrix));
  eng::shader_set(eng::asset_get_index("glr_shader_mesh_color"));
  eng::shader_set_uniform_f(s.GLR_UNIF_MESH_COLOR, eng::colour_get_red(colour) / 255.0,
                            eng::colour_get_green(colour) / 255.0,
                            eng::colour_get_blue(colour) / 255.0, alpha);
  const double fill = field(mesh, glr_mesh::kFillBuffer);
  if (!eng::real_eq(fill, -1)) eng::vertex_submit(fill, eng::pr_trianglelist, -1);
  eng::shader_reset();
  eng::d3d_transform_set_identity();
}

}  // namespace game
