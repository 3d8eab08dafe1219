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

class PlayerTest : public AudioTest {
 protected:
  void SetUp() override {
    AudioTest::SetUp();
    // Objects take their sprites and masks by name, as the program does after registering them.
    eng::objects().resolve_assets(
        [](std::string_view name) { return eng::assets().find(eng::AssetKind::Sprite, name); });
  }
  void TearDown() override {
    // Let go of every key and forget the releases, so the next test starts with none.
    for (int key : m_held) eng::window_input::key_up(key);
    m_held.clear();
    step();
    eng::io_clear();
    AudioTest::TearDown();
  }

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
  void hold(int key) {
    eng::window_input::key_down(key);
    m_held.push_back(key);
  }
  /// The key goes up at the next step.
  void let_go(int key) {
    eng::window_input::key_up(key);
    m_held.erase(std::remove(m_held.begin(), m_held.end(), key), m_held.end());
  }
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

 private:
  std::vector<int> m_held;
};

}  // namespace game::test
