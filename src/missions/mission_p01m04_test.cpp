// "The Lab" as it is played in its room: the road to the farms, their raiders, three farms,
// a granary and its farmer, the road to the northern barricade, the push north and the battle
// after it; the Zezeru economy wakes with the push.
#include "enemies/enemy.h"
#include "enemy_command/zezeru_controller.h"
#include "missions/campaign_progress.h"
#include "missions/chapter1_test_support.h"

namespace game::test {
namespace {

class P01M04Test : public ChapterOneTest {
 protected:
  void SetUp() override {
    ChapterOneTest::SetUp();
    ASSERT_TRUE(start_room("rm_P01M04"));
  }
  /// From the start round the fountain and up the street to the north wall's gate.
  bool to_the_gate() {
    return walk_route({{1056, 3610}, {1184, 3610}, {1184, 2860}, {1120, 2860}}) &&
           walk_into_zone('W', 1);
  }
  static double zezeru_ai() { return eng::first<obj_ZezeruController>()->aiIsActive; }
  static int then_next_stage(std::initializer_list<const char*> objects) {
    double x = 800;
    for (const char* o : objects) finish(o, x += 128, 1400);
    return step_to_stage(stage() + 1, 60);
  }
  static constexpr const char* kFarmerReminder =
      "Farmer: Don’t forget to hire a worker from the granary.";
};

TEST_F(P01M04Test, TheCityOpensTwoPortalsAtMostAndKeepsTheZezeruAsleep) {
  EXPECT_EQ(panel().title, "The Lab");
  EXPECT_EQ(controller().maxPortals, 2);
  EXPECT_EQ(controller().maxEnemyRank, 1);
  EXPECT_EQ(controller().missUnlock, eng::Value("rm_P02M01"));
  EXPECT_EQ(stock("gold"), 400);
  EXPECT_EQ(stock("food"), 400);
  EXPECT_EQ(stock("wood"), 200);
  EXPECT_EQ(zezeru_ai(), 0);
  ASSERT_EQ(objectives().size(), 1u);
  EXPECT_EQ(objectives()[0]->desc, eng::Value("Reach the farms"));
}

TEST_F(P01M04Test, PlaysFromTheCityToTheBattleInTheNorthAndOpensChapterTwo) {
  step(2);  // the Gunnars holding the farms come up
  ASSERT_EQ(eng::instance_number(eng::object_index_of<obj_GenericEnemy>()), 7);
  ASSERT_TRUE(to_the_gate());
  step_to_stage(1, 30);
  ASSERT_EQ(stage(), 1);
  EXPECT_EQ(objectives()[0]->type, kObjKillEnemies);
  step(60);
  EXPECT_EQ(stage(), 1) << "the raiders still hold the farms";
  eng::each<obj_GenericEnemy>([](obj_GenericEnemy& e) { e.hp = 0; });
  step_to_stage(2, 120);
  ASSERT_EQ(stage(), 2);

  then_next_stage({"obj_Farm", "obj_Farm"});
  EXPECT_EQ(stage(), 2);
  then_next_stage({"obj_Farm"});
  ASSERT_EQ(stage(), 3);
  EXPECT_EQ(eng::first<obj_BuildPanel>()->activeCategory, 1);
  ASSERT_EQ(objectives().size(), 2u);
  then_next_stage({"obj_Granary"});
  EXPECT_EQ(stage(), 3) << "the granary waits for its farmer";
  then_next_stage({"obj_Farmer"});
  ASSERT_EQ(stage(), 4);

  ASSERT_TRUE(walk_into_zone('W', 2, 1200));
  step_to_stage(5, 30);
  ASSERT_EQ(stage(), 5);
  EXPECT_EQ(zezeru_ai(), 1) << "the Zezeru wake with the push north";
  EXPECT_EQ(objectives()[0]->type, kObjCutscene);
  // The push (430 steps, 14 s) is done from 13.5 s but hides the GUI until its last moment, so
  // the battle begins then; the battle (2550 steps, 85 s) ends from 84.5 s, judged within a
  // quarter second.
  expect_within_a_judgement(step_to_stage(6, 600), 430);
  ASSERT_EQ(stage(), 6);
  expect_within_a_judgement(step_to_stage_standing(7, 2700), 84.5 * 30);
  ASSERT_EQ(stage(), 7);
  EXPECT_EQ(panel().levelComplete, 1);
  EXPECT_TRUE(campaign_read().is_open("rm_P02M01"));
}

// The farmer's reminders need minutes of play and nothing of the city: the small room serves.
class P01M04SmallRoomTest : public P01M04Test {
 protected:
  void SetUp() override {
    ChapterOneTest::SetUp();
    ASSERT_TRUE(start_mission_room("rm_P01M04"));
  }
};

TEST_F(P01M04SmallRoomTest, TheFarmerAsksForHisWorkerAfterAMinuteWithoutASpeaker) {
  step(2);
  ASSERT_TRUE(walk_into_zone('W', 1));
  eng::each<obj_GenericEnemy>([](obj_GenericEnemy& e) { e.hp = 0; });
  step_to_stage(2, 200);
  then_next_stage({"obj_Farm", "obj_Farm", "obj_Farm"});
  ASSERT_EQ(stage(), 3);
  const obj_ObjectiveUnit& farmer = *objectives()[1];
  EXPECT_EQ(farmer.minFarmers, 1);
  EXPECT_EQ(farmer.warningActor, eng::Value(eng::noone));
  step(60 * 30);
  EXPECT_EQ(farmer.warningCount, 1);
  step(2 * 30);
  EXPECT_EQ(farmer.warningCount, 2);
  EXPECT_TRUE(said(kFarmerReminder));
  finish("obj_Granary", 1600, 1400);
  finish("obj_Farmer", 1700, 1400);
  step(200 * 30);
  EXPECT_EQ(farmer.warningCount, 2) << "no reminder once the farmer is hired";
}

}  // namespace
}  // namespace game::test
