// "A Growing Threat" played from its start to victory by a replay of a player's keys and clicks:
// the road to the depot, the wood, the walls from the build panel, the night, and the continue
// button of the win, which leads on to Riverwatch. Two runs of the replay give the same game.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <future>
#include <string>

#include "run_thresked.h"

namespace {

namespace fs = std::filesystem;

const std::string kReplay =
    (fs::path(THRESKED_SOURCE_DIR) / "data" / "replays" / "first_mission_victory.txt").string();

struct Played {
  std::string summary;
  std::string campaign;  ///< the campaign progress file the run left, "" without one
};

/// The replay played headless in a user folder of its own, so the win is recorded there.
Played play(const std::string& name) {
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  const fs::path user = fs::temp_directory_path() / (std::string("thresked-") + test->name() + "-" +
                                                     name + "-" + std::to_string(getpid()));
  fs::remove_all(user);
  fs::create_directories(user);
  Played r;
  r.summary = app::test::run_headless("--room rm_P01M01 --input " + kReplay + " --user-dir " +
                                      user.string() + " --steps 5417");
  std::ifstream in(user / "ThreskedCampaign.ini");
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();  // whatever ends its lines
    r.campaign += line + "\n";
  }
  fs::remove_all(user);
  return r;
}

bool has_line(const std::string& summary, const std::string& line) {
  return ("\n" + summary).find("\n" + line + "\n") != std::string::npos;
}

TEST(FirstMissionVictory, TheReplayWinsTheMissionAndOpensRiverwatchTheSameWayEveryRun) {
  ASSERT_TRUE(fs::exists(kReplay)) << kReplay;
  auto second = std::async(std::launch::async, [] { return play("second"); });
  const Played first = play("first");
  const std::string& s = first.summary;

  // The win's continue button, clicked, leads to the next mission.
  EXPECT_TRUE(has_line(s, "room = rm_P01M02")) << s;
  EXPECT_NE(first.campaign.find("[missions]\nrm_P01M02="), std::string::npos) << first.campaign;
  EXPECT_TRUE(has_line(s, "gameOver = 0"));
  // The depot held through the night the mission brings on.
  EXPECT_NE(s.find("\ndayChange.1 = dusk at step "), std::string::npos);
  EXPECT_NE(s.find("\ndayChange.2 = dawn at step "), std::string::npos);
  // What each stage asked of him, in the lines the guard gave when it was done.
  for (const char* said : {
           "Supply Depot Guard: Start by cutting down some trees.",
           "Supply Depot Guard: Part of the wall fell in last night's assault. Use that wood to "
           "rebuild it.",
           "Supply Depot Guard: Keep your weapons raised!",
           "Supply Depot Guard: The other survivors fled to Riverwatch.  Keep heading north!",
       })
    EXPECT_NE(s.find(std::string(", \"") + said + "\"\n"), std::string::npos) << said;

  const Played again = second.get();
  EXPECT_EQ(again.summary, s);
  EXPECT_EQ(again.campaign, first.campaign);
}

}  // namespace
