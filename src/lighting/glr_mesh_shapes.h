// A shadow mesh's shape: the outlines the builders add to it, and the buffers glr_mesh_update
// makes of them. A mesh is built in three steps: glr_mesh_create, any number of builder calls,
// glr_mesh_update; an outline added later counts from the next update on.
#pragma once

#include <string_view>

#include "engine/ids.h"

namespace game {

// ---- outlines ----------------------------------------------------------------------------------
// Each builder appends closed outlines to the mesh, in the mesh's own space (before its rotation
// and scale), x and y moving them within it. Points are kept as given: duplicates, straight runs
// and crossings included. An id that names no mesh, or a source that does not exist, adds nothing.

/// The rectangle from (x, y) to (x + width, y + height), from its first corner right, down, left.
void glr_mesh_submesh_add_box(double mesh, double width, double height, double x, double y);
/// The sprite's image rectangle as drawn unscaled with its origin at (x, y).
void glr_mesh_submesh_add_box_from_sprite(double mesh, eng::AssetIndex sprite, double x, double y);
/// One box per tile of the layer at that depth, in the layer's order, each the tile's size at
/// its place moved by (x, y).
void glr_mesh_submesh_add_from_tiles(double mesh, double depth, double x, double y);
/// The x, y pairs of an engine list, moved by (x, y); an odd last number has no pair and is left
/// out.
void glr_mesh_submesh_add_list(double mesh, double list, double x, double y);
/// Points round (x, y) at angles 360, 360 - s, 360 - 2s ... while above 0, s = 360 / segments:
/// clockwise on screen from (x + radius, y). A segment count of 0 gives the one point at 360; a
/// negative or infinite one, or one of more than kGlrMaxCirclePoints, adds nothing.
void glr_mesh_submesh_add_circle(double mesh, double radius, double segments, double x, double y);
/// The points of a JSON array of [x, y] number pairs (or of an object whose "default" member is
/// one), moved by (x, y). Text that is not such an array adds nothing, with a debug line.
void glr_mesh_submesh_add_json(double mesh, std::string_view text, double x, double y);
/// The path's points joined straight and closed, whatever its own kind and closure, moved by
/// (x, y).
void glr_mesh_submesh_add_path(double mesh, eng::AssetIndex path, double x, double y);

/// The most points a circle gets: the engine's largest list, two numbers a point.
inline constexpr double kGlrMaxCirclePoints = 1 << 23;

// ---- buffers -----------------------------------------------------------------------------------

/// Rebuilds the mesh's shadow buffer (each outline edge a wall of two triangles whose far points
/// the shadow shaders push away from the light), its fill buffer (the outlines' insides cut into
/// triangles), its bounding radii and its counts, from every outline it holds. Calling it twice
/// gives the same result. An id that names no mesh does nothing.
void glr_mesh_update(double mesh);
/// Draws the mesh's filled outlines in one colour (the engine's colour value) at alpha 0 .. 1,
/// placed by the mesh's matrix under the view and projection in force; leaves no shader and the
/// identity world matrix. A mesh never updated draws nothing; an id that names no mesh does
/// nothing.
void glr_mesh_draw(double mesh, double colour, double alpha);

// For the library's files.
namespace glr_detail {
/// The mesh's outline list, -1 when `mesh` names no mesh that has one.
eng::DsId mesh_outlines(double mesh);
/// The same, after the check every call on a mesh makes first (a box in debug mode when `mesh`
/// names no mesh).
eng::DsId checked_mesh_outlines(double mesh);
}  // namespace glr_detail

}  // namespace game
