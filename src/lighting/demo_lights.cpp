// The demonstration lights.
#include "lighting/demo_lights.h"

#include "engine/assets.h"
#include "engine/clock.h"
#include "engine/colour.h"
#include "engine/input.h"
#include "engine/math.h"
#include "engine/random.h"
#include "lighting/glr.h"

namespace game {

namespace {

// Each create event picks a colour, makes a library light with it and keeps the returned handle in
// `light`; the step events then push position, scale, rotation or alpha through that handle. The
// library light does not follow the instance by itself, so a moving light has to send its new
// values every step. Removal destroys the library light first and the instance after it.
eng::AssetIndex mask(const char* name) {
  return eng::asset_get_index(name);
}

}  // namespace

void DemoLight::pick_colour() {
  color = eng::make_colour_hsv(eng::random(255), 255, 255);
}

void ClickRemovedLight::left_pressed() {
  glr_light_destroy(light);
  instance_destroy();
}

void obj_light_mouse::create() {
  pick_colour();
  light = glr_light_create(mask("spr_light_mask_point_hd"), 0, x, y, color, 0);
  glr_light_set_layer(light, 2);
  lifetime = 0;
  spd = eng::random_range(0.03, 0.5);
}

void obj_light_mouse::step() {
  // Flooring rounds towards the top left: with spd 0.5 and the mouse at 540, 541 goes to 540, but
  // 539 gives 539.5 and stays at 539.
  x = eng::floor(eng::lerp(x, eng::mouse_x(), spd));
  y = eng::floor(eng::lerp(y, eng::mouse_y(), spd));
  glr_light_set_position(light, x, y);
  glr_light_set_depth(light, y);
  if (lifetime <= 0) return;
  lifetime -= 1;
  if (lifetime <= 0) {
    glr_light_destroy(light);
    instance_destroy();
    // The handle has just been destroyed, so the scaling call below must not run.
    return;
  }
  glr_light_set_scaling(light, lifetime / 60, lifetime / 60);
}

// A click during the fade starts it again.
void obj_light_mouse::left_pressed() {
  lifetime = 30;
}

void obj_light_path::create() {
  pick_colour();
  light = glr_light_create(mask("spr_light_mask_point"), 0, x, y, color, 0);
}

void obj_light_path::step() {
  glr_light_set_position(light, x, y);
}

void obj_light_point::create() {
  pick_colour();
  sprite = mask("spr_light_mask_point_hd");
  light = glr_light_create(sprite, 0, x, y, color, 0);
  scal = 1;
  glr_light_set_layer(light, 1);
  glr_light_set_shadow_strength(light, 0.5);
}

// Between 0.5 and 1 over 1000 pi milliseconds: every point light keeps the same phase.
void obj_light_point::step() {
  scal = 0.75 + eng::sin(eng::current_time() / 500) * 0.25;
  glr_light_set_scaling(light, scal, scal);
}

void StaticDemoLight::make_light(eng::AssetIndex shape) {
  sprite = shape;
  // `color` is read here and is still 0, black, until pick_colour has run.
  light = glr_light_create(sprite, 0, x, y, color, 0.2);
  glr_light_set_static(light, 1);
  glr_light_set_shadow_strength(light, 0.5);
  glr_light_set_layer(light, 2);
}

void obj_light_point_static::create() {
  pick_colour();
  make_light(mask("spr_light_mask_point"));
}

void obj_light_random_static::create() {
  pick_colour();
  make_light(static_cast<eng::AssetIndex>(eng::choose(
      mask("spr_light_mask_point_hd"), mask("spr_light_mask_0"), mask("spr_light_mask_1"),
      mask("spr_light_mask_2"), mask("spr_light_mask_3"), mask("spr_light_mask_4"),
      mask("spr_light_mask_5"), mask("spr_light_mask_6"), mask("spr_light_mask_7"))));
}

void obj_light_spot::create() {
  pick_colour();
  sprite = mask("spr_light_mask_spot");
  light = glr_light_create(sprite, 0, x, y, color, 0);
  rot = 0;
  // One degree takes 6000 to 35000 microseconds, so a full turn lasts about 2.2 to 12.6 seconds.
  rot_speed = 1 / eng::random_range(6000, 35000);
}

// The turn follows the time passed, not the steps, so it keeps its rate at any frame rate.
void obj_light_spot::step() {
  rot += eng::delta_time() * rot_speed;
  // Placed from the start point and not from the last position, so rounding errors never add up
  // and the radius stays 10.
  x = xstart + eng::lengthdir_x(10, rot);
  y = ystart + eng::lengthdir_y(10, rot);
  glr_light_set_position(light, x, y);
  glr_light_set_rotation(light, rot);
}

void obj_lightsimple::create() {
  pick_colour();
  intensity = 0;
  // A phase below pi has a sine of at least 0, so the pulse begins in its brighter half.
  alpha_d = eng::random(3.14);
  light = glr_lightsimple_create(mask("spr_light_mask_point"), 0, x, y, color, 1, intensity);
  glr_lightsimple_set_scaling(light, 2, 2);
}

void obj_lightsimple::step() {
  // Microseconds to seconds: the phase grows by 1 each second.
  alpha_d += eng::delta_time() / 1000000;
  glr_lightsimple_set_alpha(light, 0.5 + 0.5 * eng::sin(alpha_d));
}

// Simple lights have their own destroy call, so this cannot share ClickRemovedLight's handler.
void obj_lightsimple::left_pressed() {
  glr_lightsimple_destroy(light);
  instance_destroy();
}

}  // namespace game
