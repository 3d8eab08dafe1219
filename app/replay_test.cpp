// A recorded game played back headless: the commander walks to a tree on the play-test map and
// chops it by hand, and the wood shows in the run's summary.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "run_thresked.h"

namespace {

// Replays lie in the project's data folder (named from the source tree, since a compiler cache
// may leave __FILE__ relative to the build folder).
std::string replay(const std::string& name) {
  return (std::filesystem::path(THRESKED_SOURCE_DIR) / "data" / "replays" / (name + ".txt"))
      .string();
}
const std::string kChopTree = replay("chop_tree");

using app::test::run_headless;

std::string chop(int steps) {
  return run_headless("--room rm_PlayTest --input " + kChopTree + " --steps " + std::to_string(steps));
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

TEST(ReplayTest, TheCommanderOpensACrateAndPicksUpTheAmmunitionItLeaves) {
  const auto run = [](int steps) {
    return run_headless("--room rm_PlayTest --input " + replay("open_crate") + " --steps " +
                        std::to_string(steps));
  };
  // The right button comes up in step 36: the crate pays, breaks and leaves its pickup under him.
  const std::string before = run(35);
  EXPECT_TRUE(has_line(before, "itemMap.gold = 0")) << before;
  EXPECT_TRUE(has_line(before, "weaponMap.assaultRifle = -1"));
  const std::string after = run(60);
  EXPECT_TRUE(has_line(after, "itemMap.gold = 30")) << after;
  EXPECT_TRUE(has_line(after, "weaponMap.assaultRifle = 74"));
  EXPECT_TRUE(has_line(after, "itemMap.food = 200")) << "the crate held gold only";
}

TEST(ReplayTest, WithoutTheReplayNoWoodIsCutAndThePlaybackRepeatsExactly) {
  EXPECT_TRUE(has_line(run_headless("--room rm_PlayTest --steps 200"), "itemMap.wood = 0"));
  EXPECT_EQ(chop(200), chop(200));
}

}  // namespace
