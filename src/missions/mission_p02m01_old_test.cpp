// Into The Mountains, the exodus's first draft, played in the room of its name: four stock goals
// in the snow, then victory with nothing unlocked.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogue/dialog_controller.h"
#include "engine/ds.h"
#include "game/controller.h"
#include "missions/campaign_progress.h"
#include "missions/campaign_test_support.h"
#include "missions/level_stage.h"
#include "missions/mission_desc.h"

namespace game::test {
namespace {

// Checks the draft mission through its visible results: the goals listed, the controller and panel
// settings, the queued line and the final victory. Each test starts the campaign itself, then
// either calls the stage script directly or changes the stock and lets the game step. The goals
// are compared as rows of four thresholds, so a wrong amount, a wrong resource and a wrong order
// all show up.
class IntoTheMountainsTest : public CampaignTest {
 protected:
  void start() { start_campaign("rm_P02M01_old"); }
  /// The goals of the current stage as (food, gold, wood, population) thresholds.
  static std::vector<std::vector<double>> goals() {
    std::vector<std::vector<double>> out;
    for (const obj_ObjectiveUnit* o : objectives()) {
      EXPECT_EQ(o->type, kObjStockpile);
      out.push_back({o->minFood, o->minGold, o->minWood, o->minPop});
    }
    return out;
  }
};

// One row for each goal. A threshold the script does not touch reads -1, so the first row asks for
// 5000 food and nothing else.
const std::vector<std::vector<double>> kGoals{
    {5000, -1, -1, -1}, {-1, 5000, -1, -1}, {-1, -1, 5000, -1}, {-1, -1, -1, 15}};

TEST_F(IntoTheMountainsTest, TheSnowyColonyIsAskedForFourStockGoalsAndNothingElse) {
  start();
  EXPECT_EQ(panel().title, "Into The Mountains");
  // The draft names itself with the later mission's room, so it shows that mission's description.
  EXPECT_EQ(eng::Value(panel().desc), mission_description("rm_P02M01")) << "the exodus's own";
  EXPECT_EQ(controller().biome, 1);
  EXPECT_EQ(controller().queued_lut_shader_key, eng::Value(std::string("winter")));
  EXPECT_EQ(goals(), kGoals);
  // What the later exodus sets is left as the controller and the panel made it.
  EXPECT_EQ(controller().missUnlock, eng::Value(-1.0));
  // These are defaults, and would change if the draft began to set limits of its own.
  EXPECT_EQ(controller().maxPortals, -1);
  EXPECT_EQ(controller().maxEnemyRank, 100);
  EXPECT_EQ(panel().musicTheme, eng::noone);
  EXPECT_EQ(stock("gold"), 0);
  EXPECT_EQ(stock("population"), 1);
  EXPECT_TRUE(panes().empty());
  const auto* d = eng::first<obj_DialogController>();
  ASSERT_EQ(eng::ds_queue_size(d->queue), 1);
  EXPECT_EQ(eng::ds_queue_head(d->queue),
            eng::Value(std::string("Tobin: Glad you made it! We were hit hard last night and "
                                   "need help repairing the walls.  Why don't you start by "
                                   "gathering wood?")));
  EXPECT_EQ(lines(), std::vector<std::string>{""}) << "without a clip";
  EXPECT_EQ(speakers(), std::vector<std::string>{""}) << "and without a speaker";
}

TEST_F(IntoTheMountainsTest, TheStageIsTruncatedTowardZero) {
  start();
  const struct {
    double stage;
    // Both 0.7 and -0.7 are cut to 0 and list the four goals. A stage of -1 stays nonzero and wins
    // just as 1 does.
    bool wins;
  } cases[] = {{0.7, false}, {-0.7, false}, {1, true}, {2, true}, {-1, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stage);
    // Cleared for each case, or a win in one would still show in the next.
    panel().levelComplete = 0;
    scr_level_stage(panel(), c.stage);
    EXPECT_EQ(won(), c.wins);
    EXPECT_EQ(goals().size(), c.wins ? 0u : 4u);
  }
}

TEST_F(IntoTheMountainsTest, StageZeroAgainListsFourNewGoalsAndLeavesTheOldOnesUnlisted) {
  start();
  // The pointers are copied out first, because the second call empties and refills the list.
  const std::vector<obj_ObjectiveUnit*> first = objectives();
  scr_level_stage(panel(), 0);
  const std::vector<obj_ObjectiveUnit*> second = objectives();
  ASSERT_EQ(second.size(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_NE(first[i], second[i]);
    // Emptying the list drops the ids only; the old objectives live on as instances.
    EXPECT_TRUE(eng::instance_exists(first[i]->id));
  }
  EXPECT_EQ(goals(), kGoals);
}

TEST_F(IntoTheMountainsTest, TheStockGoalsWinTheMissionAndUnlockNothing) {
  start();
  step(60);
  const struct {
    // Wood stops one short at 4999, so even when population is reached last, three met goals and
    // one missing keep stage 0.
    const char* key;
    double amount;
  } stock_steps[] = {{"food", 5000}, {"gold", 5000}, {"wood", 4999}, {"population", 15}};
  for (const auto& s : stock_steps) {
    // The stock is written straight into the controller's map, and the steps after it give the
    // goals time to be judged.
    eng::ds_map_set(controller().itemMap, s.key, s.amount);
    step(30);
    EXPECT_EQ(stage(), 0) << s.key;
  }
  // Wood alone changes here, so the win comes from that last unit.
  eng::ds_map_set(controller().itemMap, "wood", 5000);
  step_to_stage(1, 30);
  ASSERT_EQ(stage(), 1);
  EXPECT_TRUE(won());
  EXPECT_TRUE(objectives().empty());
  EXPECT_FALSE(campaign_read().is_open("rm_P02M02"));
}

}  // namespace
}  // namespace game::test
