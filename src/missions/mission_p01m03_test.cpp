// "The Seige of Roanoke" as it is played in its room: the road, a camp with its teleporter,
// workers, defences and soldiers, the huts, then the counter-attack with its three
// reinforcements; the two hidden bonus objectives pay when their places are found, hidden or not.
#include "enemies/battalion.h"
#include "enemies/battalion_recipes.h"
#include "enemies/enemy.h"
#include "game/music.h"
#include "game/sound.h"
#include "missions/campaign_progress.h"
#include "missions/chapter1_test_support.h"
#include "soldiers/soldiers.h"

namespace game::test {
namespace {

// Plays the mission in its real room and checks stage by stage what the script leaves behind. One
// test inspects the state right after the start; the other walks, builds and fights through to
// victory. Each stage is driven the same way: meet the objectives, step until the stage number
// moves or the step limit runs out, then assert the number. Later checks lean on earlier ones,
// since the long test never resets the room.
class P01M03Test : public ChapterOneTest {
 protected:
  // The base fixture is set up before the room is started. A fatal failure here keeps the test
  // body from running on a room that never opened.
  void SetUp() override {
    ChapterOneTest::SetUp();
    ASSERT_TRUE(start_room("rm_P01M03"));
  }
  // Resolves the ids in the panel's optional list to instances, in list order: index 0 is the
  // mining camp, index 1 the farm.
  static std::vector<obj_ObjectiveUnitOptional*> bonuses() {
    std::vector<obj_ObjectiveUnitOptional*> out;
    const eng::DsId list = panel().objListOptional;
    for (int i = 0; i < eng::ds_list_size(list); ++i)
      out.push_back(eng::as<obj_ObjectiveUnitOptional>(
          static_cast<eng::InstanceId>(eng::ds_list_find_value(list, i).real())));
    return out;
  }
  // Finishes the named objects 64 apart in one row, the first at x 864 and the second at 928, then
  // waits up to 60 steps for the next stage. It asserts nothing itself, because one caller expects
  // the stage to hold; callers check stage() afterwards.
  static int then_next_stage(std::initializer_list<const char*> objects) {
    double x = 800;
    for (const char* o : objects) finish(o, x += 64, 800);
    return step_to_stage(stage() + 1, 60);
  }
  static constexpr const char* kMiningCampLine =
      "You found an abandoned mining camp! This looks like a very easily defended location.  You "
      "should train some miners.";
  static constexpr const char* kFarmLine =
      "You found an abandoned mining farm! This looks like a very safe location.  You should "
      "train some farmers.";
};

TEST_F(P01M03Test, TheRoadOffersTwoHiddenBonusesAndSaysNothing) {
  EXPECT_EQ(panel().title, "The Seige of Roanoke");
  EXPECT_EQ(stock("gold"), 500);
  EXPECT_EQ(stock("food"), 500);
  EXPECT_EQ(stock("wood"), 250);
  EXPECT_EQ(controller().missUnlock, eng::Value("rm_P01M04"));
  EXPECT_EQ(panel().loopMusic, 1);
  EXPECT_EQ(eng::ds_queue_size(eng::first<obj_DialogController>()->queue), 0);
  EXPECT_EQ(eng::first<obj_DialogController>()->text, kNoLine);
  EXPECT_EQ(eng::instance_number(eng::object_index_of<obj_TutorialPane>()), 0);
  const auto b = bonuses();
  ASSERT_EQ(b.size(), 2u);
  struct Expected {
    double destination;
    const char* hint;
    const char* script;
  };
  const Expected expected[] = {{2, "Find the abandoned mining camp.", "scr_P01M03_mining_camp"},
                               {3, "Find the abandoned farm.", "scr_P01M03_farm"}};
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(b[i]->type, kObjDestination);
    EXPECT_EQ(b[i]->destination, expected[i].destination);
    EXPECT_EQ(b[i]->isHidden, 1);
    EXPECT_EQ(b[i]->hint, eng::Value(expected[i].hint));
    EXPECT_EQ(b[i]->desc, b[i]->hint);
    EXPECT_EQ(b[i]->executeScriptOnComplete, eng::Value(expected[i].script));
    // The mission's last stage is 7, so a limit of 10000 is never reached.
    EXPECT_EQ(b[i]->maxObjective, 10000) << "offered for the whole mission";
  }
}

TEST_F(P01M03Test, PlaysFromTheValleyCampToTheCounterAttacksDefeat) {
  step();
  // The mining camp north of the start is found before its bonus is even shown: it pays all the
  // same, once.
  ASSERT_TRUE(walk_route({{224, 2400}}));
  ASSERT_FALSE(zone_stands(2));
  // Completion is judged only now and then, so the steps leave time for a judgement before the
  // stock is read.
  step(30);
  EXPECT_EQ(stage(), 0);
  EXPECT_EQ(bonuses()[0]->complete, 1);
  // The starting 500 gold and 250 wood plus the bonus of 500 and 200; food is not part of the
  // reward.
  EXPECT_EQ(stock("gold"), 1000);
  EXPECT_EQ(stock("wood"), 450);
  EXPECT_EQ(stock("food"), 500);
  EXPECT_TRUE(said(kMiningCampLine));
  step(30);
  EXPECT_EQ(stock("gold"), 1000) << "a bonus pays once";

  // Back down to the road out of the corner, and up into the valley.
  ASSERT_TRUE(walk_route({{224, 2848}, {900, 2848}}));
  ASSERT_TRUE(walk_into_zone('W', 1));
  step_to_stage(1, 30);
  ASSERT_EQ(stage(), 1);
  // Stage 1 reveals both, even the one completed while hidden.
  EXPECT_EQ(bonuses()[0]->isHidden, 0);
  EXPECT_EQ(bonuses()[1]->isHidden, 0);
  ASSERT_TRUE(walk_route({{900, 2240}}));
  // Read just before entering the farm, so that gold earned during the long walk does not blur the
  // reward.
  const double gold = stock("gold");
  ASSERT_TRUE(walk_into_zone('D', 3));
  step(30);
  EXPECT_EQ(bonuses()[1]->complete, 1);
  // The farm's 500 on top of the little the colony has gathered on the way.
  EXPECT_NEAR(stock("gold") - gold, 500, 10);
  EXPECT_TRUE(said(kFarmLine));
  EXPECT_EQ(stage(), 1) << "bonuses hold no stage and move none";

  then_next_stage({"obj_Teleporter"});
  ASSERT_EQ(stage(), 2);
  const auto workers = objectives();
  ASSERT_EQ(workers.size(), 3u);
  EXPECT_EQ(workers[0]->minFishermen, 1);
  EXPECT_EQ(workers[1]->minLumberjacks, 1);
  EXPECT_EQ(workers[2]->minMiners, 1);
  then_next_stage({"obj_Fisherman", "obj_Lumberjack", "obj_Miner"});
  ASSERT_EQ(stage(), 3);
  // One short of each threshold, so this call runs through its 60 steps without a new stage. The
  // next call adds the fifth wall and the second turret.
  then_next_stage({"obj_Wall", "obj_Wall", "obj_Wall", "obj_Wall", "obj_AutoTurret"});
  EXPECT_EQ(stage(), 3) << "four walls and one turret are not enough";
  then_next_stage({"obj_Wall", "obj_AutoTurret"});
  ASSERT_EQ(stage(), 4);

  // A Zezeru battalion waits idle far off; the counter-attack wakes it too.
  auto* idle = eng::as<obj_Battalion>(scr_create_zezeru_battalion(1800, 1800, 0, false));
  ASSERT_NE(idle, nullptr);
  EXPECT_EQ(idle->state, 0);
  // The id is kept instead of the pointer, since many steps pass before the battalion is looked at
  // again. If it were gone by then, the lookup would fall back to 0 and the check for 1 would
  // fail.
  const eng::InstanceId idle_id = idle->id;
  then_next_stage({"obj_Barracks", "obj_PlayerSoldier", "obj_PlayerSoldier"});
  ASSERT_EQ(stage(), 5);
  EXPECT_EQ(eng::first<obj_MusicController>()->activeMusic,
            sound_asset("msc_CampaignP01M03track03"));
  step(60);
  EXPECT_EQ(stage(), 5) << "the two huts of the Zezeru camp stand";
  // Destroying by object index removes every instance of that object, so one call clears both
  // huts.
  eng::instance_destroy(eng::objects().find("obj_ZezeruHut"));
  step_to_stage(6, 60);
  ASSERT_EQ(stage(), 6);

  EXPECT_EQ(eng::get(idle_id, &obj_Battalion::state, 0.0), 1);
  int attacking = 0;
  eng::each<obj_Battalion>([&](obj_Battalion& b) { attacking += b.state == 1; });
  // Comparing with the total proves that no battalion was left idle, without fixing how many there
  // are.
  EXPECT_EQ(attacking, eng::instance_number(eng::object_index_of<obj_Battalion>()));
  const auto props = all_of<obj_PlayerSoldierProp>();
  ASSERT_EQ(props.size(), 3u);
  const std::pair<double, double> posts[] = {{1024, 640}, {1152, 640}, {1312, 640}};
  // Relies on the soldiers being collected in the order they were created.
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(props[i]->homeX, posts[i].first);
    EXPECT_EQ(props[i]->homeY, posts[i].second);
  }

  step(30);
  EXPECT_EQ(stage(), 6) << "the Zezeru still stand";
  // Enemies are only brought to zero health; their deaths and the judging of the objective happen
  // in the steps that follow.
  eng::each<obj_GenericEnemy>([](obj_GenericEnemy& e) { e.hp = 0; });
  step_to_stage(7, 120);
  ASSERT_EQ(stage(), 7);
  EXPECT_EQ(panel().levelComplete, 1);
  // This is the room that stage 0 stored in the controller's missUnlock.
  EXPECT_TRUE(campaign_read().is_open("rm_P01M04"));
}

}  // namespace
}  // namespace game::test
