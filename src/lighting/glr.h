// The lighting library's calls that the rest of the game makes. The library's renderer is not
// part of the game yet, so these keep no lights and change nothing.
#pragma once

namespace game {

/// Sets the ambient colour and directional light for a phase of the day (0 to 1).
inline void glr_set_ambient_daytime(double /*phase*/) {}
/// Sizes the light map to a view and rebuilds the library's surfaces.
inline void glr_set_view(double /*view*/) {}
/// Switches a light on (1) or off (0).
inline void glr_light_set_active(double /*light*/, double /*active*/) {}
/// Flips a light's active flag.
inline void glr_light_toggle(double /*light*/) {}

}  // namespace game
