// The game-over fade.
#include "dialogue/fade_to_black.h"

#include "engine/colour.h"
#include "engine/rooms.h"
#include "engine/gfx.h"
#include "engine/runtime.h"
#include "engine/value.h"

namespace game {

void obj_FadeToBlack::create() {
  alpha = 0;
  fadeSpeed = 1 / (eng::room_speed * 5);
}

void obj_FadeToBlack::step() {
  // Within the engine's tolerance of 1 counts as black, so the sum's rounding adds no step.
  if (alpha < 1 - eng::kEpsilon) alpha += fadeSpeed;
}

void obj_FadeToBlack::draw_gui_begin() {
  eng::draw_set_colour(eng::c_black);
  eng::draw_set_alpha(alpha);
  eng::draw_rectangle(0, 0, eng::view_wview[0], eng::view_hview[0], false);
  eng::draw_set_alpha(1);
}

}  // namespace game
