// "The Belly of the Beast" in its room: the commander reaching the inner chambers at the western
// end of the southern courtyard wins it, and the ship's night never ends.
#include "engine/ds.h"
#include "game/controller.h"
#include "game/globals.h"
#include "hud_panels/top_panel.h"
#include "missions/campaign_progress.h"
#include "missions/campaign_test_support.h"
#include "player/player.h"
#include "render/shadow_layers.h"

namespace game::test {
namespace {

class BellyOfTheBeastTest : public CampaignTest {
 protected:
  void SetUp() override {
    CampaignTest::SetUp();
    ASSERT_TRUE(start_room("rm_P05M01"));
  }
  /// The commander stands at (x, y), as a cutscene puts him.
  static void put_commander(double x, double y) {
    obj_Player* p = eng::first<obj_Player>();
    p->x = x;
    p->y = y;
  }
};

TEST_F(BellyOfTheBeastTest, ReachingTheInnerChambersWinsTheMission) {
  step(static_cast<int>(eng::room_speed) + 1);
  put_commander(240, 1760);
  step(static_cast<int>(eng::room_speed) + 1);
  EXPECT_EQ(stage(), 0) << "beside the chambers is not in them";
  put_commander(96, 1760);
  EXPECT_LT(step_to_stage(1, 30), 30);
  EXPECT_TRUE(won());
  EXPECT_TRUE(campaign_read().is_open("rm_P05M02"));
}

TEST_F(BellyOfTheBeastTest, TheStoppedClockBringsNoDawnOrDuskAndTheLightStaysLow) {
  const obj_TopPanel& clock = *eng::first<obj_TopPanel>();
  EXPECT_EQ(clock.active, 0);
  step(static_cast<int>(global.DayLength / 12));
  EXPECT_EQ(clock.cntMinutes, 4);
  EXPECT_EQ(clock.cntTens, 0);
  EXPECT_EQ(global.Day, 1);
  EXPECT_EQ(global.Level, 0);
  EXPECT_EQ(eng::first<obj_ShadowLayer>()->lighting, 0.1);
}

}  // namespace
}  // namespace game::test
