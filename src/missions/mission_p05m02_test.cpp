// "Garden of the Gods" in its room: the three oxygen collectors falling win it, the first with
// its own line and the last with the call to hurry, queued before the victory.
#include "enemy_command/demon_buildings.h"
#include "engine/ds.h"
#include "game/controller.h"
#include "missions/campaign_progress.h"
#include "missions/campaign_test_support.h"

namespace game::test {
namespace {

class GardenOfTheGodsTest : public CampaignTest {
 protected:
  void SetUp() override {
    CampaignTest::SetUp();
    ASSERT_TRUE(start_room("rm_P05M02"));
  }
  static void destroy_a_collector() {
    eng::instance_destroy(eng::first<obj_DemonOxygenTower>()->id);
    step(static_cast<int>(eng::room_speed / 4) + 1);
  }
};

TEST_F(GardenOfTheGodsTest, TheThirdCollectorDestroyedWinsWithTheCallToHurry) {
  EXPECT_EQ(panel().oxygenTowersCount, 3);
  step(static_cast<int>(eng::room_speed) + 1);
  destroy_a_collector();
  EXPECT_EQ(last_lines(1), std::vector<std::string>{"sfx_P05M02_003"}) << "1 down, 2 to go";
  destroy_a_collector();
  step(static_cast<int>(eng::room_speed) + 1);
  EXPECT_EQ(stage(), 0);
  EXPECT_EQ(last_lines(1), std::vector<std::string>{"sfx_P05M02_003"}) << "the second says nothing";
  eng::instance_destroy(eng::first<obj_DemonOxygenTower>()->id);
  EXPECT_LT(step_to_stage(1, 30), 30);
  EXPECT_TRUE(won());
  EXPECT_EQ(last_lines(1), std::vector<std::string>{"sfx_P05M02_005"});
  EXPECT_TRUE(campaign_read().is_open("rm_P05M03"));
}

}  // namespace
}  // namespace game::test
