// A colony saved from the pause menu and loaded back from another map, played by the replay
// save_and_load_colony.txt through the game's own input: the summary at the save and the summary
// after the load agree on what a save holds.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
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
      (fs::path(THRESKED_SOURCE_DIR) / "data" / "replays" / "save_and_load_colony.txt").string();
  return app::test::run_headless("--room rm_P01M01 --input " + replay + " --user-dir " +
                                 user.string() + " --steps " + std::to_string(steps));
}

TEST(SaveLoadReplay, TheColonyLoadedFromAnotherMapIsTheColonySaved) {
  const fs::path base = fs::temp_directory_path() / ("thresked-save-replay-" +
                                                     std::to_string(getpid()));
  fs::remove_all(base);
  // The save's last stage writes at step 3038; the load has ended by step 3475.
  auto saved = std::async(std::launch::async, run_to, 3038, base / "a");
  auto loaded = std::async(std::launch::async, run_to, 3480, base / "b");
  const auto at_save = lines_of(saved.get());
  const auto after_load = lines_of(loaded.get());
  fs::remove_all(base);
  ASSERT_EQ(at_save.at("room"), "rm_P01M01");
  ASSERT_EQ(after_load.at("room"), "rm_P01M01");

  // What a save does not hold, each as its own part of the game says:
  const std::set<std::string> not_saved = {
      // the day count and the mission stage the mission script keeps;
      "Day", "Level",
      // a run's record (what it saw, said and spent), kept by the run, not by the world;
      "hash", "steps", "portalsOpened",
      // the new map's own briefing and tutorial pane;
      "instances.obj_LoadingScreen", "instances.obj_TutorialPane", "instances.obj_BtnTutorialPane",
      // the dust the load's clean-up sets off, and the rubble its last stage clears;
      "instances.obj_PSystemBuildingCollapse", "instances.obj_Rubble",
      // kinds no record holds: the map's battalion spawners and its soft rock;
      "instances.obj_EventBattalionSpawner", "instances.obj_MineableBlockSoft",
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
}

}  // namespace
