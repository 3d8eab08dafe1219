// "An Unlikely Alliance" played in a small room of its own: the pact encampment's huts and tents
// hold until the sixth dawn, or the fourth of them to fall loses the mission.
#include "missions/mission_p03m02.h"

#include "defences/mission_structures.h"
#include "dialogue/fade_to_black.h"
#include "game/globals.h"
#include "missions/campaign_progress.h"
#include "missions/mission_room_test_support.h"
#include "missions/mission_desc.h"

namespace game::test {
namespace {

// Sets up a camp of six defended buildings and plays the mission to both of its ends, after a
// first test of the opening state. Buildings are felled by zeroing their hit points and days pass
// by turning the clock. After each change frames are stepped so that the objectives are judged
// before the panel and the controller's gameOver are read.
class UnlikelyAllianceTest : public MissionRoomTest {
 protected:
  void SetUp() override {
    MissionRoomTest::SetUp();
    std::vector<eng::PlacedInstance> camp;
    // Three huts and three tents leave two standing after the fourth loss, so defeat has to come
    // from the count and not from an empty camp.
    for (int i = 0; i < 3; ++i) camp.push_back(at("obj_DefensiveAlliedZezeruHut", 256 + 128 * i, 256));
    for (int i = 0; i < 3; ++i) camp.push_back(at("obj_DefensiveTent", 256 + 128 * i, 512));
    start_mission_room("rm_P03M02", 1024, 1024, std::move(camp));
  }
  static double stock(const char* key) {
    return eng::ds_map_find_value(controller().itemMap, key).real();
  }
  /// The next defended building falls to its wounds; the judgement after it has run.
  void lose_a_building() {
    // Takes whichever defended building is found first, hut or tent, and needs one to be standing
    // because the pointer is not checked. The step must follow, so that the next call finds a
    // different building.
    eng::first<obj_DefensiveObjective>()->hp = 0;
    step(static_cast<int>(eng::room_speed / 4) + 1);
  }
  /// Day and night turn until the dawn counter reaches `level`.
  void turn_days_until(double level) {
    // The cap of 40 turns keeps the loop from running forever if the day counter stops rising. It
    // returns quietly in that case, so callers rely on their next checks.
    for (int turns = 0; turns < 40 && global.Level < level; ++turns) console_turns_the_day();
  }
};

TEST_F(UnlikelyAllianceTest, TheCampStartsWithFiveHundredOfEachAndTwoObjectives) {
  const auto& p = panel();
  EXPECT_EQ(p.title, "An Unlikely Alliance");
  EXPECT_EQ(p.desc, mission_description("rm_P03M02").str());
  for (const char* key : {"gold", "food", "wood"}) EXPECT_EQ(stock(key), 500) << key;
  EXPECT_EQ(controller().maxPortals, 1);
  EXPECT_EQ(controller().missUnlock, eng::Value(std::string("rm_P03M03")));
  ASSERT_EQ(eng::ds_list_size(p.objList), 2);
  EXPECT_EQ(listed(p.objList, 0).id, p.objective);
  EXPECT_EQ(listed(p.objList, 0).type, kObjSurviveDays);
  EXPECT_EQ(listed(p.objList, 0).minDay, 6);
  EXPECT_EQ(listed(p.objList, 1).id, p.objective2);
  EXPECT_EQ(listed(p.objList, 1).type, kObjDefend);
  EXPECT_EQ(listed(p.objList, 1).startingObjectiveCount, 4);
}

TEST_F(UnlikelyAllianceTest, HoldingUntilTheSixthDawnWithThreeBuildingsLostWinsTheMission) {
  step(static_cast<int>(eng::room_speed) + 1);
  EXPECT_TRUE(complete(listed(panel().objList, 1))) << "the defeat objective never holds the stage";
  // Three losses are one short of the four that end the game.
  for (int i = 0; i < 3; ++i) lose_a_building();
  EXPECT_EQ(panel().defensiveObjectivesLost, 3);
  EXPECT_EQ(controller().gameOver, 0);
  turn_days_until(5);
  // A full second on day 5 gives the objective time to be judged, and with a minDay of 6 the stage
  // must stay at 0.
  step(static_cast<int>(eng::room_speed) + 1);
  EXPECT_EQ(global.Level, 5);
  EXPECT_EQ(panel().stage, 0);
  turn_days_until(6);
  step(static_cast<int>(eng::room_speed / 4) + 2);
  EXPECT_EQ(panel().stage, 1);
  EXPECT_EQ(panel().levelComplete, 1);
  EXPECT_EQ(controller().gameOver, 0);
  EXPECT_TRUE(campaign_read().is_open("rm_P03M03"));
}

TEST_F(UnlikelyAllianceTest, TheFourthBuildingLostEndsTheGameWhateverTheDay) {
  step(static_cast<int>(eng::room_speed) + 1);
  for (int i = 0; i < 3; ++i) lose_a_building();
  EXPECT_EQ(controller().gameOver, 0);
  lose_a_building();
  EXPECT_EQ(controller().gameOver, 1);
  // No dawn has passed, so the defeat does not wait for the day objective.
  EXPECT_EQ(global.Level, 0);
  EXPECT_EQ(eng::instance_number(eng::object_index_of<obj_FadeToBlack>()), 1);
  EXPECT_FALSE(campaign_read().is_open("rm_P03M03"));
}

}  // namespace
}  // namespace game::test
