// Shared set-up for the commander's tests: a play room with the commander placed after the game
// controller, keys held and let go through the window's input, and short ways to reach the
// instances a test looks at.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets.h"
#include "engine/audio.h"
#include "engine/input.h"
#include "engine/object.h"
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
  /// room's first step.
  obj_Player& start_commander(double x, double y, std::vector<eng::PlacedInstance> rest = {}) {
    std::vector<eng::PlacedInstance> placed{at("obj_Player", x, y)};
    for (auto& p : rest) placed.push_back(std::move(p));
    start_room(play_room(std::move(placed)));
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
};

}  // namespace game::test
