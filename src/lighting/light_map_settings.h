// The lighting library's quality switches: the light map's quality, FXAA, directional light and
// ambient occlusion, as the player's settings choose them.
#pragma once

namespace game {

/// What the lighting library was last told. Qualities are fractions of the view size.
struct LightMapSettings {
  double quality = 1;  ///< the light map's size, 0.05 to 1 of the view
  bool fxaa = true;
  bool directional = false;
  double directionalQuality = 1;  ///< 0.05 to 1 of the view
  bool occlusion = false;
  double occlusionIntensity = 1;
};

/// The library's current switches.
// Stand-in: the light map and its directional and occlusion surfaces are not drawn yet; the
// switches are kept for the renderer that will size and run them.
const LightMapSettings& glr_light_map_settings();
/// Back to the library's start-up switches (a new program, tests).
void glr_light_map_reset();

/// The light map's quality, kept to 0.05 .. 1.
void glr_set_quality(double quality);
void glr_enable_fxaa(bool on);
void glr_enable_directional(bool on);
/// The directional light's quality, kept to 0.05 .. 1.
void glr_set_directional_quality(double quality);
void glr_enable_occlusion(bool on);
void glr_set_occlusion_intensity(double intensity);

}  // namespace game
