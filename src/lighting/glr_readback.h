// Reading the lighting back: how bright the light map is at a spot, and how many outline points
// the shadow meshes hold.
#pragma once

namespace game {

/// Copies the light map into the illumination buffer, for glr_get_illumination; call it once
/// after the light map of a frame was drawn. Returns 0. Without a light map the buffer keeps its
/// last copy.
double glr_get_illumination_update();

/// The light at (x, y) of the rendered area (room pixels from its top-left corner; a room
/// position less the view's corner) in the last copy: the brightest channel of the light-map
/// pixel there, 0 (dark) to 1. A spot whose pixel lies outside the buffer gives 0; one beyond the
/// right edge reads the next row's first pixels. 0 before the first copy after a change of size,
/// quality or view.
double glr_get_illumination(double x, double y);

/// The outline points of every static and dynamic mesh, active or not.
double glr_get_vertex_count();

}  // namespace game
