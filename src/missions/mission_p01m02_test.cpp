// "Riverwatch" as it is played in its room: the road over the river into town, then one building
// of the economy after another with its workers, the barracks and two soldiers, and the Zezeru
// huts in the mines; the Zezeru economy stays asleep throughout.
#include "enemy_command/zezeru_controller.h"
#include "game/music.h"
#include "game/sound.h"
#include "missions/campaign_progress.h"
#include "missions/chapter1_test_support.h"
#include "missions/level_stage.h"
#include "soldiers/soldiers.h"

namespace game::test {
namespace {

class P01M02Test : public ChapterOneTest {
 protected:
  void SetUp() override {
    ChapterOneTest::SetUp();
    ASSERT_TRUE(start_room("rm_P01M02"));
  }
  static double zezeru_ai() { return eng::first<obj_ZezeruController>()->aiIsActive; }
  /// What the player puts up in the stage, then the steps until the next stage begins.
  static int then_next_stage(std::initializer_list<const char*> objects) {
    double x = 800;
    for (const char* o : objects) finish(o, x += 96, 640);
    return step_to_stage(stage() + 1, 60);
  }
};

TEST_F(P01M02Test, ArrivalGivesTheTownsStockAndLeavesTheRestOfTheStoreAlone) {
  EXPECT_EQ(panel().title, "Riverwatch");
  EXPECT_EQ(stock("gold"), 300);
  EXPECT_EQ(stock("food"), 500);
  EXPECT_EQ(stock("wood"), 300);
  EXPECT_EQ(stock("medkits"), 3);
  // The arrival overwrites the three stocks and nothing else.
  set_stock("gold", 5);
  set_stock("population", 7);
  set_stock("medkits", 9);
  scr_level_stage(panel(), 0);
  EXPECT_EQ(stock("gold"), 300);
  EXPECT_EQ(stock("population"), 7);
  EXPECT_EQ(stock("medkits"), 9);
  EXPECT_EQ(controller().maxEnemyRank, 1);
  EXPECT_EQ(controller().maxPortals, -1) << "this mission opens no portals of its own";
  EXPECT_EQ(panel().musicTheme, eng::noone);
  EXPECT_EQ(zezeru_ai(), 0);
}

TEST_F(P01M02Test, PlaysTheEconomyTutorialThroughItsNineStagesToVictory) {
  step();
  // The road east over the river's bridge, then south to the town's west gate.
  ASSERT_TRUE(walk_route({{1700, 288}, {1700, 608}}));
  ASSERT_TRUE(walk_into_zone('D', 1));
  step_to_stage(1, 30);
  ASSERT_EQ(stage(), 1);
  EXPECT_EQ(eng::first<obj_MusicController>()->activeMusic,
            sound_asset("msc_CampaignP01M02track02"));
  const obj_Scientist& scientist = *eng::first<obj_Scientist>();
  EXPECT_EQ(scientist.follow, 0);
  EXPECT_EQ(scientist.homeX, 2432);
  EXPECT_EQ(scientist.homeY, 160);
  const obj_BuildPanel& build = *eng::first<obj_BuildPanel>();
  EXPECT_EQ(build.leftX, 0) << "the build panel opens on the economy";
  EXPECT_EQ(build.activeCategory, 1);

  struct Stage {
    std::initializer_list<const char*> built;
    const char* what;
  };
  const Stage stages[] = {
      {{"obj_LumberCamp"}, "a lumber camp"},
      {{"obj_Lumberjack", "obj_Lumberjack"}, "two lumberjacks"},
      {{"obj_Wharf"}, "a wharf"},
      {{"obj_Fisherman"}, "a fisherman"},
      {{"obj_MiningCamp"}, "a mining camp"},
      {{"obj_Miner"}, "a miner"},
  };
  for (const Stage& s : stages) {
    const double at = stage();
    then_next_stage(s.built);
    ASSERT_EQ(stage(), at + 1) << s.what;
  }
  ASSERT_EQ(stage(), 7);
  ASSERT_EQ(objectives().size(), 2u);
  then_next_stage({"obj_Barracks"});
  EXPECT_EQ(stage(), 7) << "the barracks alone is half the stage";
  EXPECT_EQ(build.activeCategory, 0) << "the barracks is on the military side";
  then_next_stage({"obj_PlayerSoldier", "obj_PlayerSoldier"});
  ASSERT_EQ(stage(), 8);

  const auto list = objectives();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0]->type, kObjWorkforce);
  EXPECT_EQ(list[0]->minSoldiers, 2);
  EXPECT_EQ(list[0]->complete, 1) << "the soldiers stay on the list, ticked";
  EXPECT_EQ(list[1]->type, kObjHuts);
  step(60);
  EXPECT_EQ(stage(), 8) << "the two huts in the mines stand";
  eng::instance_destroy(eng::objects().find("obj_ZezeruHut"));
  step_to_stage(9, 60);
  ASSERT_EQ(stage(), 9);
  EXPECT_EQ(panel().levelComplete, 1);
  EXPECT_TRUE(campaign_read().is_open("rm_P01M03"));
  EXPECT_EQ(zezeru_ai(), 0) << "the Zezeru economy slept through the mission";
}

}  // namespace
}  // namespace game::test
