// "A Growing Threat" as it is played in its own room: the road's end at the depot, the wood, the
// walls beyond those already standing, the daybreak cutscene and the onslaught, then victory and
// Riverwatch opened.
#include "construction/ghosts.h"
#include "game/music.h"
#include "game/sound.h"
#include "hud_panels/top_panel.h"
#include "missions/campaign_progress.h"
#include "missions/chapter1_test_support.h"
#include "missions/mission_desc.h"
#include "render/shadow_layers.h"
#include "soldiers/soldiers.h"
#include "world/props.h"

namespace game::test {
namespace {

class P01M01Test : public ChapterOneTest {
 protected:
  void SetUp() override {
    ChapterOneTest::SetUp();
    ASSERT_TRUE(start_mission_room("rm_P01M01"));
  }
  static int walls() { return eng::instance_number(eng::objects().find("obj_Wall")); }
  // A wall more, in a row over the field south of the depot.
  void build_wall() { finish("obj_Wall", 640 + 32.0 * built_++, 576); }
  // The walk there is the route test's: here he comes up to the gap in the depot's south wall
  // and walks in.
  bool reach_the_depot() {
    me().x = 1232;
    me().y = 520;
    return walk_into_zone(eng::vk_up, 1);
  }
  int built_ = 0;
  static constexpr const char* kWoodReminder =
      "Depot Worker: We still need more wood for the walls.";
};

TEST_F(P01M01Test, TheRoadSetsUpATutorialWithTheClockStoppedAtNoon) {
  EXPECT_EQ(panel().title, "A Growing Threat");
  EXPECT_EQ(eng::Value(panel().desc), mission_description("rm_P01M01"));
  EXPECT_EQ(panel().musicTheme, sound_asset("msc_CampaignP01M01track01"));
  EXPECT_EQ(panel().restrictTheme, 1);
  EXPECT_EQ(panel().loopMusic, 0);
  EXPECT_EQ(controller().maxPortals, 1);
  EXPECT_EQ(controller().maxEnemyRank, 1);
  EXPECT_EQ(controller().missUnlock, eng::Value("rm_P01M02"));
  EXPECT_EQ(eng::first<obj_ShadowLayer>()->lighting, 0.5);
  const obj_TopPanel& clock = *eng::first<obj_TopPanel>();
  EXPECT_EQ(clock.cntMinutes, 12);
  step(static_cast<int>(global.DayLength / 720) * 3);
  EXPECT_EQ(clock.cntMinutes, 12);
  EXPECT_EQ(clock.cntSeconds, 0) << "the clock stands still";
  ASSERT_EQ(objectives().size(), 1u);
  EXPECT_EQ(objectives()[0]->type, kObjDestination);
  EXPECT_EQ(objectives()[0]->destination, 1);
  EXPECT_EQ(objectives()[0]->desc, eng::Value("Reach The Supply Depot"));
  EXPECT_TRUE(said("Scientist: You made it! I thought no one else had survived."));
  EXPECT_EQ(eng::instance_number(eng::object_index_of<obj_TutorialPane>()), 1);
}

TEST_F(P01M01Test, TheRoomSetsUpTheDepotsGuardsItsWallGhostsAndTheLabsPortals) {
  struct Guard {
    double x, y, targetPriority, hp, attack;
  };
  const Guard guards[] = {{1216, 416, 100, 1, -1}, {832, 416, 100, 1, -1}, {800, 1920, 100, 10, 2}};
  const auto props = all_of<obj_PlayerSoldierProp>();
  ASSERT_EQ(props.size(), std::size(guards));
  for (std::size_t i = 0; i < props.size(); ++i) {
    const Guard& g = guards[i];
    const obj_PlayerSoldierProp& p = *props[i];
    SCOPED_TRACE(testing::Message() << "the guard at (" << g.x << ", " << g.y << ")");
    EXPECT_EQ(p.targetPriority, g.targetPriority);
    EXPECT_EQ(p.image_angle, -90) << "he faces down";
    if (g.attack < 0) continue;  // the others keep their kind's health and hit
    EXPECT_EQ(p.startHealth, g.hp);
    EXPECT_EQ(p.hp, g.hp);
    EXPECT_EQ(p.attack, g.attack);
  }
  // The southern post's guard speaks the guard's lines.
  EXPECT_EQ(
      eng::ds_map_find_value(eng::first<obj_DialogController>()->charMap, "southernPostGuard"),
      eng::Value(static_cast<double>(props[1]->id)));

  const auto ghosts = all_of<obj_BuildingGhost>();
  ASSERT_EQ(ghosts.size(), 3u);
  for (const obj_BuildingGhost* g : ghosts) {
    EXPECT_EQ(g->sprite_index, eng::asset_get_index("spr_Wall"));
    EXPECT_EQ(g->stage, 2);
  }
  const auto portals = all_of<obj_PortalLabXL>();
  ASSERT_EQ(portals.size(), 2u);
  EXPECT_EQ(portals[0]->image_index, 0);
  EXPECT_EQ(portals[1]->image_index, 1);
}

TEST_F(P01M01Test, PlaysFromTheRoadToTheMorningAfterAndOpensRiverwatch) {
  step();
  ASSERT_TRUE(reach_the_depot());
  step_to_stage(1, 30);
  ASSERT_EQ(stage(), 1);
  const obj_Scientist& scientist = *eng::first<obj_Scientist>();
  EXPECT_EQ(scientist.follow, 0) << "he stays at the depot";
  EXPECT_EQ(scientist.homeX, 1088);
  EXPECT_EQ(scientist.homeY, 64);
  EXPECT_EQ(eng::first<obj_MusicController>()->activeMusic,
            sound_asset("msc_CampaignP01M01track02"));

  const int standing = walls();
  build_wall();  // built before it was asked for: it does not count
  set_stock("wood", 149);
  step(60);
  EXPECT_EQ(stage(), 1);
  set_stock("wood", 150);
  step_to_stage(2, 10);
  ASSERT_EQ(stage(), 2);
  EXPECT_EQ(panel().wallsMod, standing + 1) << "the walls standing when the stage starts";

  build_wall();
  build_wall();
  step(60);
  EXPECT_EQ(stage(), 2) << "two new walls are not three";
  build_wall();
  step_to_stage(3, 10);
  ASSERT_EQ(stage(), 3);
  EXPECT_EQ(objectives()[0]->type, kObjCutscene);

  // The cutscene's objective is done from 9.5 s, but it hides the GUI, so the onslaught waits
  // for the GUI back at step 310; the onslaught (2030 steps) ends from 67.5 s: its last moment
  // counted in whole seconds.
  expect_within_a_judgement(step_to_stage(4, 400), 310);
  ASSERT_EQ(stage(), 4);
  EXPECT_TRUE(said("Supply Depot Guard: Keep your weapons raised!"));
  expect_within_a_judgement(step_to_stage_standing(5, 2100), 67.5 * 30);
  ASSERT_EQ(stage(), 5);
  EXPECT_EQ(panel().levelComplete, 1);
  EXPECT_TRUE(
      said("Supply Depot Guard: The other survivors fled to Riverwatch.  Keep heading north!"));
  EXPECT_TRUE(campaign_read().is_open("rm_P01M02"));
  step(5);
  EXPECT_EQ(stage(), 5);
}

TEST_F(P01M01Test, WoodAlreadyInStockEndsTheWoodStageAtItsFirstJudgement) {
  step();
  ASSERT_TRUE(reach_the_depot());
  set_stock("wood", 200);
  step_to_stage(1, 30);
  ASSERT_EQ(stage(), 1);
  EXPECT_EQ(step_to_stage(2, 60), static_cast<int>(eng::room_speed));
}

TEST_F(P01M01Test, TheWoodReminderComesAfterAMinuteAndThenAtLongerWaitsUntilTheWoodIsIn) {
  step();
  ASSERT_TRUE(reach_the_depot());
  step_to_stage(1, 30);
  ASSERT_EQ(stage(), 1);
  const obj_ObjectiveUnit& wood = *objectives()[0];
  // The steps from the stage's start until each of the first two reminders is queued.
  std::vector<int> at;
  for (int s = 1; s <= 30 * 160 && at.size() < 2; ++s) {
    const double before = wood.warningCount;
    step();
    if (wood.warningCount > before) {
      EXPECT_TRUE(said(kWoodReminder));
      at.push_back(s);
    }
  }
  ASSERT_EQ(at.size(), 2u);
  EXPECT_NEAR(at[0], 61 * 30, 2);
  EXPECT_NEAR(at[1] - at[0], 60 * 30, 2);
  set_stock("wood", 150);
  step(30 * 100);
  EXPECT_EQ(wood.warningCount, 3) << "no reminder once the wood is in";
  EXPECT_FALSE(said(kWoodReminder));
}

}  // namespace
}  // namespace game::test
