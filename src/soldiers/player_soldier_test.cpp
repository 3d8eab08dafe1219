// The player's soldier: its spot, following, target keeping, skill driver, regeneration, home
// search, walk home and death.
#include <gtest/gtest.h>

#include "economy/hubs.h"
#include "enemies/enemy.h"
#include "engine/ds.h"
#include "engine/motion.h"
#include "engine/runtime.h"
#include "hud_panels/top_panel.h"
#include "lighting/flashlight.h"
#include "lighting/glr.h"
#include "settlers/danger.h"
#include "settlers/homes.h"
#include "soldiers/soldiers.h"
#include "world/world_test_support.h"

namespace game::test {
namespace {

// Drives single soldiers through their life in a world set up by start_commander. Most tests set
// the alarm under test to 1 and take one step, then read both the effect and the value the alarm
// was renewed with. The numbers expected for alarms are steps, at 30 to the second. The helpers
// return references to live instances, which must not be used once the instance is destroyed.
class PlayerSoldierTest : public GameTest {
 protected:
  static obj_PlayerSoldier& soldier(double x = 400, double y = 400) {
    return *eng::as<obj_PlayerSoldier>(eng::instance_create<obj_PlayerSoldier>(x, y));
  }
  static obj_GenericEnemy& enemy(double x, double y) {
    return *eng::as<obj_GenericEnemy>(eng::instance_create<obj_GenericEnemy>(x, y));
  }
  static obj_Skill& skill(eng::InstanceId id) { return *eng::as<obj_Skill>(id); }
  // Counts entries instead of looking for one, so a soldier listed twice would show up.
  static int followed(eng::InstanceId id) {
    int n = 0;
    for (int i = 0; i < eng::ds_list_size(me().followers); ++i)
      if (eng::ds_list_find_value(me().followers, i).real() == id) ++n;
    return n;
  }
};

TEST_F(PlayerSoldierTest, ANewSoldierIsABasicSoldierFollowingFromItsSpawnPoint) {
  start_commander(100, 100, {at("obj_Barracks", 640, 640)});
  auto& fresh = soldier(400, 400);
  EXPECT_EQ(fresh.homeX, 400);
  EXPECT_EQ(fresh.homeY, 400);
  EXPECT_EQ(fresh.title, "Soldier");
  EXPECT_EQ(fresh.hp, 125);
  EXPECT_EQ(followed(fresh.id), 1);
  EXPECT_EQ(fresh.faction, 0);
  EXPECT_EQ(fresh.alarm[0], 30);
  EXPECT_EQ(fresh.alarm[3], 150);
  EXPECT_EQ(fresh.alarm[4], 30);
  // A third of a second, 30 / 3 = 10 steps, plus a random 0 to 30, gives 10 to 40.
  EXPECT_GE(fresh.alarm[5], 10);
  EXPECT_LE(fresh.alarm[5], 40);
  // The step works the stance out again from the follow flag.
  step();
  EXPECT_EQ(fresh.stance, "Follow");
  // Born on a barracks, its spot is below the building.
  auto& recruit = soldier(660, 660);
  EXPECT_EQ(recruit.homeY, 660 + 64);
}

TEST_F(PlayerSoldierTest, ItsTorchIsLitAsTheCommandersIs) {
  start_commander(100, 100);
  auto* panel = eng::first<obj_TopPanel>();
  ASSERT_NE(panel, nullptr);
  for (double icon : {11.0, 10.0}) {
    // Changed before the soldier is made, as the torch takes its state at creation; each round
    // therefore needs a new soldier.
    panel->flashIndex = icon;
    auto& s = soldier();
    const auto* torch = eng::as<obj_Flashlight>(s.flashlight);
    ASSERT_NE(torch, nullptr);
    EXPECT_EQ(torch->owner, s.id);
    EXPECT_EQ(glr_light_get_active(torch->light), icon == 10 ? 0 : 1);
  }
}

TEST_F(PlayerSoldierTest, KeepsItsTargetWhileABetterOneComesNear) {
  start_commander(100, 100);
  auto& s = soldier(1000, 1000);
  s.sprite_index = -1;
  auto& first = enemy(1150, 1000);
  first.sprite_index = -1;  // a point, so the reach is counted from centre to centre
  step();
  EXPECT_EQ(s.target, first.id);
  auto& better = enemy(1050, 1000);
  better.targetPriority = 100;
  // The first enemy, 150 pixels off, can still be shot, so upkeep_target does not rank at all and
  // the higher priority goes unseen.
  step();
  EXPECT_EQ(s.target, first.id);
  first.x = 1000 + 193;  // out of reach: ranked again
  step();
  EXPECT_EQ(s.target, better.id);
}

TEST_F(PlayerSoldierTest, SkillDriverFiresTheFirstReadySkillThatReaches) {
  start_commander(100, 100);
  auto& s = soldier(1000, 1000);
  // The kind obj_Kestermole takes, used here because it brings two skills with different ranges.
  scr_transform_soldier(s.id, 7);  // a rifle of 250 pixels and a blade of 48
  auto& e = enemy(1030, 1000);
  e.hp = 1e6;  // the shots must not end it
  // Set by hand, since this soldier has not yet had a step in which to pick one.
  s.target = e.id;
  s.alarm[0] = 1;
  step();
  // A fired skill has canUse at 0 until it has recharged, which is how the test tells which one
  // went off. At 30 pixels the enemy is within range of both.
  EXPECT_EQ(skill(s.skill0).canUse, 0) << "the rifle first";
  EXPECT_EQ(skill(s.skill1).canUse, 1);
  EXPECT_EQ(s.alarm[0], 30);
  EXPECT_EQ(s.sprite_index, s.skillSprite0);
  s.alarm[0] = 1;
  step();
  EXPECT_EQ(skill(s.skill1).canUse, 0) << "the blade while the rifle recharges";
  EXPECT_EQ(s.sprite_index, s.skillSprite1);
  EXPECT_EQ(s.alarm[0], 30);
  // Nothing ready: it looks again in half a second.
  s.alarm[0] = 1;
  step();
  EXPECT_EQ(s.alarm[0], 15);
  // Out of reach of both, nothing fires.
  skill(s.skill0).canUse = 1;
  // 400 pixels away, past the rifle's 250 as well as the blade's 48.
  e.x = 1400;
  s.target = e.id;
  s.alarm[0] = 1;
  step();
  EXPECT_EQ(skill(s.skill0).canUse, 1);
}

TEST_F(PlayerSoldierTest, BuffSkillFiresWithNoEnemyAnywhere) {
  start_commander(100, 100);
  auto& s = soldier();
  // Turning the basic weapon into a buff shows that this type needs no target.
  skill(s.skill0).type = obj_Skill::kBuff;
  s.alarm[0] = 1;
  step();
  EXPECT_EQ(skill(s.skill0).canUse, 0);
}

TEST_F(PlayerSoldierTest, DiesIntoACorpseBelowOneHitPoint) {
  start_commander(100, 100, {at("obj_Barracks", 640, 640)});
  auto& barracks = the<obj_Barracks>();
  auto& s = soldier(300, 300);
  scr_attempt_to_add_to_hub(s.id, barracks.id);
  ASSERT_EQ(eng::ds_list_size(barracks.workerList), 1);
  // Exactly 1 is still alive, as the step tests for hp below 1; the 0.5 further down is not,
  // though it is above zero.
  s.hp = 1;
  step();
  ASSERT_TRUE(eng::instance_exists(s.id));
  const double population = stock("population");
  // Copied now, because s is gone after the step that kills it.
  const eng::InstanceId id = s.id;
  s.hp = 0.5;
  step();
  EXPECT_FALSE(eng::instance_exists(id));
  EXPECT_EQ(stock("population"), population - 1);
  EXPECT_EQ(eng::instance_number(eng::object_index_of<obj_NPCDeath>()), 1);
  EXPECT_EQ(eng::ds_list_size(barracks.workerList), 0) << "it leaves its barracks' list";
  // Its battalion's list is its barracks' list, which it left first; its entry with the
  // commander goes at his next follower update.
  EXPECT_EQ(eng::get(barracks.battalion, &obj_PlayerSoldierBattalion::unitList),
            barracks.workerList);
  // The soldier's destroy takes its skills along, so none is left without an owner.
  EXPECT_EQ(eng::instance_number(eng::object_index_of<obj_Skill>()), 0);
}

TEST_F(PlayerSoldierTest, RegeneratesAPointEveryFiveSecondsOrSoonerWithTheUpgrade) {
  start_commander(100, 100);
  auto& s = soldier();
  s.hp = 100;
  s.alarm[3] = 1;
  step();
  EXPECT_EQ(s.hp, 101);
  EXPECT_EQ(s.alarm[3], 150);
  eng::first<obj_PlayerUpgradesController>()->hasRegenBoost1 = 1;
  // At full health the alarm still has to renew itself, or healing would stop for good.
  s.hp = s.startHealth;
  s.alarm[3] = 1;
  step();
  EXPECT_EQ(s.hp, s.startHealth) << "never past full health";
  // A fifth of 150 is 30, the same as a full second, so the delay is 150 - 30 = 120.
  EXPECT_EQ(s.alarm[3], 120);
}

TEST_F(PlayerSoldierTest, HomeSearchEndsInTheLastBarracksWithRoom) {
  start_commander(100, 100, {at("obj_Barracks", 640, 640), at("obj_Barracks", 1280, 640)});
  const auto all = all_of<obj_Barracks>();
  ASSERT_EQ(all.size(), 2u);
  auto& s = soldier(300, 300);
  s.alarm[4] = 1;
  step();
  // find_home goes on through the list after the first success, so joining the second barracks
  // takes the soldier out of the first.
  EXPECT_EQ(s.home, all[1]->id);
  EXPECT_EQ(eng::ds_list_size(all[0]->workerList), 0);
  EXPECT_EQ(eng::ds_list_size(all[1]->workerList), 1);
  EXPECT_EQ(s.alarm[4], 120);
}

TEST_F(PlayerSoldierTest, PlansItsWalkHomeUnlessItStandsThere) {
  start_commander(100, 100);
  auto& s = soldier(416, 416);
  // Ends any walk under way, so that a changed path could only come from walk_home.
  s.path_end();
  s.homeX = s.x;
  s.homeY = s.y;
  const eng::AssetIndex before = s.path;
  s.alarm[5] = 1;
  step();
  // With x and y both equal to the spot, walk_home plans nothing and only renews its alarm.
  EXPECT_EQ(s.path, before);
  EXPECT_EQ(s.alarm[5], 10);
  s.homeX = s.x + 1;
  // The alarm stands at 10, so the walk is planned within these 12 steps, with time left for the
  // single pixel.
  step(12);
  EXPECT_EQ(s.x, s.homeX) << "walked there";
}

TEST_F(PlayerSoldierTest, WhenAFollowingBattalionLosesAMemberTheRestGuard) {
  start_commander(100, 100);
  auto& b =
      *eng::as<obj_PlayerSoldierBattalion>(eng::instance_create<obj_PlayerSoldierBattalion>(0, 0));
  auto& a = soldier(400, 400);
  auto& c = soldier(450, 400);
  scr_add_to_battalion(a.id, b.id);
  scr_add_to_battalion(c.id, b.id);
  // Death runs destroy, which calls scr_follow_player with 0; that goes through the battalion's
  // list and so clears the flag of the survivor too.
  a.hp = 0;
  step();
  EXPECT_EQ(c.follow, 0);
}

}  // namespace
}  // namespace game::test
