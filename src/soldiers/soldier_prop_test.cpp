// The level's riflemen: they stand and shoot like soldiers, walk to the spots missions give them,
// and are hit, repaired and demolished like buildings.
#include <gtest/gtest.h>

#include <string>

#include "construction/repair.h"
#include "construction/rubble.h"
#include "enemies/enemy.h"
#include "engine/assets.h"
#include "engine/ds.h"
#include "engine/runtime.h"
#include "engine/tiles.h"
#include "game/layer_depths.h"
#include "hud/info_box.h"
#include "hud/target_marker.h"
#include "hud_panels/top_panel.h"
#include "lighting/flashlight.h"
#include "lighting/glr.h"
#include "player/player.h"
#include "render/building_collapse.h"
#include "settlers/danger.h"
#include "settlers/settler_test_support.h"
#include "soldiers/soldiers.h"
#include "world/world_test_support.h"

namespace game::test {
namespace {

// Runs the level's rifleman through his life: creation, walking to a post, shooting, healing,
// repair, death and demolition. Tests place a prop, change its fields or send mouse input, advance
// the game with step() and then look at the prop and at the instances it owns or leaves behind.
// Much of it checks the mix of two behaviours, fighting as a soldier but being treated as a
// structure. Where a prop or enemy may end during a step, its id is kept and tested instead of the
// reference.
class SoldierPropTest : public GameTest {
 protected:
  static obj_PlayerSoldierProp& prop(double x, double y) {
    return *eng::as<obj_PlayerSoldierProp>(eng::instance_create<obj_PlayerSoldierProp>(x, y));
  }
  static obj_GenericEnemy& enemy(double x, double y) {
    return *eng::as<obj_GenericEnemy>(eng::instance_create<obj_GenericEnemy>(x, y));
  }
  // Follows the object tree, so a prop is counted under obj_Structure but not under obj_PlayerNPC,
  // whatever its C++ base class is.
  static int count(eng::ObjectIndex obj) { return eng::instance_number(obj); }
};

TEST_F(SoldierPropTest, AGuardIsABasicRiflemanOutsideTheArmy) {
  start_commander(100, 100);
  // Set before the guard is created, so the lit torch checked below can only be the work of the
  // guard's own create().
  eng::first<obj_TopPanel>()->flashIndex = 10;  // the commander's torch is off
  const double population = stock("population");
  auto& p = prop(600, 600);
  EXPECT_EQ(p.title, "Soldier");
  EXPECT_EQ(p.hp, 125);
  EXPECT_EQ(p.targetPriority, 10);
  EXPECT_EQ(p.homeX, 600);
  EXPECT_EQ(p.homeY, 600);
  EXPECT_EQ(p.battalion, eng::noone);
  EXPECT_EQ(p.follow, 0) << "it never follows the commander";
  EXPECT_EQ(eng::ds_list_size(me().followers), 0);
  EXPECT_EQ(p.alarm[0], 30);
  // Ten seconds at 30 steps a second, the rate create() passes to set_up.
  EXPECT_EQ(p.alarm[3], 300);
  EXPECT_EQ(p.alarm[4], -1) << "no barracks search";
  // The first walk home does not start at a fixed step, so only its bounds are checked. The upper
  // one, 40, sets the waiting times in the tests below.
  EXPECT_GE(p.alarm[5], 10);
  EXPECT_LE(p.alarm[5], 40);
  EXPECT_EQ(p.image_speed, 0);
  EXPECT_EQ(stock("population"), population);
  // Friendly-unit lookups pass it by; structure ones find it.
  EXPECT_EQ(count(eng::object_index_of<obj_PlayerNPC>()), 0);
  EXPECT_EQ(count(eng::object_index_of<obj_Structure>()), 1);
  const auto* torch = eng::as<obj_Flashlight>(p.flashlight);
  ASSERT_NE(torch, nullptr);
  EXPECT_EQ(glr_light_get_active(torch->light), 1);
  const auto* box = eng::as<obj_SelectedInfoBox>(p.infoBox);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->spriteCentered, 1);
  EXPECT_EQ(eng::ds_list_size(box->specialBtnList), 0) << "no kind upgrades";
}

TEST_F(SoldierPropTest, AMissionsNewHomeIsWalkedToAndHeld) {
  start_commander(100, 100);
  auto& p = prop(416, 416);
  p.homeX = 416;
  p.homeY = 416 + 384;
  // One step more than the longest possible wait before the first walk home.
  step(41);
  EXPECT_NE(p.y, 416) << "on its way within forty steps";
  // At speed 2.4 the 384 pixels take 160 steps, so this leaves ample time to arrive.
  step(400);
  EXPECT_EQ(p.x, p.homeX);
  EXPECT_EQ(p.y, p.homeY);
  // Long enough for several more walk-home alarms, none of which may move him off the spot.
  step(100);
  EXPECT_EQ(p.y, p.homeY) << "and holds it";
}

TEST_F(SoldierPropTest, OnceGoneItLeavesNoneOfTheRoutesItWalked) {
  start_commander(100, 100);
  // Taken before the guard exists, so any route he still held after his end would raise the later
  // count.
  const int before = live_paths();
  auto& p = prop(416, 416);
  p.homeX = 416;
  p.homeY = 416 + 384;
  // Past the longest wait of 40 steps but well short of the 160 the walk takes, so he is removed
  // in the middle of a route.
  step(60);
  ASSERT_NE(p.y, 416) << "on its way";
  eng::instance_destroy(p.id);
  step();
  EXPECT_EQ(live_paths(), before);
}

TEST_F(SoldierPropTest, ItShootsAPlacedEnemyDeadFromItsPost) {
  start_commander(100, 100);
  auto& p = prop(1000, 1000);
  // 120 pixels away, inside the rifle's range of 250, so he needs no step towards it.
  const eng::InstanceId foe = enemy(1120, 1000).id;
  step();
  EXPECT_EQ(p.target, foe);
  // The limit of 1800 steps, a minute of play, ends the loop even if the enemy never dies.
  for (int i = 0; i < 1800 && eng::instance_exists(foe); ++i) step();
  EXPECT_FALSE(eng::instance_exists(foe));
  EXPECT_EQ(p.x, 1000) << "it holds its post";
}

// A second off for the bought upgrade and another on the healing path, as for a soldier.
TEST_F(SoldierPropTest, RegeneratesEveryTenSecondsOrASecondSoonerForEachBonus) {
  const struct {
    bool upgrade, healing_path;
    double delay;
  } cases[] = {{false, false, 300}, {true, false, 270}, {false, true, 270}, {true, true, 240}};
  // Each bonus takes 30 steps, one second, off the 300, and they add up: both together give 240.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.upgrade) + " " + std::to_string(c.healing_path));
    start_commander(100, 100);
    auto& p = prop(608, 608);
    if (c.healing_path)
      eng::tile_add(eng::asset_get_index("bgd_EnvironmentTiles"), 64, 224, 32, 32, 608, 608,
                    kPathLayerDepth);
    eng::first<obj_PlayerUpgradesController>()->hasRegenBoost1 = c.upgrade ? 1 : 0;
    // Below the full 125, so there is room for the healed point.
    p.hp = 100;
    // Makes the healing fall due on the next step instead of after the full delay. The handler
    // then sets the alarm again, and that new value is what gets checked.
    p.alarm[3] = 1;
    step();
    EXPECT_EQ(p.hp, 101);
    EXPECT_EQ(p.alarm[3], c.delay);
    fresh();
  }
}

// A right click on it is the commander's hand repair, as on any building: within reach he sets
// to work, too far he says so.
TEST_F(SoldierPropTest, ARightClickWithinReachStartsItsRepairAndTooFarIsRefused) {
  // The guard stands 40 pixels from the commander in one case and 120 in the other, so the test
  // brackets the reach without fixing its exact limit.
  for (const bool near : {true, false}) {
    SCOPED_TRACE(near ? "within reach" : "too far");
    const obj_Player& commander = start_commander(400, 400);
    auto& p = prop(near ? 440 : 520, 400);
    p.hp = 100;
    step();
    right_click(p.id);
    EXPECT_EQ(p.beingThresked, near ? 1 : 0);
    EXPECT_EQ(controller().playerMode, near ? 8 : 0);
    // Compares two truths: the commander targets the guard when near and must not when too far.
    EXPECT_EQ(commander.target == p.id, near);
    EXPECT_EQ(playing("sfx_TooFar"), !near);
    fresh();
  }
}

TEST_F(SoldierPropTest, SelectedItTakesNoOrderButIsDamagedAndRepairedLikeABuilding) {
  start_commander(100, 100);
  auto& p = prop(600, 600);
  step();
  left_click(p.id);
  // Without a selected guard the right click below would prove nothing, so the test stops here if
  // the selection failed.
  ASSERT_EQ(controller().infoBoxTarget, p.id);
  point_room(900, 900);  // open ground
  // Press and release fall in separate steps, so the game sees a whole click on the ground.
  eng::window_input::button_down(eng::mb_right);
  step();
  eng::window_input::button_up(eng::mb_right);
  step();
  EXPECT_EQ(p.homeX, 600);
  EXPECT_EQ(p.homeY, 600);
  EXPECT_EQ(count(eng::object_index_of<obj_SetTarget>()), 0) << "no order marker";
  scr_damage_obj_structure(p.id, 15);
  EXPECT_EQ(p.hp, 110);
  // Stocks both goods, so the repair cannot fail for want of material.
  for (const char* stuff : {"gold", "wood"}) eng::ds_map_replace(controller().itemMap, stuff, 100);
  scr_repair_structure(p.id);
  EXPECT_EQ(p.hp, p.startHealth);
  // 125 less 15 leaves 110, and the 15 missing points cost 15 gold, leaving 85.
  EXPECT_EQ(stock("gold"), 100 - 15) << "a gold piece a missing point, as for any building";
}

TEST_F(SoldierPropTest, AKilledGuardFallsAsACorpseWithoutRubbleOrPopulationLoss) {
  start_commander(100, 100);
  auto& p = prop(600, 600);
  // An angle unlike the default, so a match on the corpse shows that it was copied from the guard.
  p.image_angle = 135;
  const double depth = p.depth;
  const double population = stock("population");
  const eng::InstanceId id = p.id;
  // step() treats hp below 1 as death: it makes the corpse first, while the guard's position and
  // angle can still be read, and then destroys him.
  p.hp = 0;
  step();
  EXPECT_FALSE(eng::instance_exists(id));
  ASSERT_EQ(count(eng::object_index_of<obj_NPCDeath>()), 1);
  const auto* corpse = eng::first<obj_NPCDeath>();
  EXPECT_EQ(corpse->image_angle, 135);
  EXPECT_EQ(corpse->depth, depth);
  EXPECT_EQ(stock("population"), population);
  EXPECT_EQ(count(eng::object_index_of<obj_Rubble>()), 0);
  EXPECT_EQ(count(eng::object_index_of<obj_PSystemBuildingCollapse>()), 0);
  // The guard's destroy() has to remove his skills and info box itself, as they are separate
  // instances.
  EXPECT_EQ(count(eng::object_index_of<obj_Skill>()), 0);
  EXPECT_EQ(count(eng::object_index_of<obj_SelectedInfoBox>()), 0);
}

TEST_F(SoldierPropTest, ADemolishClickRemovesItWithNoCorpse) {
  start_commander(100, 100);
  auto& p = prop(600, 600);
  const eng::InstanceId id = p.id;
  step();
  // Turns the next left click into a demolition instead of a selection. The corpse is made only in
  // step() when health runs out, so this way out leaves none.
  me().buildDelete = 1;
  left_click(id);
  EXPECT_FALSE(eng::instance_exists(id));
  EXPECT_EQ(count(eng::object_index_of<obj_NPCDeath>()), 0);
  EXPECT_EQ(count(eng::object_index_of<obj_Skill>()), 0);
}

TEST_F(SoldierPropTest, KeepsTheFacingGivenUntilItAimsThenWhereItLastAimed) {
  start_commander(100, 100);
  auto& p = prop(1000, 1000);
  // Both are set because drawing without a target turns the body to direction; image_angle alone
  // would be overwritten.
  p.image_angle = p.direction = 180;
  step();
  EXPECT_EQ(p.image_angle, 180);
  // y grows downwards and angles run counterclockwise, so straight below is 270.
  const eng::InstanceId foe = enemy(1000, 1100).id;  // straight below
  step();
  ASSERT_EQ(p.target, foe);
  EXPECT_EQ(p.image_angle, 270);
  // With no target the body follows direction again. It stays at 270 because draw() copied the
  // aimed angle into direction; otherwise he would swing back to 180.
  eng::instance_destroy(foe);
  step();
  EXPECT_EQ(p.image_angle, 270);
}

}  // namespace
}  // namespace game::test
