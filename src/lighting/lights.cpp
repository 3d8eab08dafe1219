// The generic light, the Zezeru light and the glowing mushroom.
#include "lighting/lights.h"

#include "engine/clock.h"
#include "engine/colour.h"
#include "engine/math.h"
#include "engine/runtime.h"
#include "game/pause.h"
#include "lighting/glr.h"

namespace game {

void obj_Light::events(eng::EventTable<obj_Light>& t) {
  t.alarm(0, &obj_Light::apply_scale);
}

void obj_Light::create() {
  sprite = sprite_index;
  color = eng::make_colour_rgb(255, 254, 100);
  fogMod = 2;
  scale = 1;
  shouldPulse = 0;
  refreshStatic = 0;
  scr_declare_alarms(*this);
  image_xscale = 2;
  image_yscale = 2;
  image_alpha = 0.5;
  light = glr_light_create(sprite, 0, x, y, color, image_alpha);
  glr_light_set_shadow_strength(light, 0.6);
  glr_light_set_static(light, 1);
  glr_light_set_layer(light, 2);
  glr_light_set_scaling(light, image_xscale, image_yscale);
  alarm[0] = 1;
}

// The creator has set `fogMod` by now; the shadows cached at the first size are dropped.
void obj_Light::apply_scale() {
  glr_light_set_scaling(light, fogMod, fogMod);
  glr_light_refresh(light);
}

void obj_Light::step() {
  if (eng::real_eq(refreshStatic, 1)) {
    glr_light_refresh(light);
    refreshStatic = 0;
  }
  if (!eng::is_true(shouldPulse)) return;
  // Swells by up to a quarter of its scale, once every half turn of the clock's sine.
  const double s = scale * (1 + eng::abs(eng::sin(eng::current_time() / 500) * 0.25));
  glr_light_set_scaling(light, s, s);
}

void obj_Light::destroy() {
  glr_light_destroy(light);
  light = -1;
}

eng::InstanceId make_companion_light(const eng::Instance& owner) {
  return eng::instance_create<obj_Light>(owner.x + owner.sprite_width() / 2,
                                         owner.y + owner.sprite_height() / 2);
}

double library_light(eng::InstanceId light) {
  const auto* l = eng::as<obj_Light>(light);
  return l ? l->light : -1;
}

void destroy_companion_light(eng::InstanceId light) {
  if (eng::instance_exists(light)) eng::instance_destroy(light);
}

void obj_ZezeruLight::create() {
  image_alpha = 0.5;
  color = eng::make_colour_rgb(32, 227, 172);
  light = glr_light_create(sprite_index, 0, x, y, color, image_alpha);
  glr_light_set_shadow_strength(light, 0.6);
  glr_light_set_static(light, 1);
  glr_light_set_layer(light, 2);
  glr_light_set_scaling(light, image_xscale * 2, image_yscale * 2);
}

void obj_ZezeruLight::destroy() {
  glr_light_destroy(light);
  light = -1;
}

void obj_GlowMushroom::create() {
  light = make_companion_light(*this);
  color = eng::make_colour_rgb(49, 195, 201);
  const double glow = library_light(light);
  glr_light_set_color(glow, color);
  glr_light_set_intensity(glow, 0.1);
  // The companion's first alarm sets its own scale over this one.
  glr_light_set_scaling(glow, 0.5, 0.5);
}

void obj_GlowMushroom::destroy() {
  destroy_companion_light(light);
}

}  // namespace game
