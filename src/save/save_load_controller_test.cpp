// The save driver as far as it goes: a save written whole under its name, replacing an older
// one; a load that goes to the saved room; a missing or damaged file told and nothing changed.
#include "save/save_load_controller.h"

#include <filesystem>
#include <string>

#include "engine/rooms.h"
#include "engine/runtime.h"
#include "game/globals.h"
#include "game/pause.h"
#include "gui/message_stack.h"
#include "menus/panels/saved_games_test_support.h"

namespace game::test {
namespace {

class SaveLoadTest : public SavedGamesTest {
 protected:
  static std::string last_message() {
    std::string out;
    eng::each<obj_MessageBox>([&](obj_MessageBox& b) { out = b.header + ": " + b.text; });
    return out;
  }
  static int files_in_save_folder() {
    int n = 0;
    for (const auto& e : std::filesystem::directory_iterator(save_path("")))
      n += e.is_regular_file() ? 1 : 0;
    return n;
  }
};

TEST_F(SaveLoadTest, ASaveReplacesTheOldFileWholeAndLeavesNothingElse) {
  put_save("Save1.ini", "[old]\r\nkey=\"left from before\"\r\n");
  start_play_room("rm_P01M01");
  ASSERT_EQ(scr_start_save("Save1.ini"), 0);
  step(2);
  const std::string text = read_save("Save1.ini");
  EXPECT_NE(text.find("room=\"rm_P01M01\""), std::string::npos) << text;
  EXPECT_EQ(text.find("left from before"), std::string::npos) << "a new file, not a merge";
  EXPECT_EQ(files_in_save_folder(), 1) << "no temporary file is left";
  EXPECT_EQ(eng::first<obj_SaveLoadController>()->isSaving, 0);
}

TEST_F(SaveLoadTest, AFailedWriteKeepsTheOldSaveAndIsTold) {
  const std::string old = "[obj_SaveLoadController]\r\nroom=\"rm_GameTest\"\r\n";
  put_save("Save1.ini", old);
  std::filesystem::create_directories(save_path(".Save1.ini.part"));  // the write cannot go there
  start_play_room("rm_P01M01");
  scr_toggle_pause_game(1);
  ASSERT_EQ(scr_start_save("Save1.ini"), 0);
  step(2);
  EXPECT_EQ(read_save("Save1.ini"), old);
  EXPECT_EQ(last_message(), "Not saved: \"Save1.ini\" could not be written.");
  EXPECT_EQ(global.Paused, 0) << "the game goes on all the same";
}

TEST_F(SaveLoadTest, ALoadOfAnotherRoomGoesThereWithItsNamePending) {
  eng::RoomData other;
  other.name = "rm_OtherMap";
  eng::room_add(std::move(other));
  put_save("far.ini", "[obj_SaveLoadController]\r\nroom=\"rm_OtherMap\"\r\n");
  start_play_room();
  scr_toggle_pause_game(1);
  ASSERT_EQ(scr_start_load(eng::Value("far.ini")), 0);
  step();
  EXPECT_EQ(global.Paused, 0) << "the load resumes the game first";
  step();
  EXPECT_EQ(global.loadgameName, "far.ini");
  step();
  EXPECT_EQ(eng::room_get_name(eng::room), "rm_OtherMap");
}

TEST_F(SaveLoadTest, ALoadOfTheRoomItIsInLeavesNothingPending) {
  put_save("here.ini", "[obj_SaveLoadController]\r\nroom=\"rm_GameTest\"\r\n");
  start_play_room();
  global.loadgameName = "here.ini";
  scr_start_load(eng::Value("here.ini"));
  step(2);
  EXPECT_EQ(eng::room_get_name(eng::room), "rm_GameTest");
  EXPECT_EQ(global.loadgameName, "");
}

TEST_F(SaveLoadTest, AMissingOrDamagedSaveIsToldAndChangesNothing) {
  put_save("garbage.ini", std::string("\x01\x02 not a save \xff", 15));
  put_save("unknown.ini", "[obj_SaveLoadController]\r\nroom=\"rm_NoSuchMap\"\r\n");
  put_save("sprite.ini", "[obj_SaveLoadController]\r\nroom=\"spr_PausePanel\"\r\n");
  start_play_room();
  struct Case {
    const char* file;
    const char* told;
  } cases[] = {
      {"gone.ini", "Not loaded: \"gone.ini\" was not found."},
      {"garbage.ini", "Not loaded: \"garbage.ini\" is damaged: it names no map of the game."},
      {"unknown.ini", "Not loaded: \"unknown.ini\" is damaged: it names no map of the game."},
      {"sprite.ini", "Not loaded: \"sprite.ini\" is damaged: it names no map of the game."},
      {"../settings.ini", "Not loaded: \"../settings.ini\" was not found."},
  };
  for (const Case& c : cases) {
    scr_start_load(eng::Value(c.file));
    step(2);
    EXPECT_EQ(last_message(), c.told);
    EXPECT_EQ(eng::room_get_name(eng::room), "rm_GameTest") << c.file;
    EXPECT_EQ(global.loadgameName, "") << c.file;
    EXPECT_EQ(eng::first<obj_SaveLoadController>()->isLoading, 0) << c.file;
  }
  EXPECT_EQ(read_save("unknown.ini"), "[obj_SaveLoadController]\r\nroom=\"rm_NoSuchMap\"\r\n")
      << "the file is left as it was";
}

}  // namespace
}  // namespace game::test
