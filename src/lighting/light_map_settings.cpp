// The lighting library's quality switches.
#include "lighting/light_map_settings.h"

#include "engine/math.h"
#include "lighting/controllers.h"

namespace game {
namespace {

// Below a twentieth of the view the light map is too coarse to read.
constexpr double kMinQuality = 0.05;

LightMapSettings& state() {
  static LightMapSettings s;
  return s;
}

}  // namespace

const LightMapSettings& glr_light_map_settings() {
  return state();
}

void glr_light_map_reset() {
  state() = LightMapSettings{};
}

void obj_zovov_controller::create() {
  glr_light_map_reset();
}

void glr_set_quality(double quality) {
  state().quality = eng::clamp(quality, kMinQuality, 1);
}

void glr_enable_fxaa(bool on) {
  state().fxaa = on;
}

void glr_enable_directional(bool on) {
  state().directional = on;
}

void glr_set_directional_quality(double quality) {
  state().directionalQuality = eng::clamp(quality, kMinQuality, 1);
}

void glr_enable_occlusion(bool on) {
  state().occlusion = on;
}

void glr_set_occlusion_intensity(double intensity) {
  state().occlusionIntensity = intensity;
}

}  // namespace game
