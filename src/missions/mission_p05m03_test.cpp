// "The End" in its room: the stand holds until the fourth dawn, when the oxygen is gone and the
// call through the portal comes before the victory.
#include "engine/ds.h"
#include "game/controller.h"
#include "game/globals.h"
#include "missions/campaign_progress.h"
#include "missions/campaign_test_support.h"

namespace game::test {
namespace {

class TheEndTest : public CampaignTest {
 protected:
  void SetUp() override {
    CampaignTest::SetUp();
    ASSERT_TRUE(start_room("rm_P05M03"));
  }
};

TEST_F(TheEndTest, TheFourthDawnWinsAndNotTheThird) {
  step(static_cast<int>(eng::room_speed) + 1);
  for (int i = 0; i < 3; ++i) next_dawn();
  step(static_cast<int>(eng::room_speed) + 1);
  EXPECT_EQ(global.Level, 3);
  EXPECT_EQ(stage(), 0);
  next_dawn();
  EXPECT_LT(step_to_stage(1, 30), 30);
  EXPECT_TRUE(won());
  EXPECT_EQ(last_lines(1), std::vector<std::string>{"sfx_P05M03_011"});
  EXPECT_TRUE(campaign_read().is_open("rm_P05M04"));
}

}  // namespace
}  // namespace game::test
