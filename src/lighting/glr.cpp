// The lighting library's lights.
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

using glr_detail::Entity;
using glr_detail::field;
using glr_detail::set_field;
using glr_detail::SpriteFrame;

namespace {

// Keeps each light as one engine list with its fields at fixed positions, so a light's id is its
// list's id. The calls check the id first, except the colour getter, then read or write fields in
// place. Two fields are derived from others: the scaled radius from the radius and scales, the
// world matrix from the image matrix, place, rotation and scales. A setter that changes an input
// therefore writes it first and recomputes after. The baked shadows are dropped when the scale or
// the static flag is set anew, while moving or turning a light keeps them until glr_light_refresh.
constexpr double kStartDepth = 50000;
constexpr double kStartTolerance = 30;

bool is_light(double light) {
  return glr_detail::checked(light, Entity::Light);
}

// Takes the unit square onto the sprite's pixels about its origin.
eng::Value image_matrix(const SpriteFrame& frame) {
  // A 64 by 32 sprite with its origin at (32, 16) takes corner (0, 0) to (-32, -16) and (1, 1) to
  // (32, 16).
  return eng::matrix_to_value(
      eng::matrix_build(-frame.xorigin, -frame.yorigin, 0, 0, 0, 0, frame.width, frame.height, 1));
}

void rebuild_world_matrix(double light) {
  using namespace glr_light;
  const eng::Matrix place =
      eng::matrix_build(field(light, kX), field(light, kY), 0, 0, 0, field(light, kRotation),
                        field(light, kXScale), field(light, kYScale), 1);
  // The image matrix comes first in the product, so rotation and scales act about the sprite's
  // origin, which lands on the light's (x, y).
  set_field(light, kWorldMatrix,
            eng::matrix_to_value(
                eng::matrix_multiply(glr_detail::matrix_field(light, kImageMatrix), place)));
}

// The larger scale as given, not its size: a mirrored light keeps the other side's.
void rescale_radius(double light) {
  using namespace glr_light;
  // With a radius of 50, scales 2 and 0.5 give 100, but -2 and 0.5 give 25.
  set_field(light, kScaledRadius,
            field(light, kRadius) * eng::max(field(light, kXScale), field(light, kYScale)));
}

constexpr auto set_light_field = glr_detail::set_checked_field<Entity::Light>;
constexpr auto light_field = glr_detail::checked_field<Entity::Light>;

void drop_static_image(double light) {
  eng::surface_free(field(light, glr_light::kStaticSurface));
  // The -1 marks the light as unbaked and keeps a later drop from freeing the old surface number
  // again.
  set_field(light, glr_light::kStaticSurface, -1);
}

// A static light's cached shadows were cast at its old size: another scale bakes them again.
void store_scale(double light, double xscale, double yscale) {
  using namespace glr_light;
  // The comparison has to come before the writes below, which overwrite the old scales. Setting
  // the same scales again keeps the bake.
  if (!eng::real_eq(field(light, kXScale), xscale) || !eng::real_eq(field(light, kYScale), yscale))
    drop_static_image(light);
  // The scaled radius and world matrix are stale from here until the caller recomputes both.
  set_field(light, kXScale, xscale);
  set_field(light, kYScale, yscale);
}

// The working surfaces go with the light.
void free_light(double light) {
  for (glr_light::Field surface :
       {glr_light::kSurface, glr_light::kStaticSurface, glr_light::kShadowSpriteSurface,
        glr_light::kShadowSpriteSurface2})
    eng::surface_free(field(light, surface));
  // The list goes last, since the surface numbers are read out of it. The registry entry is left
  // to the caller.
  eng::ds_list_destroy(static_cast<eng::DsId>(light));
}

}  // namespace

eng::DsId glr_light_create(eng::AssetIndex sprite, double subimage, double x, double y,
                           double colour, double intensity) {
  const bool has_sprite = eng::sprite_exists(sprite);
  const SpriteFrame frame(sprite);
  const double radius = frame.corner_radius();
  const auto surface = [&] {
    return has_sprite ? eng::surface_create(frame.width, frame.height) : -1.0;
  };

  const eng::DsId light = eng::ds_list_create();
  // Values are appended in the order of glr_light::Field, positions 0 to 18 here and 19 to 28 in
  // the second call, so a new field needs its value at the matching place. The scaled radius
  // starts equal to the radius because both scales start at 1.
  eng::ds_list_add(light, static_cast<double>(Entity::Light), 1, 0, x, y, 0, kStartDepth, 1, 1,
                   frame.xorigin, frame.yorigin, colour, 0, eng::max(intensity, 0), sprite,
                   subimage, 0, radius, radius);
  // One statement each: the light's image first, then its two shadow-sprite surfaces.
  const double image = surface();
  const double shadow_sprites = surface();
  const double smeared = surface();
  eng::ds_list_add(light, image, -1, shadow_sprites, smeared, 0, 1, kStartTolerance,
                   image_matrix(frame), 0, 0);
  // Needs the whole record: it reads the image matrix and replaces the 0 that held the world
  // matrix's place.
  rebuild_world_matrix(light);
  const GlrState& s = glr_state();
  if (s.initialised) eng::ds_list_add(s.GLR_LIGHT_LIST, light);
  return light;
}

void glr_light_destroy(double light) {
  if (!is_light(light)) return;
  // An entry left behind would name a freed list, whose number the engine can give to a new one.
  glr_detail::list_remove(glr_state().GLR_LIGHT_LIST, light);
  free_light(light);
}

void glr_light_destroy_all() {
  glr_detail::destroy_records(glr_state().GLR_LIGHT_LIST, glr_light::kFieldCount,
                              static_cast<double>(Entity::Light), free_light);
}

double glr_light_get_count() {
  return glr_detail::registry_size(glr_state().GLR_LIGHT_LIST);
}

void glr_light_refresh(double light) {
  if (is_light(light)) drop_static_image(light);
}

void glr_light_toggle(double light) {
  if (!is_light(light)) return;
  set_field(light, glr_light::kActive, eng::is_true(field(light, glr_light::kActive)) ? 0 : 1);
}

void glr_light_set_static(double light, double is_static) {
  if (!is_light(light)) return;
  // Dropped even when the flag stays the same, so setting 1 on a static light also forces a new
  // bake.
  drop_static_image(light);
  set_field(light, glr_light::kStatic, is_static);
}

void glr_light_set_sprite(double light, eng::AssetIndex sprite, double subimage) {
  using namespace glr_light;
  if (!is_light(light)) return;
  // Frames of one sprite share size and origin, so a mere change of subimage leaves radius and
  // matrices valid.
  if (!eng::real_eq(field(light, kSprite), sprite)) {
    const SpriteFrame frame(sprite);
    set_field(light, kXOrigin, frame.xorigin);
    set_field(light, kYOrigin, frame.yorigin);
    // The radius must be stored before rescale_radius reads it, as the image matrix must be before
    // the world matrix is rebuilt.
    set_field(light, kRadius, frame.corner_radius());
    rescale_radius(light);
    set_field(light, kImageMatrix, image_matrix(frame));
    rebuild_world_matrix(light);
    set_field(light, kSprite, sprite);
  }
  set_field(light, kSubimage, subimage);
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
  store_scale(light, xscale, yscale);
  rescale_radius(light);
  rebuild_world_matrix(light);
}

// Has the effect of the position, scaling and rotation setters together, but rebuilds the world
// matrix once instead of three times.
void glr_light_set_transform(double light, double x, double y, double xscale, double yscale,
                             double rotation) {
  using namespace glr_light;
  if (!is_light(light)) return;
  set_field(light, kX, x);
  set_field(light, kY, y);
  store_scale(light, xscale, yscale);
  set_field(light, kRotation, rotation);
  rescale_radius(light);
  rebuild_world_matrix(light);
}

// This and the setters below write a field that no derived field depends on, so the checked write
// is enough.
void glr_light_set_active(double light, double active) {
  set_light_field(light, glr_light::kActive, active);
}

void glr_light_set_color(double light, double colour) {
  set_light_field(light, glr_light::kColour, colour);
}

void glr_light_set_depth(double light, double depth) {
  set_light_field(light, glr_light::kDepth, depth);
}

void glr_light_set_intensity(double light, double intensity) {
  set_light_field(light, glr_light::kIntensity, intensity);
}

void glr_light_set_layer(double light, double layer) {
  set_light_field(light, glr_light::kLayer, layer);
}

void glr_light_set_shadow_strength(double light, double strength) {
  set_light_field(light, glr_light::kShadowStrength, eng::clamp(strength, 0, 1));
}

void glr_light_set_tolerance(double light, double tolerance) {
  set_light_field(light, glr_light::kTolerance, tolerance);
}

double glr_light_get_active(double light) {
  return light_field(light, glr_light::kActive);
}

double glr_light_get_color(double light) {
  // Simple lights also keep their colour at position 11, so their ids give the right colour here
  // too.
  return eng::ds_exists(light, eng::ds_type_list) ? field(light, glr_light::kColour) : 0;
}

double glr_light_get_depth(double light) {
  return light_field(light, glr_light::kDepth);
}

double glr_light_get_intensity(double light) {
  return light_field(light, glr_light::kIntensity);
}

double glr_light_get_layer(double light) {
  return light_field(light, glr_light::kLayer);
}

double glr_light_get_shadow_strength(double light) {
  return light_field(light, glr_light::kShadowStrength);
}

// A failed check gives 0, which can also be a real sprite's index, so the result alone does not
// show that the light exists.
double glr_light_get_sprite(double light) {
  return light_field(light, glr_light::kSprite);
}

double glr_light_get_static(double light) {
  return light_field(light, glr_light::kStatic);
}

double glr_light_get_subimage(double light) {
  return light_field(light, glr_light::kSubimage);
}

double glr_light_get_tolerance(double light) {
  return light_field(light, glr_light::kTolerance);
}

}  // namespace game
