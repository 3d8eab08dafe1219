// A play room with its objective panel for the mission tests, and helpers to make objectives.
#pragma once

#include <string>
#include <vector>

#include "engine/ds.h"
#include "engine/runtime.h"
#include "engine/scripts.h"
#include "game/controller.h"
#include "game/game_test_support.h"
#include "missions/level_stage.h"
#include "missions/objective.h"
#include "missions/objective_panel.h"

namespace game::test {

class MissionTest : public GameTest {
 protected:
  /// A play room named `room` holding the controller and then `rest`.
  void start_mission(const std::string& room = "rm_GameTest",
                     std::vector<eng::PlacedInstance> rest = {}) {
    start_room(play_room(std::move(rest)), 2048, 2048, room);
  }
  static obj_ObjectivePanel& panel() { return *eng::first<obj_ObjectivePanel>(); }
  static obj_Controller& controller() { return *eng::first<obj_Controller>(); }

  template <class T = obj_ObjectiveUnit>
  static T& objective(double type) {
    auto& o = *eng::as<T>(eng::instance_create<T>(0, 0));
    o.type = type;
    return o;
  }
  static void set_stock(const char* key, double amount) {
    eng::ds_map_set(controller().itemMap, key, amount);
  }
  static double stock(const char* key) {
    return eng::ds_map_find_value(controller().itemMap, key).real();
  }
  static bool complete(const obj_ObjectiveUnit& o) { return o.complete > 0.5; }
};

}  // namespace game::test
