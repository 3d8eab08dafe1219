// The commander's tests: a play room with the commander placed after the game controller, his
// walks and turns with the keys and the mouse, and short ways to reach the instances a test looks
// at.
#pragma once

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <string_view>
#include <utility>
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
#include "game/controller_test_support.h"
#include "game/globals.h"
#include "game/pointer_test_support.h"
#include "player/player.h"

namespace game::test {

/// The commander placed first in the room.
inline obj_Player& me() { return *eng::first<obj_Player>(); }

/// What a play room with the commander places: the game controller, the commander at (x, y),
/// then `rest`.
inline std::vector<eng::PlacedInstance> commander_room(double x, double y,
                                                       std::vector<eng::PlacedInstance> rest) {
  std::vector<eng::PlacedInstance> placed{GameTest::at("obj_Player", x, y)};
  for (auto& p : rest) placed.push_back(std::move(p));
  return GameTest::play_room(std::move(placed));
}

/// A play room with the commander at (x, y), then `rest`; returns the commander after the
/// room's first step. The mouse rests 100 pixels to his right, so he faces right (0 degrees).
inline obj_Player& start_commander(double x, double y,
                                   std::vector<eng::PlacedInstance> rest = {}) {
  GameTest::start_room(commander_room(x, y, std::move(rest)));
  point_room(x + 100, y);
  GameTest::step();
  return me();
}

/// He turns to `angle` at the end of the next step: the mouse goes `distance` pixels that way
/// from him. One step.
inline void face(double angle, double distance = 300) {
  point_room(me().x + eng::lengthdir_x(distance, angle),
             me().y + eng::lengthdir_y(distance, angle));
  GameTest::step();
}

/// The commander walks with the arrow keys until his origin is within 4 pixels of (x, y), at
/// most `limit` steps; false when he never got there (the keys he holds then stay down).
inline bool walk_to(double x, double y, int limit = 30 * 30) {
  std::map<int, bool> held;
  // Only a change of a key goes to the window's input.
  const auto press = [&](int key, bool down) {
    if (down == held[key]) return;
    held[key] = down;
    if (down)
      hold(key);
    else
      let_go(key);
  };
  bool ok = false;
  for (int i = 0; i < limit && !ok; ++i) {
    const double dx = x - me().x, dy = y - me().y;
    ok = std::abs(dx) <= 4 && std::abs(dy) <= 4;
    press(eng::vk_right, !ok && dx > 4);
    press(eng::vk_left, !ok && dx < -4);
    press(eng::vk_down, !ok && dy > 4);
    press(eng::vk_up, !ok && dy < -4);
    GameTest::step();
  }
  return ok;
}

/// Walks the commander through the points in turn, at most `limit` steps to each; false at the
/// first he cannot reach.
inline bool walk_route(const std::vector<std::pair<double, double>>& points, int limit = 30 * 30) {
  for (const auto& [x, y] : points)
    if (!walk_to(x, y, limit)) return false;
  return true;
}

}  // namespace game::test
