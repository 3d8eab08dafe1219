// A game saved from the pause menu and loaded back from another map, played by the replay
// save_and_load_cave.txt through the game's own input: the first mission to its first night, the
// cave-in mined, the wall rebuilt, saved as "cave", the main menu, a survival map, and "cave"
// loaded from that map's pause menu. The summary after the load is the summary at the save but
// for what a run keeps of itself; then a damaged copy of the save is refused and the game runs on,
// and the next Escape brings the pause menu over the paused game.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <future>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "run_thresked.h"

namespace {

namespace fs = std::filesystem;

/// The summary's `name = value` lines.
std::map<std::string, std::string> lines_of(const std::string& summary) {
  std::map<std::string, std::string> out;
  std::istringstream in(summary);
  for (std::string line; std::getline(in, line);)
    if (const auto eq = line.find(" = "); eq != std::string::npos)
      out[line.substr(0, eq)] = line.substr(eq + 3);
  return out;
}

std::string run_to(int steps, const fs::path& user) {
  const std::string replay =
      (fs::path(THRESKED_SOURCE_DIR) / "data" / "replays" / "save_and_load_cave.txt").string();
  return app::test::run_headless("--room rm_P01M01 --input " + replay + " --user-dir " +
                                 user.string() + " --steps " + std::to_string(steps));
}

/// The step at which the save's last stage has written the file.
constexpr int kSaved = 3038;

TEST(SaveLoadReplay, TheGameLoadedFromAnotherMapIsTheGameSavedAndADamagedCopyIsRefused) {
  const fs::path base =
      fs::temp_directory_path() / ("thresked-save-replay-" + std::to_string(getpid()));
  fs::remove_all(base);
  // A damaged copy of the game's own save beside it, in every run: the first half of the file.
  run_to(kSaved, base / "first");
  const std::string cave = app::test::read_whole_file((base / "first" / "savegame" / "cave.ini").string());
  ASSERT_GT(cave.size(), 1000u) << "no save was written";
  for (const char* run : {"a", "b", "c", "d"}) {
    fs::create_directories(base / run / "savegame");
    std::ofstream(base / run / "savegame" / "cave_copy.ini", std::ios::binary)
        << cave.substr(0, cave.size() / 2);
  }
  auto saved = std::async(std::launch::async, run_to, kSaved, base / "a");
  auto loaded = std::async(std::launch::async, run_to, 3480, base / "b");  // loaded by 3475
  auto refused = std::async(std::launch::async, run_to, 3535, base / "c");
  auto escaped = std::async(std::launch::async, run_to, 3545, base / "d");
  const auto at_save = lines_of(saved.get());
  const auto after_load = lines_of(loaded.get());
  const auto after_refusal = lines_of(refused.get());
  const auto after_escape = lines_of(escaped.get());
  const std::string log = app::test::read_whole_file((base / "c" / "debug.log").string());
  fs::remove_all(base);
  ASSERT_EQ(at_save.at("room"), "rm_P01M01");
  ASSERT_EQ(after_load.at("room"), "rm_P01M01");

  // What a save does not hold, each as its own part of the game says:
  const std::set<std::string> not_saved = {
      // a run's record (what it saw, said and spent), kept by the run, not by the world;
      "hash", "steps", "portalsOpened",
      // the briefing of the map the load moved to, which waits for its key;
      "instances.obj_LoadingScreen",
      // the dust the load's clean-up sets off, and the rubble its last stage clears, whatever
      // made it;
      "instances.obj_PSystemBuildingCollapse", "instances.obj_Rubble",
      // kinds no record holds: the map's battalion spawners;
      "instances.obj_EventBattalionSpawner",
      // objectives done with, no longer in the panel's lists, which are what the panel keeps.
      "instances.obj_ObjectiveUnit",
  };
  for (const auto& [name, value] : at_save) {
    if (not_saved.count(name) || name.rfind("dialog.", 0) == 0 ||
        name.rfind("roundsSpent.", 0) == 0 || name.rfind("projectilesMade.", 0) == 0 ||
        name.rfind("kills.", 0) == 0 || name.rfind("lost.", 0) == 0 ||
        name.rfind("dayChange.", 0) == 0)
      continue;
    const auto it = after_load.find(name);
    EXPECT_TRUE(it != after_load.end() && it->second == value)
        << name << ": " << value << " at the save, "
        << (it == after_load.end() ? "none" : it->second) << " after the load";
  }
  // The cave-in mined before the save stays open.
  EXPECT_EQ(after_load.count("instances.obj_MineableBlockSoft"),
            at_save.count("instances.obj_MineableBlockSoft"));

  // The damaged copy: refused, told, and the game runs on; Escape brings the menu and the pause.
  EXPECT_NE(log.find("Not loaded: \"cave_copy.ini\""), std::string::npos) << log;
  EXPECT_EQ(after_refusal.at("room"), "rm_P01M01");
  EXPECT_EQ(after_refusal.at("Paused"), "0");
  EXPECT_EQ(after_refusal.at("instances.obj_MessageBox"), "1");
  EXPECT_EQ(after_escape.at("Paused"), "1");
}

}  // namespace
