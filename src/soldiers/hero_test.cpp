// The heroes: their kinds, speaker names, quicker healing, no barracks, torch and facing.
#include <gtest/gtest.h>

#include "dialogue/dialog_controller.h"
#include "economy/hubs.h"
#include "enemies/enemy.h"
#include "engine/ds.h"
#include "engine/runtime.h"
#include "hud_panels/top_panel.h"
#include "lighting/flashlight.h"
#include "lighting/glr.h"
#include "soldiers/soldiers.h"
#include "world/world_test_support.h"

namespace game::test {
namespace {

// Makes heroes in a world set up by start_commander and reads their fields back. Timed behaviour
// is tested by setting an alarm to 1, so that a single step runs it, while drawing is called
// directly. Soldiers share the FightingUnit base, so several checks rest on what a hero's create
// or draw does differently.
class HeroTest : public GameTest {
 protected:
  template <class T>
  static T& make(double x, double y) {
    return *eng::as<T>(eng::instance_create<T>(x, y));
  }
  // Needs a dialogue controller in the world, since the pointer is used unchecked.
  static eng::InstanceId speaker(const char* key) {
    return static_cast<eng::InstanceId>(
        eng::ds_map_find_value(eng::first<obj_DialogController>()->charMap, key).real());
  }
};

TEST_F(HeroTest, EachHeroTakesItsKindAndSpeaksUnderItsName) {
  start_commander(100, 100, {at("obj_Barracks", 640, 640)});
  auto& kestermole = make<obj_Kestermole>(660, 660);  // on a barracks: the spot stays put
  auto& elswerth = make<obj_Elswerth>(900, 400);
  EXPECT_EQ(kestermole.title, "Lt. Kestermole");
  EXPECT_EQ(kestermole.hp, 1000);
  EXPECT_NE(kestermole.skill1, eng::noone);
  EXPECT_EQ(elswerth.title, "Lt. Elswerth");
  EXPECT_EQ(elswerth.skill1, eng::noone);
  EXPECT_EQ(speaker("kestermole"), kestermole.id);
  EXPECT_EQ(speaker("elswerth"), elswerth.id);
  // A soldier made here would get 660 + 64 = 724.
  EXPECT_EQ(kestermole.homeY, 660);
  EXPECT_EQ(kestermole.follow, 1);
  EXPECT_EQ(kestermole.regenRate, 30);
  EXPECT_EQ(kestermole.alarm[3], 30);
  EXPECT_EQ(kestermole.alarm[4], -1) << "no home search";
  // A second Lt. Kestermole takes the name over.
  auto& again = make<obj_Kestermole>(300, 300);
  EXPECT_EQ(speaker("kestermole"), again.id);
  // Heroes never join a barracks, and are no soldiers to count.
  step(200);
  // 200 steps would cover a soldier's first home search at step 30 and its second at 150.
  EXPECT_EQ(kestermole.home, eng::noone);
  EXPECT_EQ(eng::ds_list_size(the<obj_Barracks>().workerList), 0);
  struct Counter {
    double upgradedSoldierCount = -1;
  } counter;
  EXPECT_EQ(scr_count_upgraded_soldiers(counter), 0);
}

TEST_F(HeroTest, HeroHealsAPointASecondAndABonusStillLetsItHeal) {
  start_commander(100, 100);
  auto& hero = make<obj_Elswerth>(400, 400);
  hero.hp = 500;
  hero.alarm[3] = 1;
  step();
  EXPECT_EQ(hero.hp, 501);
  EXPECT_EQ(hero.alarm[3], 30);
  eng::first<obj_PlayerUpgradesController>()->hasRegenBoost1 = 1;
  hero.alarm[3] = 1;
  step();
  // The bonus is the smaller of 30 steps and a fifth of 30, so the delay is 30 - 6 = 24. Taking
  // off a full second would leave 0.
  EXPECT_EQ(hero.alarm[3], 24);
}

TEST_F(HeroTest, TorchTakesTheCommandersStateForItsMainLightOnly) {
  start_commander(100, 100);
  // Set before the hero is made, because set_up reads the torch state at creation.
  eng::first<obj_TopPanel>()->flashIndex = 10;
  auto& hero = make<obj_Kestermole>(400, 400);
  const auto& torch = *eng::as<obj_Flashlight>(hero.flashlight);
  EXPECT_EQ(torch.owner, hero.id);
  EXPECT_EQ(glr_light_get_active(torch.light), 0);
}

TEST_F(HeroTest, HeroFacesItsOwnTargetWhereASoldierFacesItsWay) {
  start_commander(100, 100);
  auto& hero = make<obj_Elswerth>(1000, 1000);
  auto& soldier = make<obj_PlayerSoldier>(1000, 1100);
  auto& post = make<obj_EnemyStructure>(1000, 900);  // north of the hero, no enemy unit near
  for (FightingUnit* u :
       {static_cast<FightingUnit*>(&hero), static_cast<FightingUnit*>(&soldier)}) {
    u->target = post.id;
    u->path_end();
    u->direction = 0;
  }
  // Drawn without a step in between, so upkeep_target cannot replace the targets set above.
  hero.draw();
  soldier.draw();
  // The post is 100 pixels straight up, within the 256 of kFacingReach, and up is 90 degrees.
  EXPECT_EQ(hero.image_angle, 90);
  // Its target is within 256 pixels too, but with no obj_GenericEnemy near,
  // target_while_enemy_near gives null and the soldier keeps its direction.
  EXPECT_EQ(soldier.image_angle, 0);
}

}  // namespace
}  // namespace game::test
