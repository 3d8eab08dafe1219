// Starting the program: on the main menu, or through it straight into a chosen room; and a move
// to a room that cannot be read, refused wherever the player makes it.
#include "menus/main_menu/start_up.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>

#include "engine/assets.h"
#include "engine/ds.h"
#include "engine/ini.h"
#include "engine/input.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "game/controller.h"
#include "game/game_test_support.h"
#include "game/globals.h"
#include "game/pointer_test_support.h"
#include "gui/gui_test_support.h"
#include "gui/message_stack.h"
#include "gui/radio_lists.h"
#include "menus/main_menu/menu_controller.h"
#include "menus/panels/load_panel.h"
#include "menus/panels/pause_menu.h"
#include "missions/campaign_order.h"
#include "missions/level_stage.h"
#include "missions/mission_end.h"
#include "missions/objective_panel.h"
#include "save/save_load_controller.h"

namespace game::test {
namespace {

class StartUpTest : public GameTest {};

TEST_F(StartUpTest, TheProgramStartsOnTheMainMenu) {
  std::string error;
  ASSERT_TRUE(start_program(-1, error)) << error;
  EXPECT_EQ(eng::room_get_name(eng::room), "rm_MainMenu");
  EXPECT_EQ(eng::room, 0);
  EXPECT_EQ(eng::instance_number(eng::objects().find("obj_MenuController")), 1);
  EXPECT_EQ(eng::instance_number(eng::objects().find("obj_GameGui")), 1);
}

TEST_F(StartUpTest, AChosenRoomSeesWhatTheMenuSetUpBeforeItsFirstStep) {
  // Stands for the menu's start-up, which sets the program's globals.
  eng::register_room_code("rm_MainMenu", [] { global.difficulty = 3; });
  double seen = -1;
  eng::register_room_code("rm_P01M02", [&seen] { seen = global.difficulty; });
  std::string error;
  ASSERT_TRUE(start_program(eng::assets().find(eng::AssetKind::Room, "rm_P01M02"), error)) << error;
  EXPECT_EQ(eng::room_get_name(eng::room), "rm_P01M02");
  EXPECT_EQ(seen, 3);
  EXPECT_EQ(eng::step_count(), 0u) << "no step of the menu ran";
  EXPECT_EQ(eng::instance_number(eng::objects().find("obj_MenuController")), 0);
}

// With no settings yet, each option the program reads on its way from the menu into a mission
// and through its first steps is told missing once: the default used is written in its place.
TEST_F(StartUpTest, AFreshUserFolderTellsEachMissingSettingOnce) {
  capture_debug();
  std::string error;
  ASSERT_TRUE(start_program(eng::assets().find(eng::AssetKind::Room, "rm_P01M01"), error)) << error;
  step(30);
  std::map<std::string, int> told;
  for (const std::string& line : debug_lines)
    if (line.find("\" is missing, using") != std::string::npos) ++told[line];
  EXPECT_GE(told.size(), 8u) << "the menu and the mission read most of the options";
  for (const auto& [line, times] : told) EXPECT_EQ(times, 1) << line;
}

// A move to a map whose file cannot be read, as the player makes it: the Start button of the
// campaign menu, Continue after a victory, and Load in the load panel. Each is refused with a
// message box; the player stays in the room they were in, which runs on.
class RoomRefusalTest : public GuiTest {
 protected:
  static eng::AssetIndex unreadable_room() {
    return eng::assets().add_name(eng::AssetKind::Room, "rm_NoFile");  // no file in data/rooms
  }
  static int boxes_saying_map_not_opened() {
    int n = 0;
    eng::each<obj_MessageBox>([&](obj_MessageBox& b) {
      n += b.header == "Map not opened" && b.text.find("rm_NoFile") != std::string::npos;
    });
    return n;
  }
  /// The player is where they were, and that room still runs its steps.
  void expect_stayed_in(const std::string& room) {
    EXPECT_EQ(eng::room_get_name(eng::room), room);
    const std::uint64_t before = eng::step_count();
    step(3);
    EXPECT_EQ(eng::step_count(), before + 3);
    EXPECT_EQ(eng::room_get_name(eng::room), room);
    EXPECT_EQ(boxes_saying_map_not_opened(), 1);
  }
  static const obj_Btn& button(eng::InstanceId id) {
    return dynamic_cast<const obj_Btn&>(*eng::find_instance(id));
  }
  static RadioEntry& entry(eng::InstanceId id) {
    return *dynamic_cast<RadioEntry*>(eng::find_instance(id));
  }
  /// A click on a list's entry where the menu draws it, at its room place.
  static void click_entry(const RadioEntry& e) {
    point_gui(e.x + 3, e.y + 3);
    eng::window_input::button_down(eng::mb_left);
    step();
    eng::window_input::button_up(eng::mb_left);
    step();
  }
};

TEST_F(RoomRefusalTest, TheCampaignMenuStaysWhenTheChosenMissionCannotBeRead) {
  start_gui_room(0, 0, {at("obj_MenuController")}, "rm_MainMenu");
  point_away();
  step();
  const auto& m = *eng::first<obj_MenuController>();
  click(button(static_cast<eng::InstanceId>(eng::ds_list_find_value(m.topBtnList, 1).real())));
  click(button(m.chapter1btn));
  // The chapter's first mission stands for a reached mission whose map file went missing.
  RadioEntry& first = entry(entry(m.selCamp0).optionArray.at(1));
  unreadable_room();
  first.purpose = "rm_NoFile";
  eng::ds_map_add(m.ds_campaignMap, "mission_rm_NoFile", 1.0);
  click_entry(first);
  ASSERT_EQ(entry(m.selCamp0).state, "rm_NoFile");
  click(button(m.startCampBtn));
  EXPECT_EQ(eng::instance_number(eng::objects().find("obj_MainMenuLoadingScreen")), 0);
  expect_stayed_in("rm_MainMenu");
  EXPECT_TRUE(eng::instance_exists(m.startCampBtn)) << "the menu's page is still there";
}

TEST_F(RoomRefusalTest, ContinueAfterAVictoryStaysWhenTheNextMissionCannotBeRead) {
  register_mission_script("scr_level_rm_P01M01", [](obj_ObjectivePanel& panel, double) {
    eng::ds_list_clear(panel.objList);
    scr_complete_objectives(panel);
  });
  scr_setup_story();
  eng::ds_list_replace(global.Story, 1, static_cast<double>(unreadable_room()));
  start_gui_room(0, 0, {at("obj_Controller")}, "rm_P01M01");
  const eng::InstanceId next = eng::first<obj_Controller>()->btnContinue;
  ASSERT_TRUE(eng::instance_exists(next));
  click(button(next));
  expect_stayed_in("rm_P01M01");
  EXPECT_TRUE(eng::instance_exists(next)) << "the victory's Continue is still there";
}

TEST_F(RoomRefusalTest, ALoadStaysWhenTheSavedMapCannotBeRead) {
  const eng::AssetIndex far = unreadable_room();
  start_gui_room(0, 0, {at("obj_Controller")}, "rm_GameTest");
  // A whole save of this room, then its map made the one that cannot be read.
  scr_start_save("far.ini");
  step(8);
  eng::ini_open("savegame/far.ini");
  eng::ini_write_string("map", "name", eng::room_get_name(far));
  eng::ini_close();
  tap(eng::vk_escape);  // the pause menu
  step();
  click(button(eng::first<obj_PauseMenuPanel>()->btnOpenLoadPanel));
  const auto& load = *eng::first<obj_LoadgamePanel>();
  click(button(entry(load.selLoadGame).optionArray.at(1)));
  click(button(load.btnLoadAndClosePanel));
  step(3);
  expect_stayed_in("rm_GameTest");
  EXPECT_EQ(global.loadgameName, "") << "no later room loads the save";
}

}  // namespace
}  // namespace game::test
