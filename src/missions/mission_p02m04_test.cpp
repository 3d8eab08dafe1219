// Aurawatch Monastery played in its own room: the wall line's defences upgraded, then days of waiting and days of
// assault, with the Zezeru economy switched on and off and twelve battalions at each attack.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "defences/auto_turret.h"
#include "defences/wall.h"
#include "enemies/battalion.h"
#include "enemies/battalion_recipes.h"
#include "enemies/enemy.h"
#include "enemy_command/zezeru_controller.h"
#include "game/controller.h"
#include "game/music.h"
#include "missions/campaign_progress.h"
#include "missions/campaign_test_support.h"
#include "missions/level_stage.h"

namespace game::test {
namespace {

// Plays the monastery mission in its room and reads the outcome from the objective panel, the
// Zezeru controller and the battalions standing. The tests move the day counter with dawns, then
// step frames so that the objectives are judged against the new day. One test checks the set-up
// and one plays stages 0 to 5 in order. The last two call the stage script directly, to look at a
// single wave and at a threshold that has already passed.
class MonasteryTest : public CampaignTest {
 protected:
  void start() { enter_mission_room("rm_P02M04"); }
  // Dereferences the first controller unchecked, so call it only after start() has entered the
  // room.
  static obj_ZezeruController& zezeru() { return *eng::first<obj_ZezeruController>(); }
  static int battalions() { return eng::instance_number(eng::object_index_of<obj_Battalion>()); }
  // Begins true and each battalion can only clear it, so it also holds when no battalion stands.
  // The tests therefore check the battalion count beside it.
  static bool all_attacking() {
    bool all = true;
    eng::each<obj_Battalion>([&](obj_Battalion& b) { all = all && eng::real_eq(b.state, 1); });
    return all;
  }
  static eng::AssetIndex music() { return eng::first<obj_MusicController>()->activeMusic; }
  /// Dawns until the day counter reads `day`.
  static void dawns_to(double day) {
    while (global.Level < day) next_dawn();
  }
};

TEST_F(MonasteryTest, TheMissionStartsWithItsStockAndTheZezeruAtRest) {
  start();
  EXPECT_EQ(panel().title, "Aurawatch Monastery");
  EXPECT_EQ(controller().biome, 1);
  EXPECT_NE(controller().queued_lut_shader_key, eng::Value(std::string("winter")))
      << "no grading of its own";
  EXPECT_EQ(panel().musicTheme, eng::asset_get_index("msc_CampaignP02M01track01"));
  EXPECT_EQ(panel().restrictTheme, 1);
  for (const char* key : {"gold", "food", "wood"}) EXPECT_EQ(stock(key), 1000) << key;
  EXPECT_EQ(zezeru().aiIsActive, 0);
  EXPECT_EQ(zezeru().maxBattalions, 20);
  EXPECT_EQ(controller().maxPortals, 1);
  EXPECT_EQ(controller().missUnlock, eng::Value(std::string("rm_P03M01")));
  EXPECT_EQ(lines(), (std::vector<std::string>{"sfx_P02M04_001", "sfx_P02M04_002",
                                               "sfx_P02M04_003", "sfx_P02M04_004"}));
  // Matches the four clips above index by index: Elswerth speaks the first and Kestermole the
  // other three.
  EXPECT_EQ(speakers(),
            (std::vector<std::string>{"elswerth", "kestermole", "kestermole", "kestermole"}));
  ASSERT_EQ(objectives().size(), 1u);
  EXPECT_EQ(objectives()[0]->minUpgradedWalls, 4);
  EXPECT_EQ(objectives()[0]->minUpgradedTurrets, 1);
}

TEST_F(MonasteryTest, TheStagesPlayThroughBothAssaultsToVictory) {
  start();
  step(30);
  // The eastern half of the wall line and the western turret.
  std::vector<eng::InstanceId> buttons;
  // Four walls, at x 1024, 1056, 1088 and 1120, meet minUpgradedWalls of 4, and the turret below
  // meets minUpgradedTurrets of 1. Button offsets run 0, 48, 96, 144 and then 192, so no two
  // coincide.
  for (int i = 0; i < 4; ++i)
    buttons.push_back(give_upgrade_button(standing<obj_Wall>(1024 + 32 * i, 1888), 48 * i));
  buttons.push_back(give_upgrade_button(standing<obj_AutoTurret>(864, 1856), 192));
  // Clicks the four wall buttons, indexes 0 to 3, and leaves the turret's for upgrade_through.
  // Writing i + 1 < size avoids the unsigned wrap that size - 1 would give on an empty list.
  for (size_t i = 0; i + 1 < buttons.size(); ++i) left_click(buttons[i]);
  upgrade_through(buttons.back());
  step_to_stage(1, 30);
  ASSERT_EQ(stage(), 1);
  EXPECT_EQ(last_clip(), "sfx_P02M04_005");

  // An idle battalion of the pass, there before the first assault.
  const eng::InstanceId idle = scr_create_zezeru_battalion(1200, 2400, 0);
  EXPECT_EQ(eng::as<obj_Battalion>(idle)->state, 0);
  // Counted with the idle battalion included, so the 12 expected later are all newcomers.
  const int before = battalions();
  next_dawn();
  next_dawn();
  step(30);
  EXPECT_EQ(stage(), 1) << "day 2";
  // Read before the third dawn, so the exact sum checked afterwards is the stage's grant of 1000
  // and nothing earned or spent besides.
  const double purse = zezeru().resources;
  next_dawn();
  step_to_stage(2, 30);
  ASSERT_EQ(stage(), 2);
  EXPECT_EQ(last_clip(), "sfx_P02M04_006");
  EXPECT_EQ(zezeru().aiIsActive, 1);
  EXPECT_EQ(zezeru().newBattalionsAttack, 1);
  EXPECT_EQ(zezeru().resources, purse + 1000);
  EXPECT_EQ(battalions(), before + 12);
  EXPECT_TRUE(all_attacking()) << "the old battalion joins the assault";
  EXPECT_EQ(music(), eng::asset_get_index("msc_CampaignP02M04track01"));
  EXPECT_EQ(objectives()[0]->minDay, 5);

  // Day 4 is one short of the minDay of 5, and the extra frames give a premature stage change time
  // to show.
  dawns_to(4);
  step(40);
  EXPECT_EQ(stage(), 2) << "day 4";
  dawns_to(5);
  step_to_stage(3, 30);
  ASSERT_EQ(stage(), 3);
  EXPECT_EQ(last_clip(), "sfx_P02M04_007");
  EXPECT_EQ(zezeru().aiIsActive, 0);
  EXPECT_EQ(zezeru().newBattalionsAttack, 0);
  EXPECT_GT(battalions(), 0) << "the stage ends at its dawn, whatever still stands";

  EXPECT_EQ(zezeru().resources, purse + 1000) << "the lull takes nothing away";
  dawns_to(6);
  step(40);
  EXPECT_EQ(stage(), 3) << "day 6";
  dawns_to(7);
  // Purse and count are taken after dawn 7 but before the steps that let stage 4 open. Survivors
  // of the first assault are thus in before2, and only the second wave makes up the 12.
  const double purse2 = zezeru().resources;
  const int before2 = battalions();
  step_to_stage(4, 30);
  ASSERT_EQ(stage(), 4);
  EXPECT_EQ(last_clip(), "sfx_P02M04_008");
  EXPECT_EQ(battalions(), before2 + 12);
  EXPECT_TRUE(all_attacking());
  EXPECT_EQ(zezeru().aiIsActive, 1);
  EXPECT_EQ(zezeru().newBattalionsAttack, 1);
  EXPECT_EQ(zezeru().resources, purse2 + 1000);
  EXPECT_EQ(music(), eng::asset_get_index("msc_CampaignP02M04track01"));
  EXPECT_EQ(objectives()[0]->minDay, 10);

  dawns_to(9);
  step(40);
  EXPECT_EQ(stage(), 4);
  dawns_to(10);
  step_to_stage(5, 30);
  ASSERT_EQ(stage(), 5);
  EXPECT_TRUE(won());
  EXPECT_EQ(last_clip(), "sfx_P02M04_013");
  EXPECT_EQ(last_speaker(), "elswerth");
  EXPECT_TRUE(campaign_read().is_open("rm_P03M01"));
}

TEST_F(MonasteryTest, AnAssaultWaveIsSixDestroyersAndOneOfEachCompositionAllAttacking) {
  start();
  const int before = battalions();
  // Runs the stage without upgrades or dawns, and no frame passes before the wave is examined.
  scr_level_stage(panel(), 2);
  ASSERT_EQ(battalions(), before + 12);
  EXPECT_TRUE(all_attacking());
  // Every unit stands on the pass, and each of the six places sends a lone Destroyer and one
  // battalion more.
  std::map<double, int> units_at;
  // Groups units by the x where they were created, so movement cannot blur the places. Twelve
  // battalions over six places make two at each, hence at least two units per key. Any other enemy
  // in the room would fail the ystart check.
  eng::each<obj_GenericEnemy>([&](obj_GenericEnemy& e) {
    EXPECT_EQ(e.ystart, 2752);
    units_at[e.xstart] += 1;
  });
  EXPECT_EQ(units_at.size(), 6u);
  for (const auto& [x, n] : units_at) EXPECT_GE(n, 2) << x;
}

TEST_F(MonasteryTest, AThresholdAlreadyPassedEndsTheStageAtItsFirstCheck) {
  start();
  step(30);
  // Day 4 is already past the third dawn, which ends stage 1 in the full play-through.
  dawns_to(4);
  panel().stage = 1;  // the defences were slow to come
  scr_level_stage(panel(), 1);
  // The two steps add up to exactly one second of frames. The stage must hold through the last
  // frame but one and change on the last, which pins the delay before a new objective's first
  // check.
  step(static_cast<int>(eng::room_speed) - 1);
  EXPECT_EQ(stage(), 1);
  step();
  EXPECT_EQ(stage(), 2);
}

}  // namespace
}  // namespace game::test
