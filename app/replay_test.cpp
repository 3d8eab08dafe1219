// A recorded game played back headless: the commander walks to a tree on the play-test map and
// chops it by hand, and the wood shows in the run's summary.
#include <gtest/gtest.h>

#include <filesystem>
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

TEST(ReplayTest, TheCommanderChopsTheTreeBesideHimForTenWoodAStroke) {
  ASSERT_TRUE(std::filesystem::exists(kChopTree)) << kChopTree;
  // The right button comes up in step 46; the first stroke is the next step's, then one every
  // two seconds.
  EXPECT_TRUE(has_line(chop(46), "itemMap.wood = 0"));
  EXPECT_TRUE(has_line(chop(47), "itemMap.wood = 10"));
  EXPECT_TRUE(has_line(chop(106), "itemMap.wood = 10"));
  const std::string summary = chop(200);
  EXPECT_TRUE(has_line(summary, "itemMap.wood = 30")) << summary;
  EXPECT_TRUE(has_line(summary, "itemMap.gold = 0"));
}

TEST(ReplayTest, WithoutTheReplayNoWoodIsCutAndThePlaybackRepeatsExactly) {
  EXPECT_TRUE(has_line(run_headless("--room rm_PlayTest --steps 200"), "itemMap.wood = 0"));
  EXPECT_EQ(chop(200), chop(200));
}

// Ammunition from the console, then every weapon in turn by the number keys and the mouse.
TEST(ReplayTest, TheCommanderFiresEveryWeaponAndSwingsTheSword) {
  const std::string fight =
      "--room rm_PlayTest --input " + replay("fire_every_weapon.txt") + " --steps 260";
  const std::string summary = run_headless(fight);
  for (const char* line : {
           "weaponMap.assaultRifle = 269",  // 299 from the console, 30 fired in two seconds
           "weaponMap.shotgun = 27", "weaponMap.rifle = 47", "roundsSpent.assaultRifle = 30",
           "roundsSpent.shotgun = 2", "roundsSpent.rifle = 2",
           "projectilesMade.obj_PlayerMeleeCone = 1",  // the sword's one hit area
           "projectilesMade.obj_Projectile = 44",      // 2 pistol, 30 rifle, 10 pellets, 2 sniper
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

}  // namespace
