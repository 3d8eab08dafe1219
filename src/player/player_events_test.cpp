// The commander's mouse (firing under its guard, the automatic rifle, a click that interrupts
// work, putting a stone down), F1, his timers, the two contacts and his facing, all driven
// through the window's input and the engine's own frame.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "construction/structure.h"
#include "engine/assets.h"
#include "engine/ds.h"
#include "engine/math.h"
#include "engine/runtime.h"
#include "game/globals.h"
#include "player/projectile.h"
#include "player/weapons.h"
#include "soldiers/soldiers.h"
#include "world/trees.h"
#include "world/world_test_support.h"

namespace game::test {
namespace {

constexpr double kX = 600, kY = 500;
// Empty ground 200 pixels to his right: the aim of every click here.
constexpr double kAimX = kX + 200, kAimY = kY;

class CommanderEventsTest : public GameTest {
 protected:
  obj_Player& start(std::vector<eng::PlacedInstance> rest = {}) {
    return start_commander(kX, kY, std::move(rest));
  }
  static void give(const char* key, double rounds) {
    eng::ds_map_replace(me().weaponMap, key, rounds);
  }
  static double rounds(const char* key) {
    return eng::ds_map_find_value(me().weaponMap, key).real();
  }
  static int shots() { return static_cast<int>(all_of<obj_Projectile>().size()); }
  static void clear_shots() { eng::instance_destroy(eng::object_index_of<obj_Projectile>()); }
  /// Arms every firearm and takes weapon n in hand.
  static void arm(double n) {
    give("assaultRifle", 50);
    give("shotgun", 50);
    give("rifle", 50);
    scr_change_weapon(n);
  }
};

struct ClickCase {
  const char* name;
  double weapon;
  int shots;         // projectiles a click makes
  int cool_down;     // steps before the next click fires
  const char* ammo;  // nullptr: needs none
};

TEST_F(CommanderEventsTest, AClickFiresTheWeaponInHandAndTheCoolDownHolds) {
  const ClickCase cases[] = {{"pistol", kPistol, 1, 6, nullptr},
                             {"shotgun", kShotgun, 5, 20, "shotgun"},
                             {"sniper rifle", kSniperRifle, 1, 20, "rifle"}};
  start();
  for (const ClickCase& c : cases) {
    SCOPED_TRACE(c.name);
    arm(c.weapon);
    step(25);  // any earlier cool-down is over
    clear_shots();
    click_at(kAimX, kAimY);
    EXPECT_EQ(shots(), c.shots);
    if (c.ammo) {
      EXPECT_EQ(rounds(c.ammo), 49);
    }
    clear_shots();
    click_at(kAimX, kAimY);  // pressed two steps after the first: still cooling down
    EXPECT_EQ(shots(), 0);
    step(c.cool_down);
    click_at(kAimX, kAimY);
    EXPECT_EQ(shots(), c.shots);
    clear_shots();
  }
}

TEST_F(CommanderEventsTest, AClickSwingsTheSwordWhoseHitAreaComesOnItsFifthFrame) {
  obj_Player& p = start();
  scr_change_weapon(kSword);
  click_at(kAimX, kAimY);
  EXPECT_EQ(p.meleeActive, 1);
  EXPECT_EQ(p.sprite_index, p.sprite_shoot);
  int cones = 0;
  for (int i = 0; i < 10; ++i) {
    step();
    cones += static_cast<int>(all_of<obj_PlayerMeleeCone>().size());
  }
  EXPECT_EQ(cones, 1);
}

TEST_F(CommanderEventsTest, HoldingTheButtonFiresTheAssaultRifleEveryOtherStep) {
  start();
  arm(kAssaultRifle);
  point_room(kAimX, kAimY);
  eng::window_input::button_down(eng::mb_left);
  step(10);
  eng::window_input::button_up(eng::mb_left);
  step();
  EXPECT_EQ(rounds("assaultRifle"), 45);  // steps 1, 3, 5, 7, 9
  // A single click fires once: not on the press, but through the held button of the same step.
  step(5);
  click_at(kAimX, kAimY);
  EXPECT_EQ(rounds("assaultRifle"), 44);
}

struct GuardCase {
  const char* name;
  void (*set)(CommanderEventsTest&);
  int shots;
};

TEST_F(CommanderEventsTest, TheFiringGuardAndTheStructureRule) {
  const GuardCase cases[] = {
      {"free", [](CommanderEventsTest&) {}, 1},
      {"paused", [](CommanderEventsTest&) { global.Paused = 1; }, 0},
      {"demolishing", [](CommanderEventsTest&) { me().buildDelete = 1; }, 0},
      {"placing", [](CommanderEventsTest&) { controller().playerMode = 7; }, 0},
      {"rolling", [](CommanderEventsTest&) { controller().playerMode = 9; }, 0},
      {"aiming a target order", [](CommanderEventsTest&) { controller().cursorMode = 2; }, 0},
      {"aiming a home order", [](CommanderEventsTest&) { controller().cursorMode = 3; }, 1},
      {"lost", [](CommanderEventsTest&) { controller().gameOver = 1; }, 0},
      {"cutscene", [](CommanderEventsTest&) { controller().cutsceneActive = 1; }, 0},
      {"over a building",
       [](CommanderEventsTest&) {
         eng::instance_create(kAimX - 48, kAimY - 48, eng::objects().find("obj_Teleporter"));
       },
       0},
      {"over a building with Ctrl",
       [](CommanderEventsTest&) {
         eng::instance_create(kAimX - 48, kAimY - 48, eng::objects().find("obj_Teleporter"));
         hold(eng::vk_control);
       },
       1},
      {"over a button",
       [](CommanderEventsTest&) {
         eng::instance_create(kAimX - 8, kAimY - 8, eng::objects().find("obj_BtnSquare"));
       },
       0},
  };
  start();
  for (const GuardCase& c : cases) {
    SCOPED_TRACE(c.name);
    c.set(*this);
    click_at(kAimX, kAimY);
    EXPECT_EQ(shots(), c.shots);
    // Back to a free commander for the next case, his cool-down over.
    global.Paused = 0;
    me().buildDelete = 0;
    controller().playerMode = controller().cursorMode = 0;
    controller().gameOver = controller().cutsceneActive = 0;
    eng::instance_destroy(eng::objects().find("obj_Teleporter"));
    eng::instance_destroy(eng::objects().find("obj_BtnSquare"));
    let_go(eng::vk_control);
    step(10);
    clear_shots();
  }
}

TEST_F(CommanderEventsTest, AClickDuringWorkStopsItAndWhileSprintingFiresNothing) {
  start({at("obj_TreeGrassland001", kX + 20, kY - 32)});
  obj_TreeParent& tree = the<obj_TreeParent>();
  right_click(tree.id);
  ASSERT_EQ(controller().playerMode, 2);
  click_at(kX - 200, kY);
  EXPECT_EQ(controller().playerMode, 0);
  EXPECT_EQ(me().gathering, 0);
  EXPECT_EQ(tree.beingThresked, 0);
  EXPECT_EQ(shots(), 1);

  clear_shots();
  step(10);
  right_click(tree.id);
  ASSERT_EQ(controller().playerMode, 2);
  me().sprite_index = eng::asset_get_index("spr_PlayerSprinting");
  click_at(kX - 200, kY);
  EXPECT_EQ(controller().playerMode, 0);
  EXPECT_EQ(shots(), 0);
}

TEST_F(CommanderEventsTest, ARightReleasePutsACarriedStoneDownAheadOfHim) {
  obj_Player& p = start();
  const eng::ObjectIndex stone = eng::objects().find("obj_MoveableStone");
  p.hasStone = 1;
  p.canDrop = 0;
  click_at(kAimX, kAimY, eng::mb_right);
  EXPECT_EQ(eng::instance_number(stone), 0);  // not yet droppable
  p.canDrop = 1;
  point_room(kX + 100, kY);  // he faces right
  step();
  click_at(kX + 100, kY, eng::mb_right);
  ASSERT_EQ(eng::instance_number(stone), 1);
  const eng::Instance& dropped = *eng::find_active(eng::instance_find(stone, 0));
  // Set down 9 pixels ahead of him, the stone moves to the centre of the 32-pixel cell there.
  EXPECT_NEAR(dropped.x, std::round((p.x + 9) / 32) * 32 + 16, 1e-4);
  EXPECT_NEAR(dropped.y, std::round(p.y / 32) * 32 + 16, 1e-4);
  EXPECT_EQ(p.hasStone, 0);
  EXPECT_EQ(p.canDrop, 0);
}

TEST_F(CommanderEventsTest, F1SendsTheFollowingSoldiersAtTheEnemyUnderTheMouse) {
  // The soldiers stand within reach of the deer: a target out of reach is dropped at once.
  start({at("obj_PlayerSoldier", kAimX - 100, kY + 60),
         at("obj_PlayerSoldier", kAimX - 150, kY + 60), at("obj_AmbientDeer", kAimX, kAimY)});
  std::vector<obj_PlayerSoldier*> soldiers = all_of<obj_PlayerSoldier>();
  soldiers[0]->follow = 1;
  soldiers[1]->follow = 0;
  const eng::InstanceId deer = eng::instance_find(eng::objects().find("obj_AmbientDeer"), 0);
  point_room(kAimX + 200, kAimY + 200);  // nothing under the mouse
  step();
  tap(eng::vk_f1);
  step();
  EXPECT_EQ(soldiers[0]->target, eng::noone);
  point_at(deer);
  step();
  tap(eng::vk_f1);
  step();
  EXPECT_EQ(me().groupTarget, deer);
  EXPECT_EQ(soldiers[0]->target, deer);
  EXPECT_EQ(soldiers[1]->target, eng::noone);  // holds its post
}

struct RegenCase {
  double health, max_health, after;
};

TEST_F(CommanderEventsTest, RegenerationStopsBelowAHundredAndItsPeriodShrinksWithBoosts) {
  const RegenCase cases[] = {
      {98, 100, 99}, {99, 100, 99}, {98.5, 100, 99.5}, {150, 200, 150}, {120, 100, 100}};
  obj_Player& p = start();
  for (const RegenCase& c : cases) {
    global.Health = c.health;
    p.maxHealth = c.max_health;
    p.alarm[3] = 1;
    step();
    EXPECT_EQ(global.Health, c.after) << c.health;
    EXPECT_EQ(p.alarm[3], 150);
  }
  eng::first<obj_PlayerUpgradesController>()->hasRegenBoost1 = 1;
  p.alarm[3] = 1;
  step();
  EXPECT_EQ(p.alarm[3], 120);
}

TEST_F(CommanderEventsTest, FollowersTakeAFanOfSpotsBehindHimAndTheDeadAreDropped) {
  start({at("obj_PlayerSoldier", 200, 200), at("obj_PlayerSoldier", 200, 260),
         at("obj_PlayerSoldier", 200, 320), at("obj_PlayerSoldier", 200, 380),
         at("obj_PlayerSoldier", 200, 440), at("obj_PlayerSoldier", 200, 500)});
  obj_Player& p = me();
  std::vector<obj_PlayerSoldier*> soldiers = all_of<obj_PlayerSoldier>();
  ASSERT_EQ(eng::ds_list_size(p.followers), 6) << "every soldier follows from its creation";
  // Dead in the middle of the list, and still listed (as by a unit that forgot to leave).
  eng::instance_destroy(soldiers[2]->id);
  eng::ds_list_insert(p.followers, 2, soldiers[2]->id);

  hold(eng::vk_right);
  step(40);  // footsteps have been taken walking right
  let_go(eng::vk_right);
  step();
  EXPECT_EQ(eng::ds_list_size(p.followers), 5);
  // The last placement ran while walking right, so "behind" is 180 degrees.
  p.alarm[5] = 1;
  p.x = p.x + 1;  // away from the last footstep, so the spots are given again
  const double dirs[] = {180, 160, 200, 140, 220};
  step();
  const obj_PlayerSoldier* alive[] = {soldiers[0], soldiers[1], soldiers[3], soldiers[4],
                                      soldiers[5]};
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    const double d = eng::point_direction(p.x, p.y, p.stepX, p.stepY) - 180 + dirs[i];
    EXPECT_NEAR(alive[i]->homeX, p.x + eng::lengthdir_x(64, d), 1e-6);
    EXPECT_NEAR(alive[i]->homeY, p.y + eng::lengthdir_y(64, d), 1e-6);
  }
  EXPECT_NEAR(alive[0]->homeX, p.x - 64, 1e-3);
}

// The structures that look for the sword's hit area in their own Step see it in the one step it
// lives, whether their Step runs before his or after: each loses its wear in that Step and the
// area's damage in the same step's collisions.
TEST_F(CommanderEventsTest, ASwordSwingWearsTheStructuresThatWatchForItOnceAndHitsThem) {
  struct Case {
    const char* object;
    double wear;
  };
  const Case cases[] = {{"obj_DemonWall", 2},
                        {"obj_DemonPortalAnchor", 2},
                        {"obj_DemonOxygenTower", 20},
                        {"obj_DestructableRubble", 5}};
  constexpr double kFull = 1000, kSwordDamage = 6;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.object);
    TearDown();
    SetUp();
    // He stands a cell short of it: the swing's area reaches over its left edge.
    start_commander(608, 496);
    auto* target =
        eng::as<eng::Instance>(eng::instance_create(640, 480, eng::objects().find(c.object)));
    ASSERT_NE(target, nullptr);
    eng::set(target->id, &obj_Structure::hp, kFull);
    tap('1');
    step();
    ASSERT_EQ(me().weapon, kSword);
    click_at(808, 496);
    step(10);
    EXPECT_EQ(eng::get(target->id, &obj_Structure::hp, -1.0), kFull - c.wear - kSwordDamage);
  }
}

TEST_F(CommanderEventsTest, FootstepsFollowWalkingAndStopPollingAtHalfASecond) {
  obj_Player& p = start();
  hold(eng::vk_right);
  step(5);
  p.alarm[1] = 1;
  const double before = p.x;  // the alarms run before he moves in the step
  step();
  EXPECT_EQ(p.stepX, before);
  EXPECT_EQ(p.alarm[1], eng::round(30 / p.moveSpeed));  // 12 at the walking speed
  let_go(eng::vk_right);
  step(20);  // the tick after he stops still takes the step to where he stands
  EXPECT_EQ(p.stepX, p.x);
  p.alarm[1] = 1;
  step();
  EXPECT_EQ(p.alarm[1], 15);
}

TEST_F(CommanderEventsTest, AnEnemysTouchPutsTheSwordInHandAndArmourTurnsTowerPulses) {
  obj_Player& p = start();
  arm(kShotgun);
  const eng::AssetIndex circle = eng::asset_get_index("spr_LargeCircle");
  const eng::InstanceId pulse =
      eng::instance_create(p.x, p.y, eng::objects().find("obj_TowerPulseEnemy"));
  eng::find_active(pulse)->mask_index = circle;
  eng::find_active(pulse)->alarm[0] = -1;  // held past its three steps
  p.armor = 20;
  step(60);
  EXPECT_EQ(global.Health, 100);
  p.armor = 5;
  step(30);
  EXPECT_LT(global.Health, 100 - 15 * 10);  // about 71% of 30 contact steps
  eng::instance_destroy(pulse);

  const eng::InstanceId enemy = eng::instance_create(p.x, p.y, eng::objects().find("obj_Soldier"));
  step();
  EXPECT_EQ(p.weapon, kSword);
  EXPECT_EQ(p.sprite_walking, eng::asset_get_index("spr_PlayerWalkingShotgun"));
  eng::instance_destroy(enemy);
}

TEST_F(CommanderEventsTest, HeFacesTheCursorExceptWhilePausedOrLost) {
  obj_Player& p = start();
  point_room(p.x, p.y + 200);
  step(2);
  EXPECT_NEAR(p.image_angle, 270, 1e-9);
  global.Paused = 1;
  point_room(p.x + 200, p.y);
  step(2);
  EXPECT_NEAR(p.image_angle, 270, 1e-9);
  global.Paused = 0;
  step(2);
  EXPECT_NEAR(p.image_angle, 0, 1e-9);
  controller().gameOver = 1;
  point_room(p.x - 200, p.y);
  step(2);
  EXPECT_NEAR(p.image_angle, 0, 1e-9);
}

}  // namespace
}  // namespace game::test
