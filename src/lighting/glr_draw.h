// The lighting library's compositor: once per frame, in the Draw event, it builds the light map
// from what the render pass left and multiplies it over the part of the room the view shows.
#pragma once

namespace game {

/// Builds the light map in GLR_MAIN_SURFACE (the ambient colour, the directional shadows, the
/// receiver mask, the shadow areas, every light's image and the simple lights), adds the
/// occluders' silhouettes to the depth surface, multiplies the map over the current target
/// (plain, blurred or smoothed) and darkens the scene around the depth surface's shapes. Call it
/// in a draw event after glr_render, with the frame's target and the view's projection current;
/// it takes the view's corner itself, so `x` and `y` are not used. A shader, blend mode or world
/// transform left set before the call ends there. A surface that cannot be made ends the call with
/// nothing composited. However it ends, the frame's target, normal blending, no shader and the
/// identity world are current afterwards. Before glr_init it does nothing. Returns 0.
double glr_draw(double x, double y);

}  // namespace game
