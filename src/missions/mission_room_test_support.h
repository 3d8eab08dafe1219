// A mission room for the tests that play a mission: the commander placed after the game
// controller, walking with the arrow keys, and the debug console to bring on the next dawn.
#pragma once

#include <string>
#include <vector>

#include "engine/ds.h"
#include "engine/input.h"
#include "missions/mission_test_support.h"
#include "missions/objective.h"
#include "missions/objective_panel.h"
#include "missions/tutorial_pane_test_support.h"
#include "player/player_test_support.h"

namespace game::test {

class MissionRoomTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    hold_tutorial_panes();
  }
  void TearDown() override {
    release_tutorial_panes();
    GameTest::TearDown();
  }

  /// Enters the mission's room: the controller, the commander at (x, y), then `rest`.
  void start_mission_room(const std::string& room, double x, double y,
                          std::vector<eng::PlacedInstance> rest) {
    start_room(commander_room(x, y, std::move(rest)), 2048, 2048, room);
  }
  static obj_ObjectiveUnit& listed(eng::DsId list, int i) {
    return *eng::as<obj_ObjectiveUnit>(
        static_cast<eng::InstanceId>(eng::ds_list_find_value(list, i).real()));
  }
  static eng::PlacedInstance with_field(eng::PlacedInstance p, const std::string& name,
                                        eng::Value v) {
    p.fields.emplace_back(name, std::move(v));
    return p;
  }

  /// The debug console's "day" (F12, the word, Enter, F12): the controller turns day and night.
  void console_turns_the_day() {
    tap(eng::vk_f12);
    step();
    eng::window_input::text("day");
    step();
    tap(eng::vk_enter);
    step();
    tap(eng::vk_f12);
    step();
  }
};

}  // namespace game::test
