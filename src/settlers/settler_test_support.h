// Shared set-up for the settlers' tests: the commander's room, settlers created in it as the
// recruitment makes them (after the room has started, so they walk out), and their states.
#pragma once

#include "engine/motion.h"
#include "engine/runtime.h"
#include "settlers/player_npc.h"
#include "settlers/states.h"
#include "settlers/trades.h"
#include "world/world_test_support.h"

namespace game::test {

class SettlerTest : public GameTest {
 protected:
  static constexpr double kX = 400, kY = 400;

  /// A settler of kind T created at (x, y) in the running room, as a recruit appears.
  template <class T = obj_Miner>
  static T& make_settler(double x = kX, double y = kY) {
    return *eng::as<T>(eng::instance_create<T>(x, y));
  }
  /// Steps until the settler has walked out and its watcher has had a tick.
  static void until_live(obj_PlayerNPC& s) {
    for (int i = 0; i < 120 && !eng::is_true(s.live); ++i) step();
  }
  /// The object of the settler's current state, -1 when it has none.
  static eng::ObjectIndex state_of(const obj_PlayerNPC& s) {
    const eng::Instance* st = eng::find_active(s.state);
    return st ? st->object_index : -1;
  }
  template <class State>
  static eng::ObjectIndex kind() {
    return eng::object_index_of<State>();
  }
};

/// How many paths exist: paths are numbered upwards and never reused, so every one made so far
/// lies below a new one.
inline int live_paths() {
  const eng::AssetIndex probe = eng::path_add();
  eng::path_delete(probe);
  int live = 0;
  for (eng::AssetIndex p = 0; p < probe; ++p) live += eng::path_exists(p) ? 1 : 0;
  return live;
}

}  // namespace game::test
