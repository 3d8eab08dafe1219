// The lighting library's simple lights: sprites added straight into the light map, with no
// shadows and nothing of their own to free but their record.
#include "engine/ds.h"
#include "engine/math.h"
#include "lighting/glr.h"
#include "lighting/glr_records.h"
#include "lighting/glr_state.h"

namespace game {

using glr_detail::Entity;
using glr_detail::field;
using glr_detail::set_field;

namespace {

// Keeps each simple light as an engine list of 18 fields, headed by a tag for its kind, and gives
// callers the list's id as the handle. Creation builds the record and registers it if the library
// is running; an unregistered record still works with the setters, getters and destroy. Those
// calls check the id's kind before they touch the record. Setters store what they are given; the
// one limit, on intensity, is applied at creation.
bool is_simple_light(double light) {
  return glr_detail::checked(light, Entity::SimpleLight);
}

constexpr auto set_simple_field = glr_detail::set_checked_field<Entity::SimpleLight>;
constexpr auto simple_field = glr_detail::checked_field<Entity::SimpleLight>;

// Checks the id once and then writes both fields, so a pair such as x and y changes together or
// not at all.
void set_simple_pair(double light, glr_simple_light::Field first, double a,
                     glr_simple_light::Field second, double b) {
  if (!is_simple_light(light)) return;
  set_field(light, first, a);
  set_field(light, second, b);
}

// Frees just the record: glr_lightsimple_destroy takes the id out of the registry itself, and
// glr_lightsimple_destroy_all hands this function to destroy_records.
void free_simple_light(double light) {
  eng::ds_list_destroy(static_cast<eng::DsId>(light));
}

}  // namespace

eng::DsId glr_lightsimple_create(eng::AssetIndex sprite, double subimage, double x, double y,
                                 double colour, double alpha, double intensity) {
  // Measured once, at scale 1: a 64 x 32 sprite with its origin at (32, 16) gives sqrt(1280),
  // about 35.78. Later changes of sprite or scale leave it as it is.
  const double radius = glr_detail::SpriteFrame(sprite).corner_radius();
  const eng::DsId light = eng::ds_list_create();
  // Fields 2, 6, 9, 10 and 16 are not used and stay 0.
  eng::ds_list_add(light, static_cast<double>(Entity::SimpleLight), 1, 0, x, y, 0, 0, 1, 1, 0, 0,
                   colour, alpha, eng::max(intensity, 0), sprite, subimage, 0, radius);
  const GlrState& s = glr_state();
  // A light made before glr_init is in no list, so glr_clear_all cannot reach it and the caller
  // must destroy it by id.
  if (s.initialised) eng::ds_list_add(s.GLR_LIGHT_LIST_SIMPLE, light);
  return light;
}

void glr_lightsimple_destroy(double light) {
  if (!is_simple_light(light)) return;
  // The engine hands freed list ids out again, so an entry left here would come to name some later
  // record.
  glr_detail::list_remove(glr_state().GLR_LIGHT_LIST_SIMPLE, light);
  free_simple_light(light);
}

void glr_lightsimple_destroy_all() {
  glr_detail::destroy_records(glr_state().GLR_LIGHT_LIST_SIMPLE, glr_simple_light::kFieldCount,
                              static_cast<double>(Entity::SimpleLight), free_simple_light);
}

double glr_lightsimple_get_count() {
  return glr_detail::registry_size(glr_state().GLR_LIGHT_LIST_SIMPLE);
}

void glr_lightsimple_set_active(double light, double active) {
  set_simple_field(light, glr_simple_light::kActive, active);
}

void glr_lightsimple_set_alpha(double light, double alpha) {
  set_simple_field(light, glr_simple_light::kAlpha, alpha);
}

void glr_lightsimple_set_color(double light, double colour) {
  set_simple_field(light, glr_simple_light::kColour, colour);
}

void glr_lightsimple_set_intensity(double light, double intensity) {
  // A value below 0 is kept here, whereas creation would raise it to 0.
  set_simple_field(light, glr_simple_light::kIntensity, intensity);
}

void glr_lightsimple_set_position(double light, double x, double y) {
  set_simple_pair(light, glr_simple_light::kX, x, glr_simple_light::kY, y);
}

void glr_lightsimple_set_rotation(double light, double rotation) {
  set_simple_field(light, glr_simple_light::kRotation, rotation);
}

void glr_lightsimple_set_scaling(double light, double xscale, double yscale) {
  set_simple_pair(light, glr_simple_light::kXScale, xscale, glr_simple_light::kYScale, yscale);
}

void glr_lightsimple_set_sprite(double light, eng::AssetIndex sprite, double subimage) {
  set_simple_pair(light, glr_simple_light::kSprite, sprite, glr_simple_light::kSubimage, subimage);
}

double glr_lightsimple_get_active(double light) {
  return simple_field(light, glr_simple_light::kActive);
}

double glr_lightsimple_get_alpha(double light) {
  return simple_field(light, glr_simple_light::kAlpha);
}

double glr_lightsimple_get_color(double light) {
  return simple_field(light, glr_simple_light::kColour);
}

}  // namespace game
