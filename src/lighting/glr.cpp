// The lighting library's lights and occluders.
#include "lighting/glr.h"

#include <initializer_list>

#include "engine/assets.h"
#include "engine/ds.h"
#include "engine/math.h"
#include "engine/shaders.h"
#include "engine/surfaces.h"
#include "lighting/glr_records.h"
#include "lighting/glr_state.h"

namespace game {

using glr_detail::field;
using glr_detail::set_field;

namespace {

constexpr double kLightKindTag = 0;
constexpr double kStartDepth = 50000;
constexpr double kStartTolerance = 30;

bool is_light(double id) {
  return glr_detail::is_record(id, glr_light::kFieldCount, kLightKindTag);
}

// The farthest corner of the sprite from its origin.
double corner_radius(double width, double height, double xorigin, double yorigin) {
  double radius = 0;
  for (double cx : {0.0, width})
    for (double cy : {0.0, height})
      radius = eng::max(radius, eng::sqrt(eng::sqr(cx - xorigin) + eng::sqr(cy - yorigin)));
  return radius;
}

void rebuild_world_matrix(double light) {
  const eng::Matrix place =
      eng::matrix_build(field(light, glr_light::kX), field(light, glr_light::kY), 0, 0, 0,
                        field(light, glr_light::kRotation), field(light, glr_light::kXScale),
                        field(light, glr_light::kYScale), 1);
  set_field(light, glr_light::kWorldMatrix,
            eng::matrix_to_value(eng::matrix_multiply(
                glr_detail::matrix_field(light, glr_light::kImageMatrix), place)));
}

void set_light_field(double light, glr_light::Field pos, double value) {
  if (is_light(light)) set_field(light, pos, value);
}

double light_field(double light, glr_light::Field pos) {
  return is_light(light) ? field(light, pos) : 0;
}

double light_flag(double light, glr_light::Field pos) {
  return is_light(light) && eng::is_true(field(light, pos)) ? 1 : 0;
}

// The working surfaces go with the light.
void free_light(double light) {
  for (glr_light::Field surface :
       {glr_light::kSurface, glr_light::kStaticSurface, glr_light::kShadowSpriteSurface,
        glr_light::kShadowSpriteSurface2})
    eng::surface_free(field(light, surface));
  eng::ds_list_destroy(static_cast<eng::DsId>(light));
}

}  // namespace

eng::DsId glr_light_create(eng::AssetIndex sprite, double subimage, double x, double y,
                           double colour, double intensity) {
  const bool has_sprite = eng::sprite_exists(sprite);
  const double w = has_sprite ? eng::sprite_get_width(sprite) : 0;
  const double h = has_sprite ? eng::sprite_get_height(sprite) : 0;
  const double xo = has_sprite ? eng::sprite_get_xoffset(sprite) : 0;
  const double yo = has_sprite ? eng::sprite_get_yoffset(sprite) : 0;
  const double radius = corner_radius(w, h, xo, yo);
  const auto surface = [&] { return has_sprite ? eng::surface_create(w, h) : -1.0; };
  const eng::Matrix image = eng::matrix_build(-xo, -yo, 0, 0, 0, 0, w, h, 1);

  const eng::DsId light = eng::ds_list_create();
  eng::ds_list_add(light, kLightKindTag, 1, 0, x, y, 0, kStartDepth, 1, 1, xo, yo, colour, 0,
                   eng::max(intensity, 0), sprite, subimage, 0, radius, radius);
  eng::ds_list_add(light, surface(), -1, surface(), surface(), 0, 1, kStartTolerance,
                   eng::matrix_to_value(image), 0, 0);
  rebuild_world_matrix(light);
  const GlrState& s = glr_state();
  if (s.initialised) eng::ds_list_add(s.GLR_LIGHT_LIST, light);
  return light;
}

void glr_light_destroy(double light) {
  if (!is_light(light)) return;
  glr_detail::list_remove(glr_state().GLR_LIGHT_LIST, light);
  free_light(light);
}

void glr_light_destroy_all() {
  const eng::DsId list = glr_state().GLR_LIGHT_LIST;
  if (!eng::ds_exists(list, eng::ds_type_list)) return;
  const int n = eng::ds_list_size(list);
  for (int i = 0; i < n; ++i) {
    const double light = eng::ds_list_find_value(list, i).real();
    if (is_light(light)) free_light(light);
  }
  eng::ds_list_clear(list);
}

void glr_light_set_active(double light, double active) {
  set_light_field(light, glr_light::kActive, eng::is_true(active) ? 1 : 0);
}

void glr_light_toggle(double light) {
  set_light_field(light, glr_light::kActive, 1 - glr_light_get_active(light));
}

double glr_light_get_active(double light) {
  return light_flag(light, glr_light::kActive);
}

void glr_light_set_position(double light, double x, double y) {
  if (!is_light(light)) return;
  set_field(light, glr_light::kX, x);
  set_field(light, glr_light::kY, y);
  rebuild_world_matrix(light);
}

void glr_light_set_rotation(double light, double rotation) {
  if (!is_light(light)) return;
  set_field(light, glr_light::kRotation, rotation);
  rebuild_world_matrix(light);
}

void glr_light_set_scaling(double light, double xscale, double yscale) {
  if (!is_light(light)) return;
  set_field(light, glr_light::kXScale, xscale);
  set_field(light, glr_light::kYScale, yscale);
  // The larger scale as given, not its size: a mirrored light keeps the other side's.
  set_field(light, glr_light::kScaledRadius,
            field(light, glr_light::kRadius) * eng::max(xscale, yscale));
  rebuild_world_matrix(light);
}

void glr_light_set_intensity(double light, double intensity) {
  set_light_field(light, glr_light::kIntensity, intensity);
}

double glr_light_get_intensity(double light) {
  return light_field(light, glr_light::kIntensity);
}

void glr_light_set_color(double light, double colour) {
  set_light_field(light, glr_light::kColour, colour);
}

double glr_light_get_color(double light) {
  return light_field(light, glr_light::kColour);
}

void glr_light_set_shadow_strength(double light, double value) {
  set_light_field(light, glr_light::kShadowStrength, eng::clamp(value, 0, 1));
}

void glr_light_set_layer(double light, double layer) {
  set_light_field(light, glr_light::kLayer, layer);
}

void glr_light_refresh(double light) {
  if (!is_light(light)) return;
  eng::surface_free(field(light, glr_light::kStaticSurface));
  set_field(light, glr_light::kStaticSurface, -1);
}

void glr_light_set_static(double light, double on) {
  if (!is_light(light)) return;
  glr_light_refresh(light);
  set_field(light, glr_light::kStatic, eng::is_true(on) ? 1 : 0);
}

double glr_light_get_static(double light) {
  return light_flag(light, glr_light::kStatic);
}

eng::DsId glr_occlusion_create(eng::AssetIndex sprite, double subimage, double x, double y,
                               double xscale, double yscale, double rotation) {
  const eng::DsId occluder = eng::ds_list_create();
  eng::ds_list_add(occluder, sprite, subimage, x, y, xscale, yscale, rotation);
  return occluder;
}

void glr_occlusion_destroy(double occluder) {
  if (eng::ds_exists(occluder, eng::ds_type_list))
    eng::ds_list_destroy(static_cast<eng::DsId>(occluder));
}

}  // namespace game
