// Light objects.
#include "lighting/lights.h"

#include "engine/assets.h"
#include "engine/clock.h"
#include "engine/colour.h"
#include "engine/math.h"
#include "engine/runtime.h"
#include "lighting/glr.h"

namespace game {

void obj_Light::events(eng::EventTable<obj_Light>& t) {
  t.alarm(0, &obj_Light::apply_scale);
}

void obj_Light::create() {
  image_xscale = 2;
  image_yscale = 2;
  image_alpha = 0.5;
  fogMod = 2;
  refreshStatic = 0;
  color = eng::make_colour_rgb(255, 254, 100);
  sprite = eng::asset_get_index("spr_light_mask_point");
  rot = 0;
  scale = 1;
  shouldPulse = 0;
  light = glr_light_create(sprite, 0, x, y, color, image_alpha);
  glr_light_set_shadow_strength(light, 0.6);
  glr_light_set_static(light, 1);
  glr_light_set_layer(light, 2);
  glr_light_set_scaling(light, image_xscale, image_yscale);
  alarm[0] = 1;
}

void obj_Light::apply_scale() {
  glr_light_set_scaling(light, fogMod, fogMod);
  glr_light_refresh(light);
}

void obj_Light::step() {
  if (!eng::is_true(shouldPulse)) return;
  const double s = scale * (1 + eng::abs(eng::sin(eng::current_time() / 500) * 0.25));
  glr_light_set_scaling(light, s, s);
}

void obj_Light::cleanup() {
  glr_light_destroy(light);
  light = -1;
}

void obj_SearchlightLight::create() {
  obj_Light::create();
  owner = eng::noone;
}

void obj_SearchlightLight::step() {
  obj_Light::step();
  if (owner == eng::noone) return;
  const eng::Instance* o = eng::as<eng::Instance>(owner);
  if (!o) {
    instance_destroy();
    return;
  }
  x = o->x;
  y = o->y;
  image_angle = o->image_angle;
}

}  // namespace game
