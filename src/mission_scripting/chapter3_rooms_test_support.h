// The chapter-3 rooms as the game enters them: a room of data/rooms by name, with the commander's
// walks of the mission tests, and the configured instances of a kind found where a room places
// them.
#pragma once

#include <string>
#include <vector>

#include "engine/assets.h"
#include "engine/runtime.h"
#include "missions/mission_room_test_support.h"

namespace game::test {

/// The instance of T whose origin is (x, y), or nullptr.
template <class T>
T* placed_at(double x, double y) {
  T* found = nullptr;
  eng::each<T>([&](T& t) {
    if (!found && t.x == x && t.y == y) found = &t;
  });
  return found;
}

class ChapterThreeRoomTest : public MissionRoomTest {
 protected:
  /// Enters the room of data/rooms: its mission's stage 0 has run, no step yet.
  void enter(const std::string& room) { ASSERT_TRUE(start_room(room)) << room; }

  /// Where the commander stands, for the message of a walk that did not arrive.
  static std::string where() {
    return "the commander stands at " + std::to_string(static_cast<double>(me().x)) + ", " +
           std::to_string(static_cast<double>(me().y));
  }
};

}  // namespace game::test
