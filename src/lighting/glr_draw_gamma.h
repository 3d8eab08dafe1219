// The lighting library's gamma compositor: a light map whose colour multiplies the scene and whose
// alpha, which the lights build up, brightens it beyond its own colours, laid into a surface that
// holds the image of the view.
#pragma once

namespace game {

/// Builds this frame's light map from what the render pass left and composites it into `surface`,
/// which shows the view over its whole size: each of its pixels becomes its own colour times the
/// light map's colour times (1 + 4 x the light map's alpha), opaque; the ambient occlusion follows
/// while occlusion is on. Draws only into surfaces, so the frame's target and projection play no
/// part, and leaves no target, shader or world transform set and normal blending. Stops early,
/// keeping what was drawn, when a surface it needs cannot be made; a surface that does not exist
/// is refused with a debug message, and before glr_init nothing is done. Returns 0.
double glr_draw_gamma(double surface);

}  // namespace game
