// Beams that follow their owners.
#include "lighting/beam.h"

#include "engine/assets.h"
#include "engine/colour.h"
#include "engine/math.h"
#include "engine/runtime.h"
#include "game/pause.h"
#include "lighting/glr.h"

namespace game {
namespace {

constexpr double kReachAhead = 20;  ///< pixels from the owner's origin to the lights

}  // namespace

void Beam::create() {
  image_xscale = 1;
  image_yscale = 1;
  image_alpha = 0.25;
  fogMod = 1;
  owner = eng::noone;
  scr_declare_alarms(*this);
  // A warm, pale orange.
  color = eng::make_colour_hsv(27, 128, 255);
  light = glr_light_create(eng::asset_get_index("spr_light_mask_spot"), 0, x, y, color, 0);
  if (!eng::real_eq(coneScale, 1)) glr_light_set_scaling(light, coneScale, coneScale);
  circleLight = glr_light_create(eng::asset_get_index("spr_light_mask_point"), 0, x, y, color, 0);
}

void Beam::step() {
  if (eng::real_eq(refreshStatic, 1)) {
    glr_light_refresh(light);
    refreshStatic = 0;
  }
  if (owner == eng::noone) return;
  const eng::Instance* carrier = eng::find_active(owner);
  if (!carrier) {
    // A deactivated owner still exists and will be back; only a gone one takes the beam along.
    if (!eng::find_instance(owner)) instance_destroy();
    return;
  }
  x = carrier->x;
  y = carrier->y;
  image_angle = carrier->image_angle;
}

void Beam::draw() {
  const double ahead_x = x + eng::lengthdir_x(kReachAhead, image_angle);
  const double ahead_y = y + eng::lengthdir_y(kReachAhead, image_angle);
  for (const double each : {light, circleLight}) {
    glr_light_set_rotation(each, image_angle);
    glr_light_set_position(each, ahead_x, ahead_y);
  }
}

void Beam::destroy() {
  free_lights();
}

void Beam::cleanup() {
  free_lights();
}

// A destroyed beam runs its Destroy and then its Clean Up: the lights go in the first, once.
void Beam::free_lights() {
  for (double* each : {&light, &circleLight}) {
    if (eng::real_eq(*each, -1)) continue;
    glr_light_destroy(*each);
    // Freed ids name the next lists made: forgotten, they are never freed again.
    *each = -1;
  }
}

void set_beam_active(eng::InstanceId beam, bool on) {
  if (const Beam* b = eng::as<Beam>(beam)) {
    glr_light_set_active(b->light, on);
    glr_light_set_active(b->circleLight, on);
  }
}

}  // namespace game
