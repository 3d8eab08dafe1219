// Starting the program: on the main menu, or through it straight into a chosen room.
#include "menus/main_menu/start_up.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/assets.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "game/game_test_support.h"
#include "game/globals.h"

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

}  // namespace
}  // namespace game::test
