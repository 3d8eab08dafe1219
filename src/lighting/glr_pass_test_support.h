// Casters and sprites for the lighting passes' pixel tests: meshes with the geometry their
// outline would give them, and plain sprites made from surfaces.
#pragma once

#include <array>
#include <utility>

#include "engine/colour.h"
#include "engine/ds.h"
#include "engine/gfx.h"
#include "engine/math.h"
#include "engine/shaders.h"
#include "engine/surfaces.h"
#include "lighting/glr.h"
#include "lighting/glr_state.h"

namespace game::test {

/// A mesh at (x, y) whose outline is the w x h rectangle with its corner at (x0, y0) of the mesh,
/// listed clockwise on screen, given the buffers the mesh builder makes of it: the filled outline
/// in GLR_MODEL_FORMAT, and per edge P to Q the wall (P, 1), (Q, 0), (Q, 1), (P, 0), (Q, 0),
/// (P, 1) in GLR_VERTEX_FORMAT. Its scaled radius reaches its farthest corner.
inline double box_mesh(double x, double y, double x0, double y0, double w, double h, double depth,
                       double is_static = 0) {
  const GlrState& s = glr_state();
  const double mesh = glr_mesh_create(x, y, is_static);
  const std::array<std::pair<double, double>, 4> corners{
      {{x0, y0}, {x0 + w, y0}, {x0 + w, y0 + h}, {x0, y0 + h}}};
  const double fill = eng::vertex_create_buffer();
  eng::vertex_begin(fill, s.GLR_MODEL_FORMAT);
  for (int i : {0, 1, 2, 0, 2, 3}) eng::vertex_position(fill, corners[i].first, corners[i].second);
  eng::vertex_end(fill);
  const double walls = eng::vertex_create_buffer();
  eng::vertex_begin(walls, s.GLR_VERTEX_FORMAT);
  double radius = 0;
  for (int i = 0; i < 4; ++i) {
    const auto [px, py] = corners[i];
    const auto [qx, qy] = corners[(i + 1) % 4];
    for (auto [vx, vy, z] : {std::array{px, py, 1.0},
                             {qx, qy, 0.0},
                             {qx, qy, 1.0},
                             {px, py, 0.0},
                             {qx, qy, 0.0},
                             {px, py, 1.0}})
      eng::vertex_position_3d(walls, vx, vy, z);
    radius = eng::max(radius, eng::point_distance(0, 0, px, py));
  }
  eng::vertex_end(walls);
  const auto record = static_cast<eng::DsId>(mesh);
  eng::ds_list_replace(record, glr_mesh::kShadowBuffer, walls);
  eng::ds_list_replace(record, glr_mesh::kFillBuffer, fill);
  eng::ds_list_replace(record, glr_mesh::kScaledRadius, radius);
  glr_mesh_set_depth(mesh, depth);
  return mesh;
}

/// A w x h sprite of one opaque colour with its origin at (xorigin, yorigin).
inline eng::AssetIndex solid_sprite(double w, double h, double colour, double xorigin = 0,
                                    double yorigin = 0) {
  const double surf = eng::surface_create(w, h);
  eng::surface_set_target(surf);
  eng::draw_clear_alpha(colour, 1);
  eng::surface_reset_target();
  const eng::AssetIndex sprite =
      eng::sprite_create_from_surface(surf, 0, 0, w, h, false, false, xorigin, yorigin);
  eng::surface_free(surf);
  return sprite;
}

}  // namespace game::test
