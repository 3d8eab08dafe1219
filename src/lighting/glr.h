// The lighting library's calls that the rest of the game makes. The library's renderer is not
// part of the game yet: a light is a list of its settings that the calls below keep, an occluder
// a list of its shape, and nothing is drawn or lit.
#pragma once

#include "engine/ids.h"

namespace game {

/// Sizes the light map to a view and rebuilds the library's surfaces.
inline void glr_set_view(double /*view*/) {}
/// Switches a light on (1) or off (0); an id that names no light does nothing.
void glr_light_set_active(double light, double active);
/// Flips a light's active flag.
void glr_light_toggle(double light);
/// 1 while the light is on (lights are made on), 0 otherwise and for an id that names no light.
double glr_light_get_active(double light);

/// A new light of the sprite frame at (x, y); returns its id (a list of its settings).
eng::DsId glr_light_create(eng::AssetIndex sprite, double frame, double x, double y, double colour,
                           double intensity);
/// Frees the light; an id that names no light does nothing.
void glr_light_destroy(double light);
void glr_light_set_intensity(double light, double intensity);
/// The engine colour the light shines in; an id that names no light does nothing.
void glr_light_set_color(double light, double colour);
/// The light's colour and intensity; 0 for an id that names no light.
double glr_light_get_color(double light);
double glr_light_get_intensity(double light);
/// Kept between 0 and 1.
void glr_light_set_shadow_strength(double light, double value);
/// A static light computes its shadows once and keeps them until refreshed.
void glr_light_set_static(double light, double on);
/// 1 for a static light, 0 otherwise (and for an id that names no light).
double glr_light_get_static(double light);
void glr_light_set_layer(double light, double layer);
void glr_light_set_scaling(double light, double xscale, double yscale);
/// Recomputes a static light's shadows.
inline void glr_light_refresh(double /*light*/) {}

/// An occluder from the sprite frame with that transform; returns its id.
eng::DsId glr_occlusion_create(eng::AssetIndex sprite, double subimage, double x, double y,
                               double xscale, double yscale, double rotation);
/// Removes the occluder; an id that names none does nothing.
void glr_occlusion_destroy(double occluder);

}  // namespace game
