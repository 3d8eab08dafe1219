// The chapter-1 mission tests: a mission's real room, or its test room of data/rooms/test entered
// under the mission's room name so the dispatcher runs its script, the commander walked along a
// route or into the room's destination zones with the movement keys, and the panel, the stage and
// the lines queued.
#pragma once

#include <algorithm>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>

#include "dialogue/dialog_controller.h"
#include "dialogue/dialog_test_support.h"
#include "engine/ds.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "game/controller.h"
#include "gui/button.h"
#include "gui/square_button.h"
#include "hud_panels/build_panel.h"
#include "mission_scripting/destination_objective.h"
#include "missions/mission_room_test_support.h"
#include "missions/objective.h"
#include "missions/objective_panel.h"
#include "missions/tutorial_pane.h"

namespace game::test {

class ChapterOneTest : public MissionRoomTest {
 protected:
  /// The missions whose tests play in the mission's own room.
  static constexpr const char* kPlayedInOwnRoom[] = {"rm_P01M01"};

  /// Enters the mission's room: its own (data/rooms/<room>.json) for the missions played there,
  /// else data/rooms/test/<room>.json as the room `room`. Its stage 0 has run. False when the
  /// file cannot be read.
  bool start_mission_room(const std::string& room) {
    const bool own = std::find(std::begin(kPlayedInOwnRoom), std::end(kPlayedInOwnRoom), room) !=
                     std::end(kPlayedInOwnRoom);
    std::ifstream in(eng::default_data_dir() + (own ? "/rooms/" : "/rooms/test/") + room + ".json");
    std::stringstream text;
    text << in.rdbuf();
    eng::RoomData data;
    std::string error;
    if (!eng::parse_room(text.str(), data, error)) return false;
    data.name = room;
    return eng::room_start_run(eng::room_add(std::move(data)));
  }

  /// An objective judges itself four times a second: it completes at most a quarter second
  /// (and the panel's advance one step) after its condition first holds.
  static void expect_within_a_judgement(int steps, double from) {
    EXPECT_GE(steps, from);
    EXPECT_LE(steps, from + eng::room_speed / 4 + 1);
  }

  /// Holds the movement key until the commander has reached the destination zone `id` (the zone
  /// is gone); false when he has not within `limit` steps.
  bool walk_into_zone(int key, double zoneId, int limit = 600) {
    hold(key);
    bool reached = false;
    for (int i = 0; i < limit && !reached; ++i) {
      step();
      reached = !zone_stands(zoneId);
    }
    let_go(key);
    step();
    return reached;
  }
  static bool zone_stands(double zoneId) {
    bool found = false;
    eng::each<obj_destination_objective>(
        [&](obj_destination_objective& z) { found |= z.destinationId == zoneId; });
    return found;
  }

  /// A finished building of `object` at (x, y), standing as a completed plot leaves it.
  static eng::InstanceId finish(const char* object, double x, double y) {
    return eng::instance_create(x, y, eng::objects().find(object));
  }

  /// True while the line is showing or waiting in the dialogue queue.
  static bool said(const std::string& line) {
    const std::vector<std::string> texts = showing_and_queued_texts();
    return std::find(texts.begin(), texts.end(), line) != texts.end();
  }

  /// The build panel's buttons, one per control name, as the HUD gives them to it.
  static void give_build_buttons(std::initializer_list<const char*> names) {
    const eng::DsId map = eng::first<obj_BuildPanel>()->btnMap;
    for (const char* name : names) {
      const eng::InstanceId b = eng::instance_create<obj_BtnSquare>(-500, -500);
      eng::set(b, &obj_Btn::uiControlName, std::string(name));
      eng::ds_map_set(map, name, static_cast<double>(b));
    }
  }
};

}  // namespace game::test
