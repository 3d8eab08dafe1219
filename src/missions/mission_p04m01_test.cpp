// "The Desert" in its room: food for the crossing wins it, and the eighth refugee tent lost, not
// the seventh, loses it.
#include "defences/mission_structures.h"
#include "dialogue/fade_to_black.h"
#include "enemy_command/portals.h"
#include "engine/ds.h"
#include "game/controller.h"
#include "missions/campaign_progress.h"
#include "missions/campaign_test_support.h"

namespace game::test {
namespace {

class DesertTest : public CampaignTest {
 protected:
  void SetUp() override {
    CampaignTest::SetUp();
    ASSERT_TRUE(start_room("rm_P04M01"));
  }
  static obj_Controller& controller() { return *eng::first<obj_Controller>(); }
  /// The next tent is pulled down; the judgement after it has run.
  static void lose_a_tent() {
    eng::instance_destroy(eng::first<obj_DefensiveTent>()->id);
    step(static_cast<int>(eng::room_speed / 4) + 1);
  }
};

TEST_F(DesertTest, FiveThousandFoodWinsWhileTentsFallAndTheEighthLossEndsTheGame) {
  // The script sets the limit of 8 as a constant and does not count the tents, so the room has to
  // hold exactly that many for the last loss to end the game.
  EXPECT_EQ(eng::instance_number(eng::object_index_of<obj_DefensiveTent>()), 8);
  step(static_cast<int>(eng::room_speed) + 1);
  // Index 1 is the tents, listed after the food; they already count as complete, which leaves the
  // stage waiting on the food alone.
  EXPECT_TRUE(objectives()[1]->complete > 0.5) << "the tents never hold the stage back";
  for (int i = 0; i < 7; ++i) lose_a_tent();
  EXPECT_EQ(panel().defensiveObjectivesLost, 7);
  EXPECT_EQ(controller().gameOver, 0);
  // One short of the 5000 asked for: the stage must stay 0 here and move on at exactly 5000.
  eng::ds_map_set(controller().itemMap, "food", 4999.0);
  step(static_cast<int>(eng::room_speed) + 1);
  EXPECT_EQ(stage(), 0);
  eng::ds_map_set(controller().itemMap, "food", 5000.0);
  EXPECT_LT(step_to_stage(1, 30), 30);
  EXPECT_TRUE(won());
  EXPECT_TRUE(campaign_read().is_open("rm_P04M02"));
  EXPECT_EQ(eng::ds_list_size(panel().objList), 0);
}

TEST_F(DesertTest, TheLastTentLostLosesTheMissionWhateverTheFood) {
  step(static_cast<int>(eng::room_speed) + 1);
  // Seven losses, one under the limit, so that the next call alone decides the game.
  for (int i = 0; i < 7; ++i) lose_a_tent();
  EXPECT_EQ(controller().gameOver, 0);
  lose_a_tent();
  EXPECT_EQ(controller().gameOver, 1);
  EXPECT_EQ(eng::instance_number(eng::object_index_of<obj_FadeToBlack>()), 1);
  EXPECT_FALSE(won());
  EXPECT_FALSE(campaign_read().is_open("rm_P04M02"));
}

TEST_F(DesertTest, OnePortalOpensAtNightfallAmongTheSpotsRoundTheCamp) {
  dusk();
  // The count below must match the script's maxPortals of 1, even after five seconds of night.
  step(static_cast<int>(eng::room_speed) * 5);
  EXPECT_EQ(eng::instance_number(eng::object_index_of<obj_MobSpawner>()), 1);
}

}  // namespace
}  // namespace game::test
