// Exodus played in its own room: a shelter, upgraded walls and a turret, two dawns, and thirty
// refugees brought down the three roads by the refugee timeline. The set-up, the night notice and
// the timeline's pause and cycle are seen in a small room whose gathering points stand on the
// roads, so a group is saved a few steps after it comes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "defences/auto_turret.h"
#include "defences/wall.h"
#include "economy/hubs.h"
#include "enemies/enemy.h"
#include "engine/audio.h"
#include "engine/runtime.h"
#include "engine/timeline.h"
#include "game/controller.h"
#include "game/pause.h"
#include "gui/button.h"
#include "gui/square_button.h"
#include "hud_panels/build_panel.h"
#include "missions/campaign_progress.h"
#include "missions/campaign_test_support.h"
#include "missions/level_stage.h"
#include "settlers/refugee.h"
#include "settlers/refugee_markers.h"

namespace game::test {
namespace {

// The three roads, each with its gathering point right where its refugees appear, so a group is
// saved a few steps after it arrives.
constexpr double kRoads[][2] = {{1824, 160}, {1536, 1824}, {160, 640}};

class ExodusTest : public CampaignTest {
 protected:
  void start() {
    std::vector<eng::PlacedInstance> rest;
    for (const auto& r : kRoads) rest.push_back(at("obj_RefugeeSpawner", r[0], r[1]));
    for (const auto& r : kRoads) rest.push_back(at("obj_RefugeeGatherPoint", r[0] - 48, r[1] - 48));
    start_campaign("rm_P02M01", std::move(rest));
  }
  /// The refugees' objective, with its timeline moved on to just before `moment`.
  static void skip_to(obj_ObjectiveUnit& refugees, double moment) {
    refugees.timeline_position = moment - 5;
  }
  /// The mission in its own room from its start to the victory, through the player's clicks.
  void play_through_in_its_own_room() {
    enter_mission_room("rm_P02M01");
    step(60);
    EXPECT_EQ(stage(), 0);
    eng::instance_create<obj_TownHall>(800, 192);  // the shelter stands where its outline showed
    step_to_stage(1, 30);
    ASSERT_EQ(stage(), 1);
    EXPECT_EQ(last_lines(3),
              (std::vector<std::string>{"sfx_P02M01_003", "sfx_P02M01_004", "sfx_P02M04_004"}));
    EXPECT_EQ(last_speaker(), "kestermole");
    const obj_TutorialPane& upgrade_pane = *panes().back();
    EXPECT_EQ(upgrade_pane.image, eng::noone);
    EXPECT_EQ(upgrade_pane.alarm[2],
              delay_after({"sfx_P02M01_003", "sfx_P02M01_004", "sfx_P02M04_004"}, 1));

    // Two of the settlement's walls and its turret upgraded through their buttons; one wall alone
    // is not enough.
    set_stock(2000, 2000);
    upgrade_through(give_upgrade_button(standing<obj_Wall>(640, 832)));
    step(30);
    EXPECT_EQ(stage(), 1) << "one upgraded wall";
    left_click(give_upgrade_button(standing<obj_Wall>(640, 736), 64));
    upgrade_through(give_upgrade_button(standing<obj_AutoTurret>(960, 800), 128));
    step_to_stage(2, 30);
    ASSERT_EQ(stage(), 2);
    EXPECT_EQ(last_clip(), "sfx_P02M01_005");

    next_dawn();
    step(30);
    EXPECT_EQ(stage(), 2) << "the first dawn is day 1";
    next_dawn();
    step_to_stage(3, 30);
    ASSERT_EQ(stage(), 3);
    obj_ObjectiveUnit& refugees = *objectives()[0];
    EXPECT_EQ(refugees.type, kObjRefugees);
    EXPECT_EQ(refugees.refugeesNeeded, 30);
    EXPECT_EQ(refugees.hint, eng::Value(eng::noone));
    EXPECT_EQ(refugees.timeline_index, eng::asset_get_index("tml_P02M01"));

    // Ten groups of three come down the three roads by the thirty-fifth minute and walk to the
    // gathering point; the test skips the quiet minutes between them, and the colony's defenders
    // (not in the test) deal with every Zezeru battalion sent after them.
    const double groups[] = {1800, 3000, 11000, 14000, 21800, 26500, 35000, 35500};
    for (double moment : groups) {
      EXPECT_EQ(stage(), 3);
      skip_to(refugees, moment);
      step(40);
      eng::each<obj_GenericEnemy>([](obj_GenericEnemy& e) { e.instance_destroy(); });
    }
    for (int i = 0; i < 100 && stage() < 4; ++i) {
      eng::each<obj_GenericEnemy>([](obj_GenericEnemy& e) { e.instance_destroy(); });
      step(30);
    }
    EXPECT_GE(panel().refugeesSaved, 30);
    ASSERT_EQ(stage(), 4);
    EXPECT_TRUE(won());
    EXPECT_EQ(last_clip(), "sfx_P02M01_006");
    EXPECT_TRUE(campaign_read().is_open("rm_P02M02"));
  }
};

TEST_F(ExodusTest, TheMissionStartsWithItsStockItsLimitsAndTheShelterLesson) {
  start();
  const obj_Controller& c = controller();
  EXPECT_EQ(panel().title, "Exodus");
  EXPECT_FALSE(panel().desc.empty());
  EXPECT_EQ(stock("gold"), 400);
  EXPECT_EQ(stock("food"), 200);
  EXPECT_EQ(stock("wood"), 1100);
  EXPECT_EQ(c.maxPortals, 1);
  EXPECT_EQ(c.maxEnemyRank, 1);
  EXPECT_EQ(c.missUnlock, eng::Value(std::string("rm_P02M02")));
  EXPECT_EQ(panel().musicTheme, eng::asset_get_index("msc_CampaignP02M01track01"));
  EXPECT_EQ(panel().restrictTheme, 1);
  EXPECT_EQ(lines(), (std::vector<std::string>{"sfx_P02M01_001", "sfx_P02M01_002"}));
  EXPECT_EQ(speakers(), (std::vector<std::string>{"", ""}));
  const auto& build = *eng::first<obj_BuildPanel>();
  EXPECT_EQ(build.leftX, 0) << "the build panel opens";
  EXPECT_EQ(build.activeCategory, 1) << "on the economy buttons";
  ASSERT_EQ(panes().size(), 1u);
  EXPECT_EQ(panes()[0]->image, eng::asset_get_index("spr_TownHall"));
  EXPECT_EQ(panes()[0]->fadeOutAfter, eng::room_speed * 10);
  EXPECT_EQ(panes()[0]->alarm[2], delay_after({"sfx_P02M01_001", "sfx_P02M01_002"}, 3))
      << "the pane waits for both opening lines and three seconds more";
  ASSERT_EQ(objectives().size(), 1u);
  EXPECT_EQ(objectives()[0]->type, kObjBuild);
  EXPECT_EQ(objectives()[0]->minShelters, 1);
  EXPECT_EQ(objectives()[0]->hint, eng::Value(std::string("Build a shelter.")));
}

TEST_F(ExodusTest, StageZeroLocksFourBuildButtonsAndMakesTheShelterGlow) {
  start();
  // The panel's buttons stand in its map; stage 0 is set up again over them.
  const char* names[] = {"btnBuildPortalDisabler", "btnBuildFish",       "btnBuildTree",
                         "btnBuildBush",           "btnBuildTownCenter", "btnBuildWall"};
  const eng::DsId map = eng::first<obj_BuildPanel>()->btnMap;
  for (const char* name : names)
    eng::ds_map_set(map, name, static_cast<double>(eng::instance_create<obj_BtnSquare>(0, 0)));
  const auto button = [&](const char* name) {
    return eng::as<obj_Btn>(static_cast<eng::InstanceId>(eng::ds_map_find_value(map, name).real()));
  };
  scr_level_stage(panel(), 0);
  for (const char* name :
       {"btnBuildPortalDisabler", "btnBuildFish", "btnBuildTree", "btnBuildBush"})
    EXPECT_EQ(button(name)->isLocked, 1) << name;
  EXPECT_EQ(button("btnBuildTownCenter")->isLocked, 0);
  EXPECT_EQ(button("btnBuildWall")->isLocked, 0);
  EXPECT_EQ(button("btnBuildTownCenter")->isGlowing, 1);
  EXPECT_EQ(button("btnBuildWall")->isGlowing, 0);
}

TEST_F(ExodusTest, TheNightNoticeComesUpOnceOnTheFirstNight) {
  start();
  step(60);
  const auto first_night_panes = [] {
    int n = 0;
    for (const obj_TutorialPane* p : panes()) n += p->text.rfind("Night is here!", 0) == 0;
    return n;
  };
  EXPECT_EQ(first_night_panes(), 0);
  dusk();
  ASSERT_EQ(first_night_panes(), 1);
  for (const obj_TutorialPane* p : panes())
    if (p->text.rfind("Night is here!", 0) == 0) {
      EXPECT_EQ(p->image, eng::noone);
      EXPECT_EQ(p->fadeOutAfter, eng::room_speed * 10);
    }
  scr_timejump(8);
  step();
  dusk();
  EXPECT_EQ(first_night_panes(), 1) << "the second night brings no new notice";
}

TEST_F(ExodusTest, InItsOwnRoomTheStagesPlayThroughToVictoryAndUnlockTheGuardedPass) {
  play_through_in_its_own_room();
}

// Clips that end as soon as they start, as silent or missing files do: the lines go by as fast
// as the cycle looks again, and the mission plays through the same.
TEST_F(ExodusTest, InItsOwnRoomTheStagesPlayThroughWhenEveryClipEndsAtOnce) {
  struct ClipsCut {
    ClipsCut() {
      eng::set_stage_observer([](eng::Stage s) {
        if (s == eng::Stage::BeforeStep) eng::audio_stop_all();
      });
    }
    ~ClipsCut() { eng::set_stage_observer(nullptr); }
  } cut;
  play_through_in_its_own_room();
}

TEST_F(ExodusTest, APauseHoldsTheRefugeeTimeline) {
  start();
  scr_level_stage(panel(), 3);
  obj_ObjectiveUnit& refugees = *objectives()[0];
  step(10);
  const double before = refugees.timeline_position;
  EXPECT_GT(before, 0);
  scr_toggle_pause_game(1);
  step();  // the objective sees the pause in its own step, after the timeline's turn
  const double paused_at = refugees.timeline_position;
  step(30);
  EXPECT_EQ(refugees.timeline_position, paused_at);
  EXPECT_LE(paused_at, before + 1);
  scr_toggle_pause_game(0);
  step(10);
  EXPECT_GT(refugees.timeline_position, before);
}

TEST_F(ExodusTest, TheRefugeeTimelineSendsItsGroupsAndStartsAgainAfterThirtyMinutes) {
  start();
  scr_level_stage(panel(), 3);
  obj_ObjectiveUnit& refugees = *objectives()[0];
  step();
  skip_to(refugees, 1800);
  step(5);
  EXPECT_EQ(panel().refugeesSpawned, 0);
  step();
  EXPECT_EQ(panel().refugeesSpawned, 3) << "the first group at the first minute";
  skip_to(refugees, 54000);
  step(6);
  EXPECT_LT(refugees.timeline_position, 10) << "the thirtieth minute starts the cycle again";
}

TEST_F(ExodusTest, AStageOfFourOrMoreWinsAtOnce) {
  start();
  eng::ds_map_set(controller().itemMap, "gold", 5);
  scr_level_stage(panel(), 7);
  EXPECT_TRUE(objectives().empty());
  EXPECT_EQ(stock("gold"), 5);
  EXPECT_TRUE(campaign_read().is_open("rm_P02M02"));
}

}  // namespace
}  // namespace game::test
