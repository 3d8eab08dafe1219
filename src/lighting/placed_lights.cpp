// The placed flickering and steady lights.
#include "lighting/placed_lights.h"

#include "engine/colour.h"
#include "engine/math.h"
#include "engine/random.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "lighting/glr.h"

namespace game {

// Gives each placed light a companion obj_Light and blinks it from alarm 0. Every create goes
// through set_up, which has to come before any recolouring because it makes the companion. After
// that flicker re-arms its own alarm, and destroy takes the companion away.
void PlacedLight::set_up(double first_flicker, double scale, double fogMod) {
  timeOn = eng::room_speed / 6;
  timeOff = eng::room_speed;
  lightOn = 1;
  alarm[0] = first_flicker;
  light = make_companion_light(*this);
  if (auto* l = eng::as<obj_Light>(light)) {
    l->scale = scale;
    glr_light_set_intensity(l->light, 0.15);
    l->fogMod = fogMod;
  }
}

void PlacedLight::flicker() {
  const double lamp = library_light(light);
  // lightOn still holds the state that is ending. At 60 steps a second the lamp stays dark for 60
  // to 70 steps, then lit for 10 to 30.
  if (eng::is_true(lightOn)) {
    glr_light_set_active(lamp, 0);
    alarm[0] = timeOff + eng::irandom(10);
  } else {
    glr_light_set_active(lamp, 1);
    alarm[0] = timeOn + eng::irandom(20);
  }
  lightOn = eng::is_true(lightOn) ? 0 : 1;
}

void PlacedLight::destroy() {
  destroy_companion_light(light);
}

void obj_FlickeringLight::create() {
  set_up(eng::room_speed / 6, 1, 1);
}

void obj_StaticLight::create() {
  set_up(0, 0.5, 0.5);
}

void obj_FlickeringLightRed::create() {
  set_up(eng::room_speed / 6, 1, 1);
  glr_light_set_color(library_light(light), eng::make_colour_rgb(201, 30, 30));
}

}  // namespace game
