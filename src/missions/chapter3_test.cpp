// Chapter 3 played to victory in its own rooms: the march down the mountain, the pact camp held
// to the sixth dawn, the Zezeru camp razed, and the mountain crossed.
#include "dialogue/dialog_test_support.h"
#include "enemies/enemy.h"
#include "engine/ds.h"
#include "game/globals.h"
#include "mission_scripting/chapter3_rooms_test_support.h"
#include "missions/campaign_progress.h"

namespace game::test {
namespace {

class ChapterThreeTest : public ChapterThreeRoomTest {
 protected:
  static bool won(const char* unlocked) {
    return panel().levelComplete > 0.5 && campaign_read().is_open(unlocked);
  }
  /// Every instance of the object goes, as the army would see to it.
  static void destroy_all(const char* object) {
    std::vector<eng::InstanceId> ids;
    eng::with(eng::objects().find(object), [&](eng::Instance& i) { ids.push_back(i.id); });
    for (auto id : ids) eng::instance_destroy(id);
  }
  static void build(const char* object, double x, double y) {
    eng::instance_create(x, y, eng::objects().find(object));
  }
};

TEST_F(ChapterThreeTest, EastWeMarchIsWonDownTheMountainByItsThreeSitesAndSixDisablers) {
  enter("rm_P03M01");
  step();
  // The start camp, down the pass to the hill of the first site.
  ASSERT_TRUE(walk_route({{768, 900}, {780, 1180}, {800, 1410}}, 30 * 60)) << where();
  // Down to the cave's mouth and across to the second site.
  ASSERT_TRUE(walk_route({{850, 1700}, {850, 2200}, {850, 2700}, {1100, 2820}}, 30 * 60))
      << where();
  // The scouts' camp, then the third site at the Zezeru gate.
  ASSERT_TRUE(walk_route({{1200, 3000}, {1200, 3300}, {1300, 3650}}, 30 * 60)) << where();
  step(static_cast<int>(eng::room_speed / 4) + 1);
  for (int site = 1; site <= 3; ++site) EXPECT_TRUE(complete(listed(panel().objList, site))) << site;
  EXPECT_EQ(eng::ds_list_size(panel().objListOptional), 2) << "the bandit camp and teleporters";
  EXPECT_EQ(panel().stage, 0);
  for (const auto& p : {std::pair{672.0, 704.0}, {352.0, 704.0}, {992.0, 544.0}, {800.0, 1504.0},
                        {1280.0, 2816.0}, {1344.0, 3680.0}})
    build("obj_PortalDisabler", p.first, p.second);
  step(static_cast<int>(eng::room_speed) * 2 + 2);
  EXPECT_EQ(panel().buildingsOnPlots, 6);
  EXPECT_TRUE(won("rm_P03M02"));
}

TEST_F(ChapterThreeTest, AnUnlikelyAllianceIsWonByHoldingThePactCampToTheSixthDawn) {
  enter("rm_P03M02");
  step(static_cast<int>(eng::room_speed) + 1);
  EXPECT_EQ(eng::instance_number(eng::objects().find("obj_DefensiveAlliedZezeruHut")), 4);
  for (int turns = 0; turns < 40 && global.Level < 6; ++turns) console_turns_the_day();
  step(static_cast<int>(eng::room_speed / 4) + 2);
  EXPECT_EQ(global.Level, 6);
  EXPECT_EQ(controller().gameOver, 0);
  EXPECT_TRUE(won("rm_P03M03"));
}

TEST_F(ChapterThreeTest, TheWayIsBlockedIsWonWhenTheLastOfTheTenHutsFalls) {
  enter("rm_P03M03");
  step(static_cast<int>(eng::room_speed) + 1);
  std::vector<eng::InstanceId> huts;
  eng::with(eng::objects().find("obj_ZezeruHut"), [&](eng::Instance& i) { huts.push_back(i.id); });
  ASSERT_EQ(huts.size(), 10u);
  for (size_t i = 0; i + 1 < huts.size(); ++i) eng::instance_destroy(huts[i]);
  step(static_cast<int>(eng::room_speed) + 1);
  EXPECT_EQ(panel().stage, 0) << "one hut stands";
  eng::instance_destroy(huts.back());
  step(static_cast<int>(eng::room_speed / 4) + 2);
  EXPECT_TRUE(won("rm_P03M04"));
  EXPECT_EQ(queued_texts().back(), "Rukhar: Blow the pass! Ugh!");
}

TEST_F(ChapterThreeTest, SomethingFarOlderIsWonAcrossTheMinedMountainPastTheCavernsStrips) {
  enter("rm_P03M04");
  step();
  destroy_all("obj_GenericEnemy");
  destroy_all("obj_DeepDwellerTree");
  // The miners' cut: four cells wide, straight north from the gap in the camp's wall.
  std::vector<eng::InstanceId> rock;
  for (const char* kind : {"obj_MineableBlock", "obj_MineableBlockSoft", "obj_MineableBlockGold"})
    eng::with(eng::objects().find(kind), [&](eng::Instance& i) {
      if (i.x >= 1568 && i.x < 1696) rock.push_back(i.id);
    });
  for (auto id : rock) eng::instance_destroy(id);
  step(static_cast<int>(eng::room_speed));
  // Out of the camp into the cut, then (the long walk up the cut left out) through the cavern.
  ASSERT_TRUE(walk_to(1632, 2300)) << where();
  me().y = 1640;
  ASSERT_TRUE(walk_to(1632, 1470)) << where();
  step(static_cast<int>(eng::room_speed / 4) + 1);
  const auto lines = showing_and_queued_texts();
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[lines.size() - 2], "Valrin: We’ve caused a disturbance here. We should not have come.")
      << "the strip nearer the camp first";
  EXPECT_EQ(lines.back(),
            "Kestermole: Kill the tree.  It’s the only way to stop those things from attacking us.");
  me().y = 480;
  ASSERT_TRUE(walk_to(1632, 330)) << where();
  step(static_cast<int>(eng::room_speed / 4) + 2);
  EXPECT_TRUE(won("rm_P04M01"));
  EXPECT_EQ(queued_texts().back(), "Valrin: We’ve made it through.  The ruined city is a few days ahead.");
}

}  // namespace
}  // namespace game::test
