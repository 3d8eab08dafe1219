// A light's footprint: the room area its scaled sprite covers around it, and the projection and
// matrix that put what the passes draw in that area onto the light's own surfaces, where the
// compositor expects it. Shared by the light stages of the render passes.
#pragma once

#include "engine/ids.h"
#include "engine/shaders.h"

namespace game {

struct GlrLightFootprint {
  double width = 0, height = 0;     ///< the sprite's unscaled size: the size of every light surface
  double xorigin = 0, yorigin = 0;  ///< the sprite's origin, unscaled
  double scaled_width = 0, scaled_height = 0;     ///< the footprint in room pixels
  double scaled_xorigin = 0, scaled_yorigin = 0;  ///< the origin at the light's scales
  /// The light offset: the origin's place on the light's surfaces in clip coordinates.
  double offset_x = 0, offset_y = 0;
  /// The light clip matrix: applied after a light surface's own projection, under the light
  /// projection, it lays the footprint exactly over the surface.
  eng::Matrix clip_matrix = eng::matrix_build_identity();
};

/// The footprint of a light of the sprite at the scales. The sprite and both scales must have a
/// size: the passes skip lights that have none before they ask.
GlrLightFootprint glr_light_footprint(eng::AssetIndex sprite, double xscale, double yscale);

/// The light projection on the current target: the footprint centred on the light at (x, y),
/// turned against its rotation (degrees). Meshes complete it with the light offset in their
/// shader; sprites by replacing the projection with the target's own times the clip matrix.
void glr_set_light_projection(double x, double y, double rotation, const GlrLightFootprint& fp);

}  // namespace game
