// "The Ascension" in its room: the portal rebuilt on its plot wins the mission, with the call
// through the portal queued before the victory; the days until the assault count on their own.
#include "construction/plot.h"
#include "defences/mission_structures.h"
#include "engine/ds.h"
#include "game/controller.h"
#include "game/globals.h"
#include "missions/campaign_progress.h"
#include "missions/campaign_test_support.h"

namespace game::test {
namespace {

class AscensionTest : public CampaignTest {
 protected:
  void SetUp() override {
    CampaignTest::SetUp();
    ASSERT_TRUE(start_room("rm_P04M03"));
  }
  static obj_PlotPortal* plot() { return eng::first<obj_PlotPortal>(); }
  static obj_ObjectiveUnit& days() {
    return *eng::as<obj_ObjectiveUnit>(static_cast<eng::InstanceId>(
        eng::ds_list_find_value(panel().objListOptional, 0).real()));
  }
};

TEST_F(AscensionTest, ThePortalBuiltOnItsPlotWinsWithTheCallThroughIt) {
  ASSERT_NE(plot(), nullptr);
  plot()->buildTime = plot()->initBuildTime / 2;
  step(static_cast<int>(eng::room_speed) + 1);
  EXPECT_EQ(stage(), 0) << "half a portal is not enough";
  plot()->buildTime = 0;
  EXPECT_LT(step_to_stage(1, 30), 30);
  EXPECT_EQ(plot(), nullptr);
  EXPECT_EQ(eng::instance_number(eng::object_index_of<obj_AscensionPortal>()), 1);
  EXPECT_TRUE(won());
  EXPECT_EQ(last_lines(1), std::vector<std::string>{"sfx_P04M03_009"});
  EXPECT_TRUE(campaign_read().is_open("rm_P05M01"));
  EXPECT_EQ(eng::ds_list_size(panel().objList), 0);
  EXPECT_EQ(eng::ds_list_size(panel().objListOptional), 1) << "the bonus objective stays";
}

// A plot the demons wipe out takes its portal along: the portal is not built, and nothing is won.
TEST_F(AscensionTest, APlotWipedOutBeforeItIsDoneWinsNothing) {
  ASSERT_NE(plot(), nullptr);
  step(static_cast<int>(eng::room_speed) + 1);
  eng::instance_destroy(plot()->id);
  step(static_cast<int>(eng::room_speed) + 1);
  EXPECT_EQ(eng::instance_number(eng::object_index_of<obj_AscensionPortal>()), 0);
  EXPECT_EQ(stage(), 0);
  EXPECT_FALSE(won());
  EXPECT_FALSE(campaign_read().is_open("rm_P05M01"));
}

TEST_F(AscensionTest, TheDaysUntilTheAssaultCompleteAtTheFourthDawnAndPayNothing) {
  step(static_cast<int>(eng::room_speed) + 1);
  for (int i = 0; i < 3; ++i) next_dawn();
  step(static_cast<int>(eng::room_speed / 4) + 1);
  EXPECT_EQ(days().complete, 0);
  next_dawn();
  step(static_cast<int>(eng::room_speed / 4) + 1);
  EXPECT_EQ(global.Level, 4);
  EXPECT_EQ(days().complete, 1);
  for (const char* key : {"gold", "food", "wood"}) {
    const double start = std::string(key) == "food" ? 1000 : 2000;
    EXPECT_LE(eng::ds_map_find_value(eng::first<obj_Controller>()->itemMap, key).real(), start)
        << key;
  }
  EXPECT_EQ(stage(), 0) << "the bonus objective holds no stage";
  EXPECT_EQ(days().isHidden, 0);
}

}  // namespace
}  // namespace game::test
