// The stages of building the light map that both compositors run alike: the shadow areas, the
// lights' images, the simple lights and the occluders' silhouettes. Each compositor (the plain one
// and the gamma one) sets the target, projection, shader and blending around them; for the
// library's files.
#pragma once

#include "lighting/glr_passes.h"

namespace game {

/// Makes the surface again at that size when the engine lost it, keeping the new id; false when
/// it still does not exist, which stops the frame.
bool glr_surface_ready(double& surface, double width, double height);

/// Sets the projection of the current target to the light map's area from (0, 0), `width` by
/// `height` units, unturned.
void glr_light_map_projection(double width, double height);

/// Draws the first n (the count now) shadow areas of GLR_SHADOWAREA_LIST that are on into the
/// current target, each its rectangle in the ambient colour times its illumination times
/// (1 - GLR_DIRECTIONAL_STRENGTH), opaque, placed from the view's corner. Leaves no shader and the
/// world transform the identity.
void glr_light_map_shadow_areas(const GlrView& view);

/// Which of the lights a call draws: every one, only the static ones, or all but those.
enum class GlrLights { kAll, kStatic, kNotStatic };

/// Adds into the current target every light of GLR_LIGHT_LIST of the kind `which` that is on, not
/// culled and of a sprite that exists: its image (lightSurface, made again at its sprite's size when lost) laid
/// over its footprint by its world matrix, from the view's corner, with the current shader and
/// blending. With `intensity_uniform` other than -1, that uniform of the current shader takes each
/// light's intensity before its draw. False when a lost image cannot be made again: the frame
/// stops. Leaves the world transform the identity either way.
bool glr_light_map_lights(const GlrView& view, double intensity_uniform,
                          GlrLights which = GlrLights::kAll);

/// How the two compositors differ over simple lights.
struct GlrSimpleLightDraw {
  bool skip_unscaled = true;  ///< a simple light of xscale or yscale 0 is not drawn at all
  /// -1, or the current shader's uniform that takes each simple light's intensity.
  double intensity_uniform = -1;
};

/// Draws into the current target every simple light of GLR_LIGHT_LIST_SIMPLE that is on and
/// reaches the view (its radius times its larger scale, from the view's rectangle; just reaching
/// counts): its sprite at its place from the view's corner, with its scale, rotation, colour and
/// alpha, through the current shader and blending.
void glr_light_map_simple_lights(const GlrView& view, const GlrSimpleLightDraw& how);

/// Adds the occluders' silhouettes to GLR_DEPTH_SURFACE (made when missing; it is not cleared):
/// those of GLR_OCCLUSION_LIST that are on and come nearer the view than their scaled radius, and
/// the own sprite of every live instance of GLR_OCCLUSION_LIST_INST. False when the depth surface
/// cannot be made: the frame stops.
bool glr_light_map_occluders(const GlrView& view);

}  // namespace game
