// Each mission of the first chapter, and a night on a survival map, saved from the pause menu in
// the middle of a stage (shots in flight, a trigger still waiting), loaded back from the pause
// menu at once, and played on with the rest of the mission's own replay to its victory: what the
// save kept is enough to win the mission with the same keys and clicks.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "run_thresked.h"

namespace {

namespace fs = std::filesystem;

struct Mission {
  const char* room;
  const char* replay;  ///< in data/replays; nullptr for a map played without input but the save
  int save_at;         ///< the step of the Escape that opens the pause menu
  int escapes;         ///< Escapes before the pause menu opens (what the step shows closes first)
  int steps;           ///< the steps of the whole run, the save and the load included
  const char* won;     ///< the room the win's continue button leads to; nullptr on a survival map
  std::vector<const char*> held;  ///< sections the save holds entries of: what was under way
};

/// How a case is named in the test list.
void PrintTo(const Mission& m, std::ostream* out) {
  *out << m.room;
}

/// Steps the save and the load add to the replay: the paused menus, the save's eight stages with
/// the game running, and the load's, after which the game goes on from what was saved.
constexpr int kSaveAndLoadSteps = 85;

/// The pause menu's Save with the name "mission", then its Load of that save (the only one in
/// the list), from the Escape at `at`.
std::string save_and_load_at(int at, int escapes) {
  std::ostringstream out;
  for (int k = escapes - 1; k > 0; --k) out << "@" << at - 3 * k << " key tap vk_escape\n";
  out << "@" << at << " key tap vk_escape\n"
      << "@" << at + 10 << " click control btnOpenSaveScreen\n"
      << "@" << at + 20 << " text \"mission\"\n"
      << "@" << at + 30 << " click control btnSaveAndCloseSavePanel\n"
      << "@" << at + 50 << " key tap vk_escape\n"
      << "@" << at + 60 << " click control btnOpenLoadScreen\n"
      << "@" << at + 70 << " pointer gui 960 406\n"
      << "@" << at + 70 << " press left\n"
      << "@" << at + 71 << " release left\n"
      << "@" << at + 80 << " click control btnLoadAndCloseLoadPanel\n";
  return out.str();
}

/// The mission's replay with the save and the load put in before its step `at`, every later step
/// moved on by the steps they take. Without a replay, the briefing is dismissed as a player does.
std::string replay_with_save_and_load(const Mission& m) {
  std::string base = "replay 1\nseed 1\n@17 key tap vk_alt\n";
  if (m.replay)
    base = app::test::read_whole_file(
        (fs::path(THRESKED_SOURCE_DIR) / "data" / "replays" / m.replay).string());
  const std::regex step_line(R"(^@(\d+) (.*)$)");
  std::istringstream in(base);
  std::ostringstream out;
  bool put = false;
  for (std::string line; std::getline(in, line);) {
    std::smatch s;
    if (std::regex_match(line, s, step_line) && std::stoi(s[1]) >= m.save_at) {
      if (!put) out << save_and_load_at(m.save_at, m.escapes);
      put = true;
      line = "@" + std::to_string(std::stoi(s[1]) + kSaveAndLoadSteps) + " " + s[2].str();
    }
    out << line << "\n";
  }
  if (!put) out << save_and_load_at(m.save_at, m.escapes);
  return out.str();
}

bool has_line(const std::string& summary, const std::string& line) {
  return ("\n" + summary).find("\n" + line + "\n") != std::string::npos;
}

class MissionSaveLoadTest : public ::testing::TestWithParam<Mission> {};

TEST_P(MissionSaveLoadTest, SavedAndLoadedMidStageTheMissionIsStillWonWithItsOwnReplay) {
  const Mission& m = GetParam();
  const fs::path dir = fs::temp_directory_path() /
                       ("thresked-mission-save-" + std::string(m.room) + "-" +
                        std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "user");
  const fs::path replay = dir / "replay.txt";
  std::ofstream(replay) << replay_with_save_and_load(m);
  const std::string user = (dir / "user").string();
  const std::string args = "--room " + std::string(m.room) + " --input " + replay.string() +
                           " --user-dir " + user;
  const std::string summary = app::test::run_headless(args + " --steps " + std::to_string(m.steps));
  const std::string campaign = app::test::read_whole_file((dir / "user" / "ThreskedCampaign.ini").string());
  const std::string saved =
      app::test::read_whole_file((dir / "user" / "savegame" / "mission.ini").string());
  const std::string log = app::test::read_whole_file((dir / "user" / "debug.log").string());
  fs::remove_all(dir);

  ASSERT_FALSE(saved.empty()) << "no save was written\n" << log;
  EXPECT_EQ(log.find("is not there"), std::string::npos) << "a click missed its control\n" << log;
  EXPECT_NE(log.find("load \"mission.ini\": loaded"), std::string::npos) << log;
  // Mid-stage: what was under way went into the save.
  for (const char* section : m.held)
    EXPECT_TRUE(std::regex_search(
        saved, std::regex(std::string(R"(\[)") + section + R"(\]\r\ncount="[1-9])")))
        << "the save holds no " << section;
  EXPECT_TRUE(has_line(summary, "gameOver = 0")) << summary;
  if (m.won) {
    EXPECT_TRUE(has_line(summary, "room = " + std::string(m.won))) << summary;
    EXPECT_NE(campaign.find("[missions]"), std::string::npos) << campaign;
    EXPECT_NE(campaign.find(std::string(m.won) + "="), std::string::npos) << campaign;
  } else {
    // Through the night: the dawn after the save came with the colony fed.
    std::smatch dawn;
    ASSERT_TRUE(std::regex_search(summary, dawn,
                                  std::regex(R"(\ndayChange\.\d+ = dawn at step (\d+), .*famine 0)")))
        << summary;
    EXPECT_GT(std::stoi(dawn[1]), m.save_at);
  }
}

INSTANTIATE_TEST_SUITE_P(
    ChapterOneAndASurvivalMap, MissionSaveLoadTest,
    ::testing::Values(
        // At night on the depot's wall, between two shots at the demons; the night's pane and
        // the pause menu take an Escape each.
        Mission{"rm_P01M01", "first_mission_victory.txt", 3388, 2, 5502, "rm_P01M02",
                {"obj_Projectile", "obj_Trigger"}},
        // The Zezeru huts under fire, a third soldier in training at the barracks, the
        // mine's triggers still waiting.
        Mission{"rm_P01M02", "riverwatch_victory.txt", 13402, 1, 14560, "rm_P01M03",
                {"obj_Projectile", "obj_QueuedAction", "obj_Trigger"}},
        // In the Zezeru camp below the eastern hut, the autoturrets placed through the pass
        // firing, a shot on its way to a Gunnar, the recruit buttons' queues kept.
        Mission{"rm_P01M03", "the_seige_of_roanoke_victory.txt", 7800, 1, 9760, "rm_P01M04",
                {"obj_Projectile", "obj_QueuedAction", "obj_Trigger"}},
        // The farmer in training at the granary, the refugees' triggers still waiting; the
        // build panel and the granary's box take an Escape each before the pause menu.
        Mission{"rm_P01M04", "the_lab_victory.txt", 3800, 3, 7700, "rm_P02M01",
                {"obj_QueuedAction", "obj_Trigger"}},
        // Deep in the Lake's first night, its portal open, the turrets firing, the commander
        // out of the waves' way.
        Mission{"rm_Lake", "lake_night.txt", 9500, 1, 11700, nullptr, {"obj_Projectile"}}),
    [](const auto& info) { return std::string(info.param.room).substr(3); });

}  // namespace
