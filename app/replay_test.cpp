// A recorded game played back headless: the commander walks to a tree on the play-test map and
// chops it by hand, and the wood shows in the run's summary.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <string>

#include "run_thresked.h"

namespace {

// The replays lie in the project's data folder (named from the source tree, since a compiler
// cache may leave __FILE__ relative to the build folder).
std::string replay(const char* name) {
  return (std::filesystem::path(THRESKED_SOURCE_DIR) / "data" / "replays" / name).string();
}
const std::string kChopTree = replay("chop_tree.txt");

using app::test::run_headless;

std::string chop(int steps) {
  return run_headless("--room rm_PlayTest --input " + kChopTree + " --steps " +
                      std::to_string(steps));
}

bool has_line(const std::string& summary, const std::string& line) {
  return summary.find("\n" + line + "\n") != std::string::npos;
}

std::string field(const std::string& summary, const std::string& key) {
  const std::size_t at = summary.find("\n" + key + " = ");
  if (at == std::string::npos) return "";
  const std::size_t from = at + key.size() + 4;
  return summary.substr(from, summary.find('\n', from) - from);
}

/// The colony's gold after `steps` of the replay's game (its seed) played without any input: what
/// the deaths of the map's placed enemies paid by then, which every replay's gold includes.
double kill_gold(const std::string& replay_file, int steps) {
  std::ifstream in(replay_file);
  std::string line, seed = "0";
  while (std::getline(in, line))
    if (line.rfind("seed ", 0) == 0) seed = line.substr(5);
  const std::string summary =
      run_headless("--room rm_PlayTest --seed " + seed + " --steps " + std::to_string(steps));
  return std::stod(field(summary, "itemMap.gold"));
}

/// The line of the colony's gold: `extra` beyond what the placed enemies' deaths paid.
std::string gold_line(const std::string& replay_file, int steps, double extra) {
  return "itemMap.gold = " +
         std::to_string(static_cast<long>(kill_gold(replay_file, steps) + extra));
}

TEST(ReplayTest, TheCommanderChopsTheTreeBesideHimForTenWoodAStroke) {
  ASSERT_TRUE(std::filesystem::exists(kChopTree)) << kChopTree;
  // The right button comes up in step 63 (the briefing took the first 17); the first stroke is
  // the next step's, then one every two seconds.
  EXPECT_TRUE(has_line(chop(63), "itemMap.wood = 0"));
  EXPECT_TRUE(has_line(chop(64), "itemMap.wood = 10"));
  EXPECT_TRUE(has_line(chop(123), "itemMap.wood = 10"));
  const std::string summary = chop(217);
  EXPECT_TRUE(has_line(summary, "itemMap.wood = 30")) << summary;
  EXPECT_TRUE(has_line(summary, gold_line(kChopTree, 217, 0)));
}

TEST(ReplayTest, TheCommanderOpensACrateAndPicksUpTheAmmunitionItLeaves) {
  const auto run = [](int steps) {
    return run_headless("--room rm_PlayTest --input " + replay("open_crate.txt") + " --steps " +
                        std::to_string(steps));
  };
  // The right button comes up in step 36: the crate pays, breaks and leaves its pickup under him.
  const std::string before = run(35);
  EXPECT_TRUE(has_line(before, gold_line(replay("open_crate.txt"), 35, 0))) << before;
  EXPECT_TRUE(has_line(before, "weaponMap.rifle = -1"));
  const std::string after = run(60);
  EXPECT_TRUE(has_line(after, gold_line(replay("open_crate.txt"), 60, 36))) << after;
  EXPECT_TRUE(has_line(after, "weaponMap.rifle = 14"));
  EXPECT_TRUE(has_line(after, "itemMap.food = 200")) << "the crate held gold only";
}

TEST(ReplayTest, TheCommanderHuntsABeetleOfTheHerdBelowHimWithHisSword) {
  const auto run = [](int steps) {
    return run_headless("--room rm_PlayTest --input " + replay("hunt_beetle.txt") + " --steps " +
                        std::to_string(steps));
  };
  const std::string before = run(30);
  EXPECT_TRUE(has_line(before, "instances.obj_AmbientBeetle = 1")) << before;
  EXPECT_TRUE(has_line(before, "itemMap.food = 200"));
  const std::string after = run(250);
  EXPECT_EQ(after.find("instances.obj_AmbientBeetle ="), std::string::npos) << after;
  EXPECT_TRUE(has_line(after, "instances.obj_AmbientDeer = 2")) << "the other herd is untouched";
  EXPECT_TRUE(has_line(after, "itemMap.food = 208")) << "a beetle feeds the colony 8";
}

TEST(ReplayTest, WithoutTheReplayNoWoodIsCutAndThePlaybackRepeatsExactly) {
  EXPECT_TRUE(has_line(run_headless("--room rm_PlayTest --steps 200"), "itemMap.wood = 0"));
  EXPECT_EQ(chop(200), chop(200));
}

// Ammunition from the console, then every weapon in turn by the number keys and the mouse.
TEST(ReplayTest, TheCommanderFiresEveryWeaponAndSwingsTheSword) {
  const std::string fight =
      "--room rm_PlayTest --input " + replay("fire_every_weapon.txt") + " --steps 277";
  const std::string summary = run_headless(fight);
  for (const char* line : {
           "weaponMap.assaultRifle = 269",  // 299 from the console, 30 fired in two seconds
           "weaponMap.shotgun = 27",
           "weaponMap.rifle = 47",
           "roundsSpent.assaultRifle = 30",
           "roundsSpent.shotgun = 2",
           "roundsSpent.rifle = 2",
           "projectilesMade.obj_PlayerMeleeCone = 1",  // the sword's one hit area
           // 2 pistol, 30 rifle, 10 pellets, 2 sniper, and the turrets' 16 at the placed enemies
           "projectilesMade.obj_Projectile = 60",
       })
    EXPECT_TRUE(has_line(summary, line)) << line << "\n" << summary;
  EXPECT_EQ(run_headless(fight), summary);
}

// The console's "killme" with no teleporter on the map: the game is lost.
TEST(ReplayTest, AScriptedDeathWithoutATeleporterLosesTheGame) {
  const std::string summary =
      run_headless("--room rm_PlayTest --input " + replay("scripted_death.txt") + " --steps 60");
  EXPECT_TRUE(has_line(summary, "Health = 0")) << summary;
  EXPECT_TRUE(has_line(summary, "gameOver = 1")) << summary;
  EXPECT_TRUE(has_line(run_headless("--room rm_PlayTest --steps 60"), "gameOver = 0"));
}

// The recruit replay without its recruit click, or with a right click on the recruit button after
// it: the same game otherwise.
std::string recruit_variant(const std::string& name, bool recruit, const std::string& extra) {
  std::ifstream in(replay("recruit_farmer.txt"));
  std::string text, line;
  while (std::getline(in, line))
    if (recruit || line.find("click control btnRecruitFarmer") == std::string::npos)
      text += line + "\n";
  text += extra;
  const std::string path =
      (std::filesystem::temp_directory_path() / ("thresked-" + name + ".txt")).string();
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
  return path;
}

// The player selects the granary and clicks its recruit button: paid at once, the farmer comes
// 450 steps later, and the food he brings in from the farms shows against the same game without
// him. A field takes 9000 steps to ripen, so his harvest is counted after one whole growth.
TEST(ReplayTest, AFarmerRecruitedAtTheGranaryIsPaidForComesAndBringsInFood) {
  const std::string recruit = "--room rm_PlayTest --input " + replay("recruit_farmer.txt");
  const auto run = [&](const std::string& input, int steps) {
    return run_headless("--room rm_PlayTest --input " + input + " --steps " +
                        std::to_string(steps));
  };
  const std::string before = run_headless(recruit + " --steps 31");
  EXPECT_TRUE(has_line(before, gold_line(replay("recruit_farmer.txt"), 31, 500))) << before;
  EXPECT_TRUE(has_line(before, "itemMap.wood = 500"));
  EXPECT_TRUE(has_line(before, "settlers.obj_Farmer = 2"));
  const std::string paid = run_headless(recruit + " --steps 33");
  EXPECT_TRUE(has_line(paid, gold_line(replay("recruit_farmer.txt"), 33, 450))) << paid;
  EXPECT_TRUE(has_line(paid, "itemMap.wood = 475"));
  EXPECT_TRUE(has_line(paid, "settlers.obj_Farmer = 2")) << "he trains for 450 steps";
  // The button comes up in step 32, whose step counts the first of his 450.
  EXPECT_TRUE(has_line(run_headless(recruit + " --steps 480"), "settlers.obj_Farmer = 2"));
  const std::string arrived = run_headless(recruit + " --steps 481");
  EXPECT_TRUE(has_line(arrived, "settlers.obj_Farmer = 3")) << arrived;
  EXPECT_TRUE(has_line(arrived, gold_line(replay("recruit_farmer.txt"), 481, 450)))
      << "the price stays paid";
  // Twelve settlers, the army of eight and him.
  EXPECT_TRUE(has_line(arrived, "itemMap.population = 21"));

  // The two long games run side by side.
  const std::string no_recruit = recruit_variant("no-recruit", false, "");
  auto worked_run =
      std::async(std::launch::async, [&] { return run_headless(recruit + " --steps 9317"); });
  const std::string without = run(no_recruit, 9317);
  const std::string worked = worked_run.get();
  EXPECT_TRUE(has_line(without, "settlers.obj_Farmer = 2")) << without;
  const double food_arrived = std::stod(field(arrived, "itemMap.food"));
  const double food_worked = std::stod(field(worked, "itemMap.food"));
  const double food_without = std::stod(field(without, "itemMap.food"));
  EXPECT_GT(food_worked, food_arrived) << worked;
  EXPECT_GT(food_worked, food_without) << "the new farmer's harvest";
}

// A right click on the recruit button takes the waiting farmer back and refunds his price.
TEST(ReplayTest, ARightClickOnTheRecruitButtonCancelsTheFarmerAndRefundsHim) {
  const std::string cancel =
      recruit_variant("cancel-recruit", true, "@47 click right control btnRecruitFarmer\n");
  const auto run = [&](int steps) {
    return run_headless("--room rm_PlayTest --input " + cancel + " --steps " +
                        std::to_string(steps));
  };
  EXPECT_TRUE(has_line(run(47), gold_line(replay("recruit_farmer.txt"), 47, 450)));
  const std::string refunded = run(49);
  EXPECT_TRUE(has_line(refunded, gold_line(replay("recruit_farmer.txt"), 49, 500))) << refunded;
  EXPECT_TRUE(has_line(refunded, "itemMap.wood = 500"));
  EXPECT_TRUE(has_line(run(517), "settlers.obj_Farmer = 2")) << "nobody comes";
}

// The player recruits a soldier at the barracks, orders his battalion to a point and then calls
// it back with the follow button: the summary shows him at the point on guard, then following
// at the commander's side. The map's five placed soldiers come first in the summary, so the
// recruit is the sixth.
TEST(ReplayTest, ARecruitedSoldiersBattalionStandsAtItsOrderedPointThenFollowsTheCommander) {
  const auto run = [](int steps) {
    return run_headless("--room rm_PlayTest --input " + replay("recruit_soldier.txt") +
                        " --steps " + std::to_string(steps));
  };
  const std::string paid = run(33);
  EXPECT_TRUE(has_line(paid, gold_line(replay("recruit_soldier.txt"), 33, 350))) << paid;
  EXPECT_TRUE(has_line(paid, "itemMap.wood = 350"));
  EXPECT_EQ(field(paid, "soldier.6"), "") << "he trains for 900 steps";
  EXPECT_EQ(field(run(1029), "soldier.6"), "848, 724, Follow") << "below the barracks' door";

  const std::string at_point = run(1317);
  EXPECT_EQ(field(at_point, "soldier.6"), "1232, 784, Guard") << at_point;
  EXPECT_EQ(field(at_point, "commander"), "1024, 1024");
  const std::string called_back = run(1319);
  EXPECT_EQ(field(called_back, "soldier.6"), "1232, 784, Follow") << "until the commander moves";

  const std::string following = run(1600);
  const std::string commander = field(following, "commander"),
                    soldier = field(following, "soldier.6");
  double cx = 0, cy = 0, sx = 0, sy = 0;
  ASSERT_EQ(std::sscanf(commander.c_str(), "%lf, %lf", &cx, &cy), 2) << following;
  ASSERT_EQ(std::sscanf(soldier.c_str(), "%lf, %lf", &sx, &sy), 2) << following;
  EXPECT_GT(cy, 1024) << "he walked south";
  EXPECT_NEAR(std::hypot(sx - cx, sy - cy), 64, 1) << following;
  EXPECT_NE(soldier.find(", Follow"), std::string::npos);
}
}  // namespace

namespace {

namespace fs = std::filesystem;

class ReplayFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* unit = ::testing::UnitTest::GetInstance();
    folder_ =
        fs::temp_directory_path() / ("thresked-replay-" + std::to_string(unit->random_seed()) +
                                     "-" + unit->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_ / "tmp");
    fs::create_directories(folder_ / "fixture" / "savegame");
    std::ofstream(folder_ / "fixture" / "savegame" / "test_file.ini") << "[a]\nb=1\n";
  }
  void TearDown() override { fs::remove_all(folder_); }
  std::string write_replay(const std::string& text) {
    const fs::path p = folder_ / "r.replay";
    std::ofstream(p, std::ios::binary | std::ios::trunc) << text;
    return p.string();
  }
  fs::path folder_;
};

TEST_F(ReplayFolder, TheFixtureCopyIsRemovedWhenTheGameEnds) {
  const std::string replay = write_replay("replay 1\nuser-dir fixture\n@1 key down vk_right\n");
  // The copy is made in the temporary folder, here one of the test's own.
  const std::string tmp = (folder_ / "tmp").string();
  const char* was = std::getenv("TMPDIR");
  const std::string saved = was ? was : "";
  setenv("TMPDIR", tmp.c_str(), 1);
  const auto r =
      app::test::run_thresked("--headless --room rm_PlayTest --steps 3 --input " + replay, true);
  was ? setenv("TMPDIR", saved.c_str(), 1) : unsetenv("TMPDIR");
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_TRUE(fs::is_empty(folder_ / "tmp")) << "the user-directory copy stayed behind";
  EXPECT_TRUE(fs::exists(folder_ / "fixture" / "savegame" / "test_file.ini"));
}

TEST_F(ReplayFolder, AFixtureOutsideTheReplaysFolderIsRefused) {
  for (const char* dir : {"\"/\"", "/tmp", "../fixture"}) {
    const std::string replay = write_replay(std::string("replay 1\nuser-dir ") + dir + "\n");
    const auto r =
        app::test::run_thresked("--headless --room rm_PlayTest --steps 3 --input " + replay, true);
    EXPECT_NE(r.status, 0) << dir;
    EXPECT_NE(
        r.out.find(replay + " line 2: user-dir wants a folder inside the replay's own folder"),
        std::string::npos)
        << r.out;
  }
}

TEST_F(ReplayFolder, RecordingOverTheReplayBeingPlayedIsRefused) {
  const std::string text = "replay 1\n@1 key down vk_right\n";
  const std::string replay = write_replay(text);
  const std::string other_spelling = (folder_ / "fixture" / ".." / "r.replay").string();
  for (const std::string& record : {replay, other_spelling}) {
    const auto r = app::test::run_thresked(
        "--headless --room rm_PlayTest --steps 3 --input " + replay + " --record " + record, true);
    EXPECT_NE(r.status, 0);
    EXPECT_NE(r.out.find("--record: " + record + " is the replay --input plays"), std::string::npos)
        << r.out;
    std::ifstream in(replay);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), text) << "the replay is intact";
  }
}

}  // namespace
