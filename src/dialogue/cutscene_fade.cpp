// The cutscene fade.
#include "dialogue/cutscene_fade.h"

#include <algorithm>

#include "engine/colour.h"
#include "engine/gfx.h"
#include "engine/rooms.h"

namespace game {

void obj_CutsceneFade::events(eng::EventTable<obj_CutsceneFade>& t) {
  t.alarm(0, &obj_CutsceneFade::start_clearing);
  t.alarm(1, &obj_CutsceneFade::gone);
}

void obj_CutsceneFade::create() {
  toBlack = 1;
  alph = 0;
  alarm[0] = eng::room_speed;
}

// The count moves by one a step, so darkening and clearing take equally long.
void obj_CutsceneFade::step() { alph += toBlack > 0.5 ? 1 : -1; }

void obj_CutsceneFade::start_clearing() {
  toBlack = 0;
  // Started only now, so the fade lasts two seconds in all.
  alarm[1] = eng::room_speed;
}

void obj_CutsceneFade::draw_gui() {
  eng::draw_set_colour(eng::c_black);
  // At 30 steps a second a count of 15 gives 0.5; the clamp keeps a count past either end within
  // range.
  eng::draw_set_alpha(std::clamp(alph / eng::room_speed, 0.0, 1.0));
  eng::draw_rectangle(0, 0, eng::view_wview[0], eng::view_hview[0], false);
  eng::draw_set_alpha(1);
}

}  // namespace game
