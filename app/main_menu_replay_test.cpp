// The main menu played through its own buttons: the way from the menu into the first mission,
// and settings changed there that the next start of the game reads back.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "run_thresked.h"

namespace {

namespace fs = std::filesystem;

std::string replay(const std::string& name) {
  return (fs::path(THRESKED_SOURCE_DIR) / "data" / "replays" / name).string();
}

/// A fresh user folder for one test, gone when the test ends.
struct UserFolder {
  fs::path path;
  explicit UserFolder(const std::string& name)
      : path(fs::temp_directory_path() / ("thresked-" + name + "-" + std::to_string(getpid()))) {
    fs::remove_all(path);
    fs::create_directories(path);
  }
  ~UserFolder() { fs::remove_all(path); }
};

// Campaign, Chapter 1 and Play at the difficulty the page opens with: the loading card, then the
// story intro of the first mission, then its briefing, which holds the game until a key.
TEST(MainMenuReplay, TheFirstMissionStartsFromTheMenuThroughTheCardTheIntroAndTheBriefing) {
  const UserFolder user("menu-start");
  const auto at = [&](int steps) {
    return app::test::run_headless("--input " + replay("start_first_mission_from_menu.txt") +
                                   " --user-dir " + user.path.string() + " --steps " +
                                   std::to_string(steps));
  };
  EXPECT_TRUE(app::test::holds(at(30), "room = rm_MainMenu\n"));
  const std::string intro = at(300);
  EXPECT_TRUE(app::test::holds(intro, "room = rm_StoryIntro\n")) << intro;
  EXPECT_TRUE(app::test::holds(intro, "difficulty = 1\n")) << intro;
  const std::string briefing = at(905);
  EXPECT_TRUE(app::test::holds(briefing, "room = rm_P01M01\n")) << briefing;
  EXPECT_TRUE(app::test::holds(briefing, "Paused = 1\n")) << briefing;
  const std::string play = at(1000);
  EXPECT_TRUE(app::test::holds(play, "room = rm_P01M01\n")) << play;
  EXPECT_TRUE(app::test::holds(play, "Paused = 0\n")) << play;
  EXPECT_TRUE(app::test::holds(play, "difficulty = 1\n")) << play;
  EXPECT_EQ(at(1000), play);
}

// The sound and lighting rows changed and applied on the menu's settings page, then Exit: the
// file holds them, and the next start's own apply writes back what it read, not the defaults.
TEST(MainMenuReplay, SettingsAppliedOnTheMenuAreWhatTheNextStartReads) {
  const UserFolder user("menu-settings");
  const fs::path file = user.path / "settings.ini";
  const auto first = app::test::run_headless("--input " + replay("menu_settings_then_quit.txt") +
                                             " --user-dir " + user.path.string() + " --steps 100");
  EXPECT_TRUE(app::test::holds(first, "steps = 41\n")) << first;  // Exit ended the game
  const std::string written = app::test::read_whole_file(file);
  EXPECT_TRUE(app::test::holds(written, "audio=\"0.000000\"")) << written;
  EXPECT_TRUE(app::test::holds(written, "lighting=\"4.000000\"")) << written;
  EXPECT_TRUE(app::test::holds(written, "music=\"1.000000\"")) << written;

  app::test::run_headless("--user-dir " + user.path.string() + " --steps 10");
  EXPECT_EQ(app::test::read_whole_file(file), written);
}

}  // namespace
