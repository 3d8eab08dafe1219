// The objective panel of the mission being played, its stage and its objectives, for every test
// that plays a mission; and a play room with its panel for the objectives' own tests, with
// helpers to make objectives.
#pragma once

#include <string>
#include <vector>

#include "engine/ds.h"
#include "engine/runtime.h"
#include "engine/scripts.h"
#include "game/controller.h"
#include "game/controller_test_support.h"
#include "game/game_test_support.h"
#include "game/globals.h"
#include "missions/level_stage.h"
#include "missions/objective.h"
#include "missions/objective_panel.h"

namespace game::test {

inline obj_ObjectivePanel& panel() { return *eng::first<obj_ObjectivePanel>(); }
inline double stage() { return panel().stage; }
inline bool complete(const obj_ObjectiveUnit& o) { return o.complete > 0.5; }

/// The objectives of the current stage, in the panel's list order.
inline std::vector<obj_ObjectiveUnit*> objectives() {
  std::vector<obj_ObjectiveUnit*> out;
  const eng::DsId list = panel().objList;
  for (int i = 0; i < eng::ds_list_size(list); ++i)
    out.push_back(eng::as<obj_ObjectiveUnit>(
        static_cast<eng::InstanceId>(eng::ds_list_find_value(list, i).real())));
  return out;
}

/// Steps until the stage is `next` (at most `limit` steps), running `before_step` before each;
/// the steps it took.
template <class BeforeStep>
int step_to_stage_with(double next, int limit, BeforeStep before_step) {
  int taken = 0;
  while (stage() < next && taken < limit) {
    before_step();
    GameTest::step();
    ++taken;
  }
  return taken;
}

/// Steps until the stage is `next` (at most `limit` steps); the steps it took.
inline int step_to_stage(double next, int limit) {
  return step_to_stage_with(next, limit, [] {});
}

/// As step_to_stage, with the commander kept standing through a fight he is left idle in: his
/// health is put back to full before each step, as a fighting player's medkits would. A fallen
/// commander ends the game, and a game that is over goes to no further stage.
inline int step_to_stage_standing(double next, int limit) {
  return step_to_stage_with(next, limit, [] { global.Health = 100; });
}

class MissionTest : public GameTest {
 protected:
  /// A play room named `room` holding the controller and then `rest`.
  void start_mission(const std::string& room = "rm_GameTest",
                     std::vector<eng::PlacedInstance> rest = {}) {
    start_room(play_room(std::move(rest)), 2048, 2048, room);
  }
  template <class T = obj_ObjectiveUnit>
  static T& objective(double type) {
    auto& o = *eng::as<T>(eng::instance_create<T>(0, 0));
    o.type = type;
    return o;
  }
};

}  // namespace game::test
