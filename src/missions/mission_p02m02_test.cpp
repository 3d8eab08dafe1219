// The Guarded Pass played in its own room: an armory, its medkits and rounds, the camps' huts, and
// the Zezeru left when Kestermole's men open the wall.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/hubs.h"
#include "enemies/enemy.h"
#include "enemies/spawning.h"
#include "enemy_command/enemy_walls.h"
#include "enemy_command/zezeru_buildings.h"
#include "game/controller.h"
#include "game/music.h"
#include "hud_panels/build_panel.h"
#include "missions/campaign_progress.h"
#include "missions/campaign_test_support.h"
#include "missions/level_stage.h"
#include "player/projectile.h"
#include "soldiers/soldiers.h"

namespace game::test {
namespace {

// The Zezeru wall closes the funnel's neck from x 352 to 896 on the row at y 1600.
constexpr double kWallRow = 1600, kWallWest = 352, kWallEast = 896;

class GuardedPassTest : public CampaignTest {
 protected:
  void start() { enter_mission_room("rm_P02M02"); }
  /// A shot of the player's that nothing survives, fired where the instance stands.
  static void shoot(const eng::Instance& target) {
    scr_create_projectile_simple(target.x, target.y, 0, 0, 5, 0, 100000);
  }
  static std::vector<std::pair<double, double>> walls_standing() {
    std::vector<std::pair<double, double>> out;
    eng::each<obj_ZezeruWall>([&](obj_ZezeruWall& w) { out.emplace_back(w.x, w.y); });
    return out;
  }
};

TEST_F(GuardedPassTest, TheMissionStartsOnSnowWithTheArmoryLessonAndTheStockItFinds) {
  start();
  EXPECT_EQ(panel().title, "The Guarded Pass");
  EXPECT_EQ(controller().biome, 1);
  EXPECT_EQ(controller().missUnlock, eng::Value(std::string("rm_P02M03")));
  EXPECT_EQ(controller().queued_lut_shader_key, eng::Value(std::string("winter")));
  EXPECT_EQ(panel().musicTheme, eng::asset_get_index("msc_CampaignP02M01track01"));
  EXPECT_EQ(panel().restrictTheme, 1);
  EXPECT_EQ(stock("gold"), 0) << "the controller's own stock";
  EXPECT_EQ(stock("wood"), 0);
  EXPECT_EQ(stock("medkits"), 3);
  EXPECT_EQ(controller().maxPortals, -1);
  EXPECT_EQ(lines(),
            (std::vector<std::string>{"sfx_P02M02_001", "sfx_P02M02_002", "sfx_P02M02_003"}));
  EXPECT_EQ(speakers(), (std::vector<std::string>{"elswerth", "elswerth", "elswerth"}));
  EXPECT_EQ(eng::first<obj_BuildPanel>()->activeCategory, 0);
  ASSERT_EQ(panes().size(), 1u);
  EXPECT_EQ(panes()[0]->image, eng::asset_get_index("spr_Armory"));
  EXPECT_EQ(panes()[0]->alarm[2],
            delay_after({"sfx_P02M02_001", "sfx_P02M02_002", "sfx_P02M02_003"}, 3));
}

TEST_F(GuardedPassTest, TheStagesPlayThroughToVictoryAndUnlockAWayHome) {
  start();
  step(60);
  EXPECT_EQ(stage(), 0);
  auto& armory = *eng::as<obj_Armory>(eng::instance_create<obj_Armory>(1504, 3584));
  step_to_stage(1, 30);
  ASSERT_EQ(stage(), 1);
  ASSERT_EQ(objectives().size(), 2u);
  EXPECT_EQ(last_lines(2), (std::vector<std::string>{"sfx_P02M02_004", "sfx_P02M02_005"}));
  EXPECT_EQ(panes().back()->alarm[2], delay_after({"sfx_P02M02_004", "sfx_P02M02_005"}, 3));
  EXPECT_EQ(panes().back()->image, eng::asset_get_index("spr_Health"));

  // The colony has gathered enough to shop; medkits alone do not end the stage.
  set_stock(2000, 1000);
  step();
  press_button("btnBuyMedkit", armory.infoBox);
  press_button("btnBuyMedkit", armory.infoBox);
  EXPECT_EQ(stock("medkits"), 5);
  step(30);
  EXPECT_EQ(stage(), 1);
  for (int i = 0; i < 4; ++i) press_button("btnBuyAssault", armory.infoBox);
  step(30);
  EXPECT_EQ(stage(), 1) << "399 rounds";
  press_button("btnBuyAssault", armory.infoBox);
  step_to_stage(2, 30);
  ASSERT_EQ(stage(), 2);
  EXPECT_EQ(last_clip(), "sfx_P02M02_006");
  EXPECT_EQ(objectives()[0]->type, kObjHuts);
  EXPECT_EQ(objectives()[0]->hint, eng::Value(eng::noone));

  EXPECT_EQ(eng::instance_number(eng::object_index_of<obj_Kestermole>()), 0)
      << "the reinforcements wait for the huts";
  std::vector<obj_ZezeruHut*> huts = all_of<obj_ZezeruHut>();
  ASSERT_EQ(huts.size(), 3u) << "the south-western, eastern and middle camps'";
  for (size_t i = 0; i + 1 < huts.size(); ++i) eng::instance_destroy(huts[i]->id);  // each counts itself
  step(30);
  EXPECT_EQ(stage(), 2) << "one hut still stands";
  eng::instance_destroy(huts.back()->id);
  step_to_stage(3, 30);
  ASSERT_EQ(stage(), 3);

  ASSERT_EQ(eng::instance_number(eng::object_index_of<obj_Kestermole>()), 1);
  const auto& hero = *eng::first<obj_Kestermole>();
  EXPECT_EQ(std::make_pair(hero.xstart, hero.ystart), std::make_pair(1536.0, 3968.0));
  std::vector<std::pair<double, double>> soldiers;
  for (const obj_PlayerSoldier* s : all_of<obj_PlayerSoldier>()) soldiers.emplace_back(s->xstart, s->ystart);
  EXPECT_EQ(soldiers, (std::vector<std::pair<double, double>>{{1600, 4000}, {1568, 4032}, {1472, 3968}}));
  // Each of the five points takes the segment nearest to it: the one under it, or of two as near
  // the one made first, so the gap opens over five segments from x 736 to 864.
  std::vector<std::pair<double, double>> rest;
  for (double x = kWallWest; x <= kWallEast; x += 32)
    if (x < 736 || x > 864) rest.emplace_back(x, kWallRow);
  EXPECT_EQ(walls_standing(), rest);
  EXPECT_EQ(last_lines(2), (std::vector<std::string>{"sfx_P02M02_007", "sfx_P02M02_008"}));
  const std::vector<std::string> who = speakers();
  EXPECT_EQ(std::vector<std::string>(who.end() - 2, who.end()),
            (std::vector<std::string>{"kestermole", "elswerth"}));
  EXPECT_EQ(eng::first<obj_MusicController>()->activeMusic,
            eng::asset_get_index("msc_CampaignP02M02track01"));

  // The last of the Zezeru fall.
  const eng::InstanceId straggler = scr_spawn_enemy(1800, 2600, eng::noone, 8);
  step(30);
  EXPECT_EQ(stage(), 3) << "a Zezeru still stands";
  // Shot down where they stand, again while any is left (one shot is spent on the first of two
  // that stand together).
  for (int round = 0; round < 20 && !all_of<obj_GenericEnemy>().empty(); ++round) {
    for (const obj_GenericEnemy* e : all_of<obj_GenericEnemy>()) shoot(*e);
    step(10);
  }
  EXPECT_GT(panel().enemyCount, 0);
  step_to_stage(4, 300);
  EXPECT_FALSE(eng::instance_exists(straggler));
  ASSERT_EQ(stage(), 4);
  EXPECT_TRUE(won());
  EXPECT_EQ(last_clip(), "sfx_P02M02_009");
  EXPECT_TRUE(campaign_read().is_open("rm_P02M03"));
}

TEST_F(GuardedPassTest, TheGapOpensOnWhatWallIsLeftAndNothingWithoutOne) {
  start();
  eng::each<obj_ZezeruWall>([](obj_ZezeruWall& w) { w.instance_destroy(); });
  scr_level_stage(panel(), 3);
  EXPECT_TRUE(walls_standing().empty());
  EXPECT_EQ(eng::instance_number(eng::object_index_of<obj_PlayerSoldier>()), 3);
}

}  // namespace
}  // namespace game::test
