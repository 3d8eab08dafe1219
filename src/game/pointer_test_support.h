// The player's hands for tests: keys held and let go, the pointer over room pixels or over an
// instance, and mouse clicks, all through the window's input as a windowed run would report them.
// Input, like everything else, starts afresh in every test: the runtime reset lets go of keys.
#pragma once

#include "engine/display.h"
#include "engine/input.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "game/game_test_support.h"

namespace game::test {

/// The key goes down at the next step and stays down.
inline void hold(int key) { eng::window_input::key_down(key); }
/// The key goes up at the next step.
inline void let_go(int key) { eng::window_input::key_up(key); }
/// Down at the next step, up at the one after.
inline void tap(int key) {
  hold(key);
  GameTest::step();
  let_go(key);
}

/// The pointer over room pixel (rx, ry), through view 0 as it stands now (headless, window and
/// port pixels coincide).
inline void point_room(double rx, double ry) {
  eng::window_input::pointer(
      eng::view_xport[0] + (rx - eng::view_xview[0]) * eng::view_wport[0] / eng::view_wview[0],
      eng::view_yport[0] + (ry - eng::view_yview[0]) * eng::view_hport[0] / eng::view_hview[0]);
}
/// A click of `button` at room pixel (rx, ry) as the window reports it: down in one step (its
/// press events run there), up in the next. Two steps.
inline void click_at(double rx, double ry, int button = eng::mb_left) {
  point_room(rx, ry);
  eng::window_input::button_down(button);
  GameTest::step();
  point_room(rx, ry);  // the view may have moved in the step
  eng::window_input::button_up(button);
  GameTest::step();
}

/// The pointer over the middle of the instance's box, through view 0 as it stands now.
inline void point_at(eng::InstanceId id) {
  const eng::Instance* inst = eng::find_active(id);
  if (!inst) return;
  point_room((inst->bbox_left() + inst->bbox_right() + 1) / 2,
             (inst->bbox_top() + inst->bbox_bottom() + 1) / 2);
}
/// A click of `button` on the middle of the instance's box, as the window reports it: the button
/// goes down in one step and comes up in the next, whose mouse stage delivers the release to what
/// lies under the pointer. Two steps.
inline void click(eng::InstanceId id, int button) {
  point_at(id);
  eng::window_input::button_down(button);
  GameTest::step();
  point_at(id);  // the view may have moved in the step
  eng::window_input::button_up(button);
  GameTest::step();
}
/// The player's right click on the instance. Two steps.
inline void right_click(eng::InstanceId id) { click(id, eng::mb_right); }
/// The same with the left button.
inline void left_click(eng::InstanceId id) { click(id, eng::mb_left); }

}  // namespace game::test
