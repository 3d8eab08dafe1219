// Switching the flashlights together.
#include "player/flashlight.h"

#include "engine/math.h"
#include "engine/runtime.h"
#include "game/sound.h"
#include "lighting/flashlight.h"
#include "lighting/glr.h"
#include "player/player.h"
#include "soldiers/soldiers.h"

namespace game {
namespace {

// Keeps one on/off state, the top bar's icon frame, and drives the lights from it. A toggle flips
// the commander's two lights from whatever they are now, then reads the frame, stores the opposite
// one and passes the result to the soldiers' beams.
constexpr double kIconOn = 11;
constexpr double kIconOff = 10;

eng::ObjectIndex top_bar() {
  return eng::objects().find("obj_TopPanel");
}

}  // namespace

double scr_toggle_flashlight() {
  if (const obj_Player* self = commander()) {
    if (const obj_Flashlight* torch = eng::as<obj_Flashlight>(self->flashlight)) {
      glr_light_toggle(torch->light);
      glr_light_toggle(torch->circleLight);
    }
  }
  // The commander's lights flip; the soldiers' follow the top bar, so they always match it.
  const bool on = eng::real_eq(eng::get(top_bar(), &FlashlightSwitch::flashIndex), kIconOff);
  // `on` is the new state, worked out before this write: frame 10 gives true and stores 11.
  eng::set(top_bar(), &FlashlightSwitch::flashIndex, on ? kIconOn : kIconOff);
  scr_play_sound(sound_asset(on ? "sfx_FlashlightOn" : "sfx_FlashlightOff"), false);
  eng::each<obj_PlayerSoldier>(
      [&](obj_PlayerSoldier& soldier) { set_beam_active(soldier.flashlight, on); });
  return 0;
}

double scr_check_flashlight() {
  // Only 10 reads as off, so an unexpected frame counts as on.
  return eng::real_eq(eng::get(top_bar(), &FlashlightSwitch::flashIndex), kIconOff) ? 0 : 1;
}

}  // namespace game
