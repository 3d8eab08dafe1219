// "The Oasis" in its room: the five Zezeru huts falling win it, and no demon portal opens at
// night although the room has portal spots.
#include "enemy_command/portals.h"
#include "enemy_command/zezeru_buildings.h"
#include "engine/ds.h"
#include "game/controller.h"
#include "missions/campaign_progress.h"
#include "missions/campaign_test_support.h"

namespace game::test {
namespace {

class OasisTest : public CampaignTest {
 protected:
  void SetUp() override {
    CampaignTest::SetUp();
    ASSERT_TRUE(start_room("rm_P04M02"));
  }
  static int huts() { return eng::instance_number(eng::object_index_of<obj_ZezeruHut>()); }
};

TEST_F(OasisTest, TheFifthHutDestroyedWinsTheMission) {
  ASSERT_EQ(huts(), 5);
  EXPECT_EQ(panel().barracksCount, 5);
  step(static_cast<int>(eng::room_speed) + 1);
  for (int i = 0; i < 4; ++i) eng::instance_destroy(eng::first<obj_ZezeruHut>()->id);
  step(static_cast<int>(eng::room_speed) + 1);
  EXPECT_EQ(panel().barracksDestroyed, 4);
  EXPECT_EQ(stage(), 0);
  eng::instance_destroy(eng::first<obj_ZezeruHut>()->id);
  EXPECT_LT(step_to_stage(1, 30), 30);
  EXPECT_TRUE(won());
  EXPECT_TRUE(campaign_read().is_open("rm_P04M03"));
}

TEST_F(OasisTest, NoDemonPortalOpensAtNight) {
  ASSERT_GT(eng::instance_number(eng::object_index_of<obj_PortalNode>()), 0);
  dusk();
  step(static_cast<int>(eng::room_speed) * 5);
  EXPECT_EQ(eng::instance_number(eng::object_index_of<obj_MobSpawner>()), 0);
}

}  // namespace
}  // namespace game::test
