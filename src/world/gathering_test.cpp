// The commander's work by hand: the click that starts it, the stroke timer, what a stroke pays, the
// effects of the work animation, and each way the work ends or is interrupted.
#include "world/gathering.h"

#include <gtest/gtest.h>

#include <utility>

#include <string>

#include "construction/plot.h"
#include "engine/assets.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/particles.h"
#include "engine/runtime.h"
#include "engine/tiles.h"
#include "game/globals.h"
#include "render/path_tiles.h"
#include "world/trees.h"
#include "world/world_test_support.h"

namespace game::test {
namespace {

// A 64-pixel tree whose box starts 20 pixels right of the commander: within his reach.
constexpr double kX = 500, kY = 500;
constexpr double kTreeX = kX + 20, kTreeY = kY - 32;
constexpr int kStrokeSteps = 60;

class GatheringTest : public GameTest {
 protected:
  obj_TreeParent& start_by_tree() {
    start_commander(kX, kY, {at("obj_TreeGrassland001", kTreeX, kTreeY)});
    return the<obj_TreeParent>();
  }
};

/// gatherMod and the wood one stroke pays for it.
class GatherModTest : public GatheringTest,
                      public testing::WithParamInterface<std::pair<double, double>> {};

TEST_P(GatherModTest, StrokesComeOneStepAfterTheClickThenEveryTwoSecondsAndPayWithGatherMod) {
  const auto [gatherMod, per_stroke] = GetParam();
  obj_TreeParent& tree = start_by_tree();
  me().gatherMod = gatherMod;
  right_click(tree.id);
  EXPECT_EQ(controller().playerMode, 2);
  EXPECT_EQ(tree.beingThresked, 1);
  EXPECT_EQ(me().target, tree.id);
  EXPECT_EQ(me().sprite_index, eng::asset_get_index("spr_PlayerWoodcutting"));
  EXPECT_EQ(stock("wood"), 0);
  step();
  EXPECT_EQ(stock("wood"), per_stroke);
  EXPECT_EQ(tree.woodBank, 60 - per_stroke);
  step(kStrokeSteps - 1);
  EXPECT_EQ(stock("wood"), per_stroke);
  step();
  EXPECT_EQ(stock("wood"), 2 * per_stroke);
  EXPECT_EQ(stock("food"), 0);
  EXPECT_EQ(stock("gold"), 0);
}

// 12.5 goes to the even 12, 13.5 to 14.
INSTANTIATE_TEST_SUITE_P(GatherMods, GatherModTest,
                         testing::Values(std::pair{1.0, 10.0}, std::pair{1.25, 12.0},
                                         std::pair{1.35, 14.0}, std::pair{2.0, 20.0}));

TEST_F(GatheringTest, ASpentTreeStopsTheCommander) {
  obj_TreeParent& tree = start_by_tree();
  right_click(tree.id);
  step();
  step(4 * kStrokeSteps);
  EXPECT_EQ(controller().playerMode, 2) << "five strokes leave 10 wood";
  step(kStrokeSteps);
  EXPECT_EQ(stock("wood"), 60);
  EXPECT_EQ(tree.isThresked, 1);
  EXPECT_EQ(controller().playerMode, 0);
  EXPECT_EQ(me().target, eng::noone);
  EXPECT_EQ(me().sprite_index, me().sprite_walking);
  step(kStrokeSteps);
  EXPECT_EQ(stock("wood"), 60);
}

TEST_F(GatheringTest, WalkingOffEndsTheWorkAtOnceAndLetsGoOfTheNode) {
  obj_TreeParent& tree = start_by_tree();
  right_click(tree.id);
  step();
  hold('A');
  step();
  EXPECT_EQ(controller().playerMode, 0);
  EXPECT_EQ(me().target, eng::noone);
  EXPECT_EQ(me().sprite_index, me().sprite_walking);
  EXPECT_EQ(tree.beingThresked, 0);
  let_go('A');
  step(2 * kStrokeSteps);
  EXPECT_EQ(stock("wood"), 10);
}

TEST_F(GatheringTest, ANodeOutOfReachAtTheTickEndsTheWork) {
  obj_TreeParent& tree = start_by_tree();
  right_click(tree.id);
  step();
  me().x = kX - 200;  // carried off without walking
  step(kStrokeSteps - 1);
  EXPECT_EQ(controller().playerMode, 2);
  step();
  EXPECT_EQ(controller().playerMode, 0);
  EXPECT_EQ(me().target, eng::noone);
  EXPECT_EQ(tree.beingThresked, 0);
  EXPECT_EQ(stock("wood"), 10);
}

TEST_F(GatheringTest, ANodeGoneAtTheTickEndsTheWork) {
  obj_TreeParent& tree = start_by_tree();
  right_click(tree.id);
  step();
  eng::instance_destroy(tree.id);
  step(kStrokeSteps - 1);
  EXPECT_EQ(controller().playerMode, 2);
  step();
  EXPECT_EQ(controller().playerMode, 0);
  EXPECT_EQ(me().target, eng::noone);
  EXPECT_EQ(me().sprite_index, me().sprite_walking);
}

TEST_F(GatheringTest, ARollInterruptsTheWorkButKeepsTheTarget) {
  obj_TreeParent& tree = start_by_tree();
  right_click(tree.id);
  step();
  tap('V');
  EXPECT_EQ(controller().playerMode, 9);
  EXPECT_EQ(me().target, tree.id);
  EXPECT_EQ(tree.beingThresked, 0) << "the nearest tree lets go of the claim";
  step(2 * kStrokeSteps);
  EXPECT_EQ(controller().playerMode, 0);
  EXPECT_EQ(stock("wood"), 10) << "no strokes once the mode is gone";
  EXPECT_EQ(me().target, tree.id) << "the ticks leave an idle commander's target alone";
}

TEST_F(GatheringTest, ClickingANodeOutOfReachOnlySoundsTooFar) {
  start_commander(kX, kY, {at("obj_TreeGrassland001", kX + 100, kTreeY)});
  right_click(the<obj_TreeParent>().id);
  EXPECT_TRUE(playing("sfx_TooFar"));
  EXPECT_EQ(controller().playerMode, 0);
  EXPECT_EQ(me().target, eng::noone);
  EXPECT_EQ(the<obj_TreeParent>().beingThresked, 0);
}

class WorkEffectTest : public GatheringTest, public testing::WithParamInterface<const char*> {};

// Chips fly on frame 3 of the work animation: once a loop for chopping, never for fishing.
TEST_P(WorkEffectTest, ChipsFlyOnceALoopOfTheChoppingAnimationOnly) {
  const std::string node = GetParam();
  start_commander(kX, kY, {at(node, kTreeX, kTreeY)});
  eng::tile_add(eng::asset_get_index("bgd_EnvironmentTiles"), 32, 0, 32, 32, kTreeX, kTreeY,
                kFloorLayerDepth);  // water under a fish
  right_click(eng::instance_find(eng::objects().find(node), 0));
  ASSERT_NE(controller().playerMode, 0);
  me().gatherMod = 0;  // strokes pay nothing and throw nothing of their own
  int chip_steps = 0;
  for (int i = 0; i < 16; ++i) {  // two loops of four frames at half speed
    const int before = eng::part_particles_count(global.P_System);
    step();
    if (eng::part_particles_count(global.P_System) > before) ++chip_steps;
  }
  EXPECT_EQ(chip_steps, node == "obj_Fish" ? 0 : 2);
}

INSTANTIATE_TEST_SUITE_P(Nodes, WorkEffectTest,
                         testing::Values("obj_TreeGrassland001", "obj_Fish"));

TEST_F(GatheringTest, APlotIsBuiltInStrokesOfFiveSteps) {
  start_commander(kX, kY, {at("obj_Plot", kX + 20, kY - 16)});
  obj_Plot& plot = the<obj_Plot>();
  plot.buildTime = 100;
  // As a click in the mouse stage: the same step's Step then sees the building mode.
  scr_set_player_resource_target(plot.id, eng::asset_get_index("spr_PlayerBuilding"), 8);
  player_gather(me());
  step();
  EXPECT_EQ(plot.buildTime, 95);
  step(4);
  EXPECT_EQ(plot.buildTime, 95);
  step();
  EXPECT_EQ(plot.buildTime, 90);
}

}  // namespace
}  // namespace game::test
