// The street lamp and the lantern, and the colour cycle of their light.
#include "defences/lamps.h"

#include "construction/structure_light.h"
#include "engine/colour.h"
#include "engine/math.h"
#include "engine/runtime.h"
#include "hud/info_box_buttons.h"
#include "hud/selectable.h"
#include "lighting/glr.h"
#include "lighting/lights.h"

namespace game {
namespace {

// Gives both lamps one life: create calls set_up, which makes the light and arms alarm 0, the
// alarm switches the light on a step later, and destroy removes it. The lamp keeps the light's
// instance id, and lamp_light turns that into the library's handle for each glr call. The colour
// cycle rests on colorIndex alone, which names the next colour to give, not the one showing.
constexpr double kTargetPriority = 0.001;  // enemies all but ignore lamps

/// The colours after white, in the order the cycle gives them.
constexpr double kCycle[] = {255, 16776960, 65535, 8388736, 32768, 16711935};

// Gives -1 when the light instance is gone, so callers need no null check of their own.
double lamp_light(const obj_Lamp& lamp) {
  const auto* l = eng::as<obj_Light>(lamp.light);
  return l ? l->light : -1;
}

}  // namespace

void obj_Lamp::set_up(double intensity, double fogMod, double health) {
  hasShadow = 1;
  shadSize = 15;
  colorIndex = 0;
  // The light has to exist before the intensity is set, since lamp_light reads it through this
  // field.
  light = make_structure_light(*this, fogMod, false);
  glr_light_set_intensity(lamp_light(*this), intensity);
  alarm[0] = 1;
  startHealth = health;
  hp = startHealth;
  move_snap(32, 32);
  scr_update_healthbar(*this, x + sprite_width() / 2, y, sprite_width(), sprite_height());
  targetPriority = kTargetPriority;
  scr_spawn_color_change_buttons(infoBox, "Cycle through light color options",
                                 "btnLightToggleColor");
}

void obj_Lamp::light_up() {
  set_structure_light(light, true);
}

void obj_Lamp::step() {
  obj_PlayerStructure::step();
  if (hp <= 0) instance_destroy();
}

void obj_Lamp::destroy() {
  obj_PlayerStructure::destroy();
  remove_structure_light(light);
}

void obj_SmallLight::create() {
  obj_Lamp::create();
  set_up(0.15, 1, 10);
  title = "Lantern";
  desc = "Provides some light";
}

void obj_StreetLamp::create() {
  obj_Lamp::create();
  set_up(0.25, 2, 20);
  // The lantern has no such line and keeps the colour its light was made with until its first
  // colour change.
  glr_light_set_color(lamp_light(*this), eng::make_colour_rgb(255, 255, 255));
  title = "Street Lamp";
  desc = "Provides a lot of light";
}

void scr_light_next_color(eng::InstanceId lamp) {
  eng::with(lamp, [](eng::Instance& i) {
    auto* lp = dynamic_cast<obj_Lamp*>(&i);
    if (!lp) return;
    obj_Lamp& l = *lp;
    const double place = eng::floor(l.colorIndex);
    // Places 0 to 5 index kCycle; 6, like any value out of range, gives white and starts again at
    // 0.
    const bool cycled = place >= 0 && place < 6;
    glr_light_set_color(lamp_light(l), cycled ? kCycle[static_cast<int>(place)]
                                              : eng::make_colour_rgb(255, 255, 255));
    l.colorIndex = cycled ? place + 1 : 0;
    glr_light_refresh(lamp_light(l));
  });
}

}  // namespace game
