// The lighting library's lights and occluders, kept as lists of their settings.
#include "lighting/glr.h"

#include "engine/ds.h"
#include "engine/math.h"

namespace game {
namespace {

// A light's settings by position in its list.
enum LightSlot : int {
  kSprite,
  kFrame,
  kX,
  kY,
  kColour,
  kIntensity,
  kShadowStrength,
  kStatic,
  kLayer,
  kXScale,
  kYScale,
  kActive,
};

bool is_list(double id) {
  return eng::ds_exists(id, eng::ds_type_list);
}

void set_slot(double light, LightSlot slot, double value) {
  if (is_list(light)) eng::ds_list_replace(static_cast<eng::DsId>(light), slot, value);
}

double get_slot(double light, LightSlot slot) {
  return is_list(light) ? eng::ds_list_find_value(static_cast<eng::DsId>(light), slot).real() : 0;
}

}  // namespace

eng::DsId glr_light_create(eng::AssetIndex sprite, double frame, double x, double y, double colour,
                           double intensity) {
  const eng::DsId light = eng::ds_list_create();
  eng::ds_list_add(light, sprite, frame, x, y, colour, intensity, 1.0, 0.0, 0.0, 1.0, 1.0, 1.0);
  return light;
}

void glr_light_destroy(double light) {
  if (is_list(light)) eng::ds_list_destroy(static_cast<eng::DsId>(light));
}

void glr_light_set_intensity(double light, double intensity) {
  set_slot(light, kIntensity, intensity);
}

void glr_light_set_color(double light, double colour) {
  set_slot(light, kColour, colour);
}

double glr_light_get_color(double light) {
  return get_slot(light, kColour);
}

double glr_light_get_intensity(double light) {
  return get_slot(light, kIntensity);
}

void glr_light_set_shadow_strength(double light, double value) {
  set_slot(light, kShadowStrength, eng::clamp(value, 0, 1));
}

void glr_light_set_static(double light, double on) {
  set_slot(light, kStatic, eng::is_true(on) ? 1 : 0);
}

double glr_light_get_static(double light) {
  if (!is_list(light)) return 0;
  return eng::ds_list_find_value(static_cast<eng::DsId>(light), kStatic).truthy() ? 1 : 0;
}

void glr_light_set_active(double light, double active) {
  set_slot(light, kActive, eng::is_true(active) ? 1 : 0);
}

void glr_light_toggle(double light) {
  set_slot(light, kActive, 1 - glr_light_get_active(light));
}

double glr_light_get_active(double light) {
  if (!is_list(light)) return 0;
  return eng::ds_list_find_value(static_cast<eng::DsId>(light), kActive).truthy() ? 1 : 0;
}

void glr_light_set_layer(double light, double layer) {
  set_slot(light, kLayer, layer);
}

void glr_light_set_scaling(double light, double xscale, double yscale) {
  set_slot(light, kXScale, xscale);
  set_slot(light, kYScale, yscale);
}

eng::DsId glr_occlusion_create(eng::AssetIndex sprite, double subimage, double x, double y,
                               double xscale, double yscale, double rotation) {
  const eng::DsId occluder = eng::ds_list_create();
  eng::ds_list_add(occluder, sprite, subimage, x, y, xscale, yscale, rotation);
  return occluder;
}

void glr_occlusion_destroy(double occluder) {
  if (is_list(occluder)) eng::ds_list_destroy(static_cast<eng::DsId>(occluder));
}

}  // namespace game
