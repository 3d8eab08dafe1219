// Shared set-up for the commander's tests: a play room with the commander placed after the game
// controller, keys held and let go through the window's input, and short ways to reach the
// instances a test looks at.
#pragma once

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets.h"
#include "engine/audio.h"
#include "engine/input.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "game/audio_test_support.h"
#include "game/controller.h"
#include "game/globals.h"
#include "player/player.h"

namespace game::test {

// Input, like everything else, starts afresh in every test: the runtime reset lets go of keys.
class PlayerTest : public AudioTest {
 protected:
  /// A play room with the commander at (x, y), then `rest`; returns the commander after the
  /// room's first step. The mouse rests 100 pixels to his right, so he faces right (0 degrees).
  obj_Player& start_commander(double x, double y, std::vector<eng::PlacedInstance> rest = {}) {
    std::vector<eng::PlacedInstance> placed{at("obj_Player", x, y)};
    for (auto& p : rest) placed.push_back(std::move(p));
    start_room(play_room(std::move(placed)));
    point_room(x + 100, y);
    step();
    return me();
  }

  static obj_Player& me() { return *eng::first<obj_Player>(); }
  static obj_Controller& controller() { return *eng::first<obj_Controller>(); }

  /// The key goes down at the next step and stays down.
  static void hold(int key) { eng::window_input::key_down(key); }
  /// The key goes up at the next step.
  static void let_go(int key) { eng::window_input::key_up(key); }
  /// Down at the next step, up at the one after.
  void tap(int key) {
    hold(key);
    step();
    let_go(key);
  }

  /// The pointer over room pixel (rx, ry), through view 0 as it stands now (headless, window and
  /// port pixels coincide).
  static void point_room(double rx, double ry) {
    eng::window_input::pointer(
        eng::view_xport[0] + (rx - eng::view_xview[0]) * eng::view_wport[0] / eng::view_wview[0],
        eng::view_yport[0] + (ry - eng::view_yview[0]) * eng::view_hport[0] / eng::view_hview[0]);
  }
  /// A click of `button` at room pixel (rx, ry) as the window reports it: down in one step (its
  /// press events run there), up in the next. Two steps.
  static void click_at(double rx, double ry, int button = eng::mb_left) {
    point_room(rx, ry);
    eng::window_input::button_down(button);
    step();
    point_room(rx, ry);  // the view may have moved in the step
    eng::window_input::button_up(button);
    step();
  }

  /// He turns to `angle` at the end of the next step: the mouse goes `distance` pixels that way
  /// from him. One step.
  static void face(double angle, double distance = 300) {
    point_room(me().x + eng::lengthdir_x(distance, angle),
               me().y + eng::lengthdir_y(distance, angle));
    step();
  }

  /// The commander walks with the arrow keys until his origin is within 4 pixels of (x, y), at
  /// most `limit` steps; false when he never got there.
  bool walk_to(double x, double y, int limit = 30 * 30) {
    bool ok = false;
    for (int i = 0; i < limit && !ok; ++i) {
      const double dx = x - me().x, dy = y - me().y;
      ok = std::abs(dx) <= 4 && std::abs(dy) <= 4;
      press(eng::vk_right, !ok && dx > 4);
      press(eng::vk_left, !ok && dx < -4);
      press(eng::vk_down, !ok && dy > 4);
      press(eng::vk_up, !ok && dy < -4);
      step();
    }
    return ok;
  }

  /// Every live instance of T, in creation order.
  template <class T>
  static std::vector<T*> all_of() {
    std::vector<T*> out;
    eng::each<T>([&](T& t) { out.push_back(&t); });
    return out;
  }

  /// The first placed instance of T (the room's own placement order).
  template <class T>
  static T& the() {
    return *eng::first<T>();
  }

 private:
  // Only a change of a key goes to the window's input.
  void press(int key, bool down) {
    bool& held = held_[key];
    if (down == held) return;
    held = down;
    if (down)
      hold(key);
    else
      let_go(key);
  }
  std::map<int, bool> held_;
};

}  // namespace game::test
