// The staged save and load: eight steps each, the old file kept until a save has written every
// stage, the global state restored, and every damaged or foreign file refused before anything
// changes.
#include "save/save_load_controller.h"

#include <filesystem>
#include <string>
#include <vector>

#include "engine/ds.h"
#include "engine/math.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "game/controller_test_support.h"
#include "game/globals.h"
#include "game/pause.h"
#include "game/pointer_test_support.h"
#include "gui/message_stack.h"
#include "hud_panels/top_panel.h"
#include "menus/panels/pause_menu.h"
#include "menus/panels/saved_games_test_support.h"
#include "player/player.h"
#include "render/shadow_layers.h"
#include "save/save_driver_test_support.h"
#include "save/save_file_check.h"

namespace game::test {
namespace {

using SaveLoadTest = SaveDriverTest;

TEST_F(SaveLoadTest, ASaveTakesEightStepsFromAPausedGameAndResumesIt) {
  start_map("rm_P01M01");
  scr_toggle_pause_game(1);
  scr_toggle_save_menu();
  ASSERT_EQ(scr_start_save("colony.ini"), 0);
  std::vector<double> stages;
  for (int i = 0; i < 8; ++i) {
    step();
    stages.push_back(driver().saveLoadStep);
    if (i == 0) {
      EXPECT_EQ(global.Paused, 0) << "the first stage resumes the game";
    }
  }
  EXPECT_EQ(stages, (std::vector<double>{1, 2, 3, 4, 5, 6, 7, -1}));
  EXPECT_EQ(driver().isSaving, 0);
  EXPECT_EQ(driver().isLoading, 0);
  EXPECT_EQ(files_in_save_folder(), std::vector<std::string>{"colony.ini"})
      << "the unfinished file became the save";
  EXPECT_EQ(captions(save_panel().selSaveGame),
            (std::vector<std::string>{"colony.ini", "New Save"}));
  EXPECT_EQ(save_panel().settingsActive, 0) << "the finished save closes its panel";
}

TEST_F(SaveLoadTest, ASaveCutOffAfterAnyStageLeavesTheOldFileByteForByte) {
  start_map("rm_P01M01");
  ASSERT_TRUE(save_whole("colony.ini"));
  const std::string old = read_save("colony.ini");
  set_stock("gold", 4321);
  ASSERT_EQ(scr_start_save("colony.ini"), 0);
  for (int stage = 0; stage < 7; ++stage) {
    EXPECT_EQ(read_save("colony.ini"), old) << "after " << stage << " stages";
    step();
  }
  const std::string now = read_save("colony.ini");
  EXPECT_NE(now, old);
  EXPECT_NE(now.find("gold=\"4321.000000\""), std::string::npos);
}

TEST_F(SaveLoadTest, ASaveStoppedByALoadKeepsTheOldFileAndSaysSo) {
  start_map("rm_P01M01");
  ASSERT_TRUE(save_whole("colony.ini"));
  const std::string old = read_save("colony.ini");
  scr_start_save("colony.ini");
  step(3);
  scr_start_load(eng::Value("colony.ini"));
  EXPECT_EQ(last_message(),
            "Not saved: The save of \"colony.ini\" was stopped before it finished; the file is "
            "as it was.");
  step(8);
  EXPECT_EQ(read_save("colony.ini"), old);
  EXPECT_EQ(files_in_save_folder(), std::vector<std::string>{"colony.ini"});
}

TEST_F(SaveLoadTest, AFailedWriteKeepsTheOldSaveAndIsTold) {
  start_map("rm_P01M01");
  ASSERT_TRUE(save_whole("colony.ini"));
  const std::string old = read_save("colony.ini");
  std::filesystem::create_directories(save_path(".colony.ini.part"));  // the write cannot go there
  scr_toggle_pause_game(1);
  ASSERT_EQ(scr_start_save("colony.ini"), 0);
  step(6);
  EXPECT_EQ(driver().isSaving, 1) << "the stages write nothing before the last";
  step(2);
  EXPECT_EQ(read_save("colony.ini"), old);
  EXPECT_EQ(last_message(), "Not saved: \"colony.ini\" could not be written.");
  EXPECT_EQ(driver().isSaving, 0);
  EXPECT_EQ(global.Paused, 0) << "the game goes on all the same";
}

// From the pause menu, a load the file check refuses and a save whose stage fails both end in
// the running game with the message on screen and nothing of the menus left: the next Escape
// shows the menu over a paused game again.
TEST_F(SaveLoadTest, ARefusedLoadOrAFailedSaveFromThePauseMenuEndsInTheRunningGame) {
  const auto menus_shown = [] {
    return eng::first<obj_PauseMenuPanel>()->settingsActive != 0 ||
           save_panel().settingsActive != 0 || load_panel().settingsActive != 0;
  };
  const auto escape = [] {
    tap(eng::vk_escape);
    step();
  };
  const auto menu_button = [](eng::InstanceId obj_PauseMenuPanel::*b) -> const obj_Btn& {
    return *eng::as<obj_Btn>(eng::first<obj_PauseMenuPanel>()->*b);
  };
  for (const bool loading : {true, false}) {
    SCOPED_TRACE(loading ? "a damaged file loaded" : "a save that cannot be written");
    fresh();
    start_play_room();
    ASSERT_TRUE(save_whole("colony.ini"));
    escape();
    ASSERT_TRUE(eng::is_true(global.Paused));
    if (loading) {
      put_save("colony.ini", "[map]\r\nname=\"rm_P01M01\"\r\n[map]\r\n");
      click(menu_button(&obj_PauseMenuPanel::btnOpenLoadPanel));
      click(entry(load_panel().selLoadGame, 1));
      click(*eng::as<obj_Btn>(load_panel().btnLoadAndClosePanel));
    } else {
      std::filesystem::create_directories(save_path(".colony.ini.part"));
      click(menu_button(&obj_PauseMenuPanel::btnOpenSavePanel));
      click(entry(save_panel().selSaveGame, 1));  // types its name
      click(*eng::as<obj_Btn>(save_panel().btnSaveAndClosePanel));
    }
    step(8);  // a save writes its file at its last stage
    EXPECT_EQ(driver().isLoading + driver().isSaving, 0);
    EXPECT_EQ(last_message().rfind(loading ? "Not loaded: " : "Not saved: ", 0), 0u)
        << last_message();
    EXPECT_EQ(global.Paused, 0);
    EXPECT_FALSE(menus_shown());
    escape();
    EXPECT_NE(eng::first<obj_PauseMenuPanel>()->settingsActive, 0);
    EXPECT_EQ(global.Paused, 1);
  }
}

TEST_F(SaveLoadTest, ALoadInTheRunningRoomRestoresTheGlobalStateInEightSteps) {
  start_map("rm_P01M01");
  auto& player = *eng::first<obj_Player>();
  set_stock("gold", 123);
  set_stock("wood", 45);
  set_stock("food", 6);
  set_stock("medkits", 2);
  player.x = 400;
  player.y = 300;
  player.maxHealth = 150;
  global.Health = 77;
  global.difficulty = 2;
  global.Level = 3;  // the nights' attacks and the days to hold count the dawns
  global.Day = 0;  // night, at twenty to ten by the clock
  auto& clock = *eng::first<obj_TopPanel>();
  clock.cntMinutes = 21;
  clock.cntTens = 4;
  clock.cntSeconds = 2;
  eng::ds_map_replace(player.weaponMap, "shotgun", 12);
  ASSERT_TRUE(save_whole("colony.ini"));
  set_stock("gold", 0);
  set_stock("wood", 0);
  player.x = 900;
  player.maxHealth = 100;
  global.Health = 10;
  global.difficulty = 0;
  global.Level = 0;
  global.Day = 1;
  clock.cntMinutes = 8;
  clock.cntTens = clock.cntSeconds = 0;
  eng::ds_map_replace(player.weaponMap, "shotgun", 0);
  scr_toggle_pause_game(1);
  ASSERT_EQ(scr_start_load(eng::Value("colony.ini")), 0);
  std::vector<double> stages;
  for (int i = 0; i < 8; ++i) {
    step();
    stages.push_back(driver().saveLoadStep);
  }
  EXPECT_EQ(stages, (std::vector<double>{1, 2, 3, 4, 5, 6, 7, -1}));
  EXPECT_EQ(stock("gold"), 123);
  EXPECT_EQ(stock("wood"), 45);
  EXPECT_EQ(stock("food"), 6);
  EXPECT_EQ(stock("medkits"), 2);
  EXPECT_EQ(player.maxHealth, 150);
  EXPECT_EQ(global.Health, 77);
  EXPECT_EQ(global.difficulty, 2);
  EXPECT_EQ(global.Level, 3);
  EXPECT_EQ(global.Day, 0);
  EXPECT_EQ(clock.cntMinutes, 21);
  EXPECT_EQ(clock.cntTens, 4);
  EXPECT_EQ(clock.cntSeconds, 2) << "the mission's clock stands still";
  EXPECT_EQ(eng::ds_map_find_value(player.weaponMap, "shotgun").real(), 12);
  EXPECT_EQ(global.Paused, 0);
  EXPECT_EQ(eng::instance_number(eng::objects().find("obj_Rubble")), 0);
  EXPECT_EQ(eng::first<obj_ShadowLayer>()->hasGenerated, 1);
  EXPECT_EQ(eng::first<obj_MountainLayer>()->hasGenerated, 1);
}

TEST_F(SaveLoadTest, ALoadKeepsThePopulationToTheSettlersThatStand) {
  start_map("rm_PlayTest");  // a colony of settlers of every trade
  const double before = stock("population");
  ASSERT_GT(before, 5);
  ASSERT_TRUE(save_whole("colony.ini"));
  ASSERT_TRUE(load_whole("colony.ini"));
  EXPECT_EQ(stock("population"), before);
}

TEST_F(SaveLoadTest, ALoadOfAnotherMapGoesThereAndLoadsAtTheLoadingScreensFifthStep) {
  start_map("rm_P01M01");
  set_stock("gold", 321);
  ASSERT_TRUE(save_whole("far.ini"));
  const std::string saved = read_save("far.ini");
  fresh();
  put_save("far.ini", saved);
  start_map("rm_P01M02");
  show_briefing();  // the saved map opens behind its loading screen, as in the game
  ASSERT_EQ(scr_start_load(eng::Value("far.ini")), 0);
  step();
  EXPECT_EQ(global.loadgameName, "far.ini");
  step();
  ASSERT_EQ(eng::room_get_name(eng::room), "rm_P01M01");
  step(20);
  EXPECT_EQ(global.loadgameName, "");
  EXPECT_EQ(driver().isLoading, 0);
  EXPECT_EQ(stock("gold"), 321);
}

TEST_F(SaveLoadTest, TheConsoleSavesAndLoadsItsOwnFileThatATypedNameMayNotTake) {
  start_map("rm_P01M01");
  EXPECT_NE(typed_save_name_refusal("test_file.ini"), "");
  EXPECT_EQ(save_name_refusal("test_file.ini"), "");
  ASSERT_TRUE(save_whole("test_file.ini"));
  EXPECT_EQ(files_in_save_folder(), std::vector<std::string>{"test_file.ini"});
}

// Every way a file can be unfit: each is refused with a message naming it, the game goes on as
// it was, and the file stays as it is.
TEST_F(SaveLoadTest, AMissingTruncatedDamagedOrForeignFileIsRefusedAndChangesNothing) {
  start_map("rm_P01M01");
  ASSERT_TRUE(save_whole("good.ini"));
  const std::string good = read_save("good.ini");
  // The good file with one value of a section changed.
  const auto replaced = [&](const std::string& section, const std::string& key,
                            const std::string& to) {
    std::string s = good;
    const auto in = s.find("[" + section + "]\r\n");
    const auto at = s.find("\n" + key + "=\"", in);
    EXPECT_NE(in, std::string::npos) << section;
    EXPECT_NE(at, std::string::npos) << key;
    if (in == std::string::npos || at == std::string::npos) return s;
    const auto from = at + key.size() + 3;
    s.replace(from, s.find('"', from) - from, to);
    return s;
  };
  // A file with lines put in under a section's header.
  const auto with_lines = [](std::string s, const std::string& section, const std::string& line) {
    const auto in = s.find("[" + section + "]\r\n");
    EXPECT_NE(in, std::string::npos) << section;
    if (in != std::string::npos) s.insert(in + section.size() + 4, line + "\r\n");
    return s;
  };
  struct Case {
    const char* file;
    std::string bytes;
    const char* told;
  };
  // The box tells the player the file is damaged; the log says what is wrong with it. A file the
  // game cannot read at all (not there, or larger than any save) is told in the box itself.
  const std::vector<Case> cases = {
      {"gone.ini", "", "\"gone.ini\" was not found."},
      {"half.ini", good.substr(0, good.size() / 2), "it names no map"},
      {"cut.ini", good.substr(0, good.size() - 3), "of its lines cannot be read"},
      {"lastline.ini", good.substr(0, good.rfind("name=")), "it names no map"},
      {"garbage.ini", std::string("\x01\x02 not a save \xff", 15), "it names no map"},
      {"foreign.ini", "[Settings]\r\nfullscreen=\"1\"\r\n", "it names no map"},
      {"empty.ini", "", "it names no map"},
      {"unknown.ini", replaced("map", "name", "rm_NoSuchMap"),
       "its map \"rm_NoSuchMap\" is not a map of the game"},
      {"count.ini", replaced("obj_Wall", "count", "1e12"),
       "[obj_Wall] count \"1e12\" is not a count"},
      {"notnumber.ini", replaced("resources", "gold", "lots"),
       "[resources] gold \"lots\" is not a number"},
      // A count no more than a count could be, but more than the section's keys could hold: a
      // million walls at (0, 0) are never made.
      {"million.ini", replaced("obj_Wall", "count", "1000000"),
       "[obj_Wall] count 1000000 is more than its"},
      {"anchors.ini",
       with_lines(replaced("obj_MobSpawner", "count", "1"), "obj_MobSpawner",
                  "x0=\"64\"\r\ny0=\"64\"\r\nanchorCount0=\"1000\""),
       "[obj_MobSpawnerAnchor] is said to hold 1000 entries, more than its 0 keys"},
      {"twicesection.ini", good + "[obj_Wall]\r\ncount=\"0\"\r\n",
       "the section [obj_Wall] is given twice"},
      {"twicekey.ini", with_lines(good, "resources", "gold=\"99999\""),
       "[resources] gold is given twice"},
      // Larger than any save the game writes could be: refused before a byte is parsed.
      {"huge.ini", good + ";" + std::string(save::kMaxSaveBytes, 'x') + "\r\n",
       "\"huge.ini\" cannot be read: it holds more than 64 MB, which no file of the game does."},
  };
  for (const Case& c : cases)
    if (std::string(c.file) != "gone.ini") put_save(c.file, c.bytes);
  set_stock("gold", 55);
  capture_debug();
  for (const Case& c : cases) {
    debug_lines.clear();
    scr_start_load(eng::Value(c.file));
    step(2);
    const std::string quoted = "\"" + std::string(c.file) + "\"";
    if (std::string(c.file) == "gone.ini" || std::string(c.file) == "huge.ini") {
      EXPECT_EQ(last_message(), "Not loaded: " + std::string(c.told));
    } else {
      EXPECT_EQ(last_message(),
                "Not loaded: " + quoted + " cannot be loaded: the file is damaged (debug.log says where).");
      bool logged = false;
      for (const std::string& line : debug_lines)
        logged |= line.rfind("load " + quoted + ": ", 0) == 0 &&
                  line.find(c.told) != std::string::npos;
      EXPECT_TRUE(logged) << c.file << ": the log does not say " << c.told;
    }
    EXPECT_EQ(eng::room_get_name(eng::room), "rm_P01M01") << c.file;
    EXPECT_EQ(stock("gold"), 55) << c.file;
    EXPECT_EQ(driver().isLoading, 0) << c.file;
    if (std::string(c.file) != "gone.ini") {
      EXPECT_EQ(read_save(c.file), c.bytes) << c.file;
    }
  }
}

TEST_F(SaveLoadTest, AKeyMissingFromAGoodFileTakesItsDefaultAndOneLogLine) {
  start_map("rm_P01M01");
  global.Health = 40;
  ASSERT_TRUE(save_whole("good.ini"));
  std::string text = read_save("good.ini");
  const auto at = text.find("curHP=");
  ASSERT_NE(at, std::string::npos);
  text.erase(at, text.find('\n', at) + 1 - at);
  put_save("good.ini", text);
  capture_debug();
  ASSERT_TRUE(load_whole("good.ini"));
  EXPECT_EQ(global.Health, 100);
  int lines = 0;
  for (const std::string& l : debug_lines) lines += l.find("curHP is missing") != std::string::npos;
  EXPECT_EQ(lines, 1);
}

TEST_F(SaveLoadTest, ALoadStartedWithNoFileChosenDoesNothing) {
  start_map("rm_P01M01");
  EXPECT_EQ(scr_start_load(eng::Value(-1.0)), -1);
  EXPECT_EQ(driver().isLoading, 0);
}

}  // namespace
}  // namespace game::test
