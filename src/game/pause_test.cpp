// Pausing by Escape and resuming by Escape: alarms, shot speeds, friendly path speeds and
// animations, data-driven enemies' animations and the particle systems stand still and come back
// exactly; instances made while paused, declared alarms and requests for the state in force.
#include "game/pause.h"

#include <gtest/gtest.h>

#include "enemies/enemy.h"
#include "engine/motion.h"
#include "engine/particles.h"
#include "engine/runtime.h"
#include "game/globals.h"
#include "player/projectile.h"
#include "settlers/player_npc.h"
#include "soldiers/soldiers.h"
#include "world/world_test_support.h"

namespace game::test {
namespace {

constexpr double kX = 600, kY = 500;

class PauseTest : public GameTest {
 protected:
  /// Escape down in one step and released, so its handler runs, in the next.
  void escape() {
    tap(eng::vk_escape);
    step();
  }
};

TEST_F(PauseTest, PauseThenResumeLeavesEveryFrozenValueAsItWas) {
  obj_Player& p = start_commander(
      kX, kY, {at("obj_PlayerSoldier", 300, 300), at("obj_GenericEnemy", 1200, 300)});
  obj_PlayerSoldier& soldier = the<obj_PlayerSoldier>();
  obj_GenericEnemy& enemy = the<obj_GenericEnemy>();
  soldier.moveSpeed = 1.5;
  soldier.path_speed = 1.5;
  soldier.sprite_index = soldier.spriteGather;  // no walking animation to set its speed
  soldier.image_speed = 0.25;
  enemy.image_speed = 0.75;
  obj_Projectile& shot =
      *eng::as<obj_Projectile>(scr_create_projectile_simple(kX, 900, 0, 3, 300, 0, 1));
  eng::part_particles_create(global.P_System, kX, kY, global.Part_muzzle, 4);
  eng::part_particles_create(global.P_System_Envir, kX, kY, global.Part_muzzle, 4);
  p.canShoot = 0;
  p.alarm[0] = 3;  // counts 3, 2 before Escape's release freezes it at 1
  p.alarm[2] = -1;
  p.alarm[3] = -1;

  tap(eng::vk_escape);
  step();
  ASSERT_EQ(global.Paused, 1);
  EXPECT_EQ(p.alarm[0], -1);
  EXPECT_EQ(p.alarmCnt[0], 1);
  EXPECT_EQ(shot.speed, 0);
  EXPECT_EQ(shot.ss, 3);
  EXPECT_EQ(soldier.path_speed, 0);
  EXPECT_EQ(soldier.image_speed, 0);
  EXPECT_EQ(enemy.image_speed, 0);
  const double shot_x = shot.x;
  p.alarm[2] = 100;  // set while paused, where the freeze had left it off: it runs on
  step(60);
  EXPECT_EQ(p.canShoot, 0);
  EXPECT_EQ(shot.x, shot_x);
  EXPECT_EQ(eng::part_particles_count(global.P_System), 4);  // two-step particles stay
  EXPECT_EQ(eng::part_particles_count(global.P_System_Envir), 4);

  escape();
  ASSERT_EQ(global.Paused, 0);
  EXPECT_EQ(p.alarm[0], 1);
  EXPECT_EQ(p.alarm[2], 100 - 62) << "the resume kept the alarm set in the pause";
  EXPECT_EQ(p.alarm[3], -1);
  EXPECT_EQ(shot.speed, 3);
  EXPECT_EQ(soldier.path_speed, 1.5);
  EXPECT_EQ(soldier.image_speed, 0.25);
  EXPECT_EQ(enemy.image_speed, 0.75);
  step();  // the first alarm stage after the resume
  EXPECT_EQ(p.canShoot, 1);
  EXPECT_EQ(eng::part_particles_count(global.P_System), 0);
  EXPECT_GT(shot.x, shot_x);
}

TEST_F(PauseTest, ResumingEndsPlacementAndInstancesMadeWhilePausedRunOn) {
  start_commander(kX, kY);
  escape();
  ASSERT_EQ(global.Paused, 1);
  controller().playerMode = 7;  // a placement under way when the game resumes
  controller().buildMode = "obj_Wall";
  // A shot made while paused flies, and keeps its speed at the resume.
  obj_Projectile& shot =
      *eng::as<obj_Projectile>(scr_create_projectile_simple(kX, 900, 0, 4, 300, 0, 1));
  // One that declares its alarms gets the declared ones back at the resume.
  obj_Projectile& declared =
      *eng::as<obj_Projectile>(scr_create_projectile_simple(kX, 950, 0, 4, 300, 0, 1));
  scr_declare_alarms(declared);
  declared.alarm[0] = 200;
  const double x = shot.x;
  step();
  EXPECT_GT(shot.x, x);
  scr_toggle_pause_game(0);  // the resume command of the pause menu
  ASSERT_EQ(global.Paused, 0);
  EXPECT_EQ(controller().buildMode, "none");
  EXPECT_EQ(shot.speed, 4);
  EXPECT_GT(shot.alarm[0], 0);        // never frozen, so its lifetime runs on
  EXPECT_EQ(declared.alarm[0], 300);  // the lifetime it held when it declared
}

TEST_F(PauseTest, PausingEndsEnemyPathsWhichTheResumeDoesNotRestart) {
  start_commander(kX, kY, {at("obj_Soldier", 1200, 300), at("obj_GenericEnemy", 1200, 600)});
  const eng::AssetIndex path = eng::path_add();
  eng::path_add_point(path, 0, 0, 100);
  eng::path_add_point(path, 400, 0, 100);
  obj_Soldier& demon = the<obj_Soldier>();
  obj_GenericEnemy& enemy = the<obj_GenericEnemy>();
  demon.path_start(path, 2, 0, false);
  enemy.path_start(path, 2, 0, false);
  step();
  escape();
  EXPECT_EQ(demon.path_index, -1);
  EXPECT_EQ(enemy.path_index, -1);
  const double x = demon.x;
  escape();
  step(5);
  EXPECT_EQ(demon.x, x);
  EXPECT_EQ(enemy.path_index, -1);
  eng::path_delete(path);
}

TEST_F(PauseTest, ARequestForTheStateInForceChangesNothing) {
  start_commander(kX, kY);
  EXPECT_EQ(scr_toggle_pause_game(0), -1);
  EXPECT_EQ(global.Paused, 0);
  EXPECT_EQ(scr_toggle_pause_game(1), 0);
  EXPECT_EQ(global.Paused, 1);
  EXPECT_EQ(scr_toggle_pause_game(0.7), -1);
  EXPECT_EQ(scr_toggle_pause_game(0.5), 0);  // 0.5 is not true: a resume
  EXPECT_EQ(global.Paused, 0);
}

}  // namespace
}  // namespace game::test
