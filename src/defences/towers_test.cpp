// The pulsers: when an enemy wakes them, the pulse's strength by the wall's level and what it
// takes from each kind of enemy, the healing pulser's reach and strength, and a tower's end with
// its wall.
#include "construction/construction_test_support.h"
#include "construction/upgrades.h"
#include "defences/towers.h"
#include "defences/wall.h"
#include "enemies/enemy.h"
#include "enemy_command/deep_dwellers.h"
#include "enemy_command/zezeru_buildings.h"
#include "engine/assets.h"
#include "game/globals.h"
#include "player/area_effects.h"
#include "settlers/player_npc.h"

namespace game::test {
namespace {

class TowerTest : public GameTest {
 protected:
  static constexpr double kWallX = 640, kWallY = 320;
  static constexpr int kCycle = 120;  ///< four seconds

  /// A wall at level `level` carrying a tower of kind T.
  template <class T = obj_Tower>
  static T& mount(double level = 1, double wx = kWallX, double wy = kWallY) {
    const eng::InstanceId w = eng::instance_create<obj_Wall>(wx, wy);
    for (double l = 1; l < level; ++l) scr_perform_structure_upgrade(w);
    return *eng::as<T>(eng::instance_create<T>(wx, wy));
  }
  /// An enemy with a 32-pixel box whose top-left corner is at (x, y).
  template <class E = obj_GenericEnemy>
  static E& enemy(double x, double y, double hp = 100) {
    auto& e = *eng::as<E>(eng::instance_create<E>(x, y));
    e.sprite_index = eng::asset_get_index("spr_Wall");
    e.hp = hp;
    e.isStationary = 1;  // it holds its post: the test moves nothing but the defence
    return e;
  }
  static int pulses() { return eng::instance_number(eng::object_index_of<obj_TowerPulse>()); }
  /// Steps through one cycle of every tower made now, and the pulse's life after it.
  static void one_cycle() { step(kCycle + 4); }
};

TEST_F(TowerTest, APulsersPulseCarriesItsWallsLevelAndEachKindOfEnemyTakesItsShare) {
  struct Case {
    double level;
    bool wall_gone;
    double generic_loss, older_loss;
  };
  for (const Case c : {Case{1, false, 3, 3}, {2, false, 6, 3}, {3, false, 9, 3}, {3, true, 3, 3}}) {
    fresh();
    start_building(0, 0);
    auto& tower = mount(c.level);
    EXPECT_EQ(tower.sprite_index,
              eng::asset_get_index(c.level > 2 ? "spr_TowerUpgraded" : "spr_Tower"));
    // Both stand inside the pulse's square, which reaches 64 pixels left of the tower's corner.
    auto& generic = enemy(tower.x - 40, tower.y);
    auto& older = enemy<obj_Demon>(tower.x - 40, tower.y + 20);
    if (c.wall_gone) {
      step(kCycle - 1);
      eng::instance_destroy(tower.wall);  // between two steps, just before the cycle
    }
    one_cycle();
    EXPECT_EQ(100 - generic.hp, c.generic_loss) << c.level;
    EXPECT_EQ(100 - older.hp, c.older_loss) << c.level;
  }
}

TEST_F(TowerTest, ATowerWakesOnlyForTheNearestEnemyWithinReach) {
  start_building(0, 0);
  auto& tower = mount();  // box 648..663 by 328..343
  auto& e = enemy(tower.x + 15 + 63, tower.y);
  ASSERT_EQ(tower.distance_to_object(e.id), 63);
  step(kCycle);
  EXPECT_EQ(pulses(), 1);
  EXPECT_EQ(e.hp, 100);  // inside the reach, outside the pulse's square
  e.x += 1;              // 64 pixels away
  step(kCycle);
  EXPECT_EQ(pulses(), 0);

  // An enemy structure wakes it too, and the pulse does it no harm.
  auto& hut = *eng::as<obj_ZezeruHut>(eng::instance_create<obj_ZezeruHut>(tower.x - 40, tower.y));
  hut.sprite_index = eng::asset_get_index("spr_Wall");
  const double hut_hp = hut.hp;
  step(kCycle);
  EXPECT_EQ(pulses(), 1);
  step(4);
  EXPECT_EQ(hut.hp, hut_hp);
}

TEST_F(TowerTest, TheCornerPulserStrikesWithFive) {
  start_building(0, 0);
  eng::instance_create<obj_ShelterTower>(kWallX + 3, kWallY + 5);  // kept where it is made
  auto& generic = enemy(kWallX - 20, kWallY);
  one_cycle();
  EXPECT_EQ(100 - generic.hp, 15);
}

TEST_F(TowerTest, APausedGameLeavesEnemiesUnhurtByAPulse) {
  start_building(0, 0);
  mount(3);
  auto& generic = enemy(kWallX - 30, kWallY);
  step(kCycle);
  ASSERT_EQ(pulses(), 1);
  global.Paused = 1;
  step(3);
  global.Paused = 0;
  EXPECT_EQ(generic.hp, 97);  // only the hit of the step the pulse was made in
}

TEST_F(TowerTest, TheHealingPulserHealsFartherAndMoreOnAStrongerWall) {
  start_building(0, 0);
  auto& healer = mount<obj_HealingTower>(2);
  EXPECT_EQ(healer.title, "Healing Pulser");
  const double cx = healer.x + 8, cy = healer.y + 8;
  me().x = cx + 100;
  me().y = cy;
  auto& near_settler = *eng::as<obj_Miner>(eng::instance_create<obj_Miner>(cx, cy));
  auto& far_settler = *eng::as<obj_Miner>(eng::instance_create<obj_Miner>(cx, cy));
  auto cycle_with = [&](double health, double near_hp, double far_hp) {
    global.Health = health;
    near_settler.x = cx + 190;  // within the level-2 reach of 192
    near_settler.y = cy;
    far_settler.x = cx + 193;
    far_settler.y = cy;
    near_settler.hp = near_hp;
    far_settler.hp = far_hp;
    eng::event_perform_alarm(healer.id, 0);
  };
  cycle_with(90, 20, 20);  // no enemy near: nobody is healed
  EXPECT_EQ(global.Health, 90);
  EXPECT_EQ(near_settler.hp, 20);

  enemy(healer.x + 30, healer.y);
  const double full = near_settler.startHealth;
  struct Case {
    double health, want_health, hp, want_hp;
  };
  for (const Case c : {Case{97, 100, full - 5, full - 2}, {98, 100, full - 3, full},
                       {99, 100, full - 1, full}, {100, 100, full, full}}) {
    cycle_with(c.health, c.hp, full - 5);
    EXPECT_EQ(global.Health, c.want_health) << c.health;
    EXPECT_EQ(near_settler.hp, c.want_hp) << c.hp;
    EXPECT_EQ(far_settler.hp, full - 5);
  }
  fresh();
  start_building(0, 0);
  auto& weak = mount<obj_HealingTower>(1);
  enemy(weak.x + 30, weak.y);
  me().x = weak.x + 8 + 95;
  me().y = weak.y + 8;
  global.Health = 97;
  eng::event_perform_alarm(weak.id, 0);
  EXPECT_EQ(global.Health, 99);  // reach 96, strength 2
  me().x += 2;
  eng::event_perform_alarm(weak.id, 0);
  EXPECT_EQ(global.Health, 99);
}

TEST_F(TowerTest, ATowerGoesWithItsOwnWallOnly) {
  start_building(0, 0);
  auto& tower = mount();
  EXPECT_EQ(eng::get(tower.wall, &obj_Wall::tower, eng::noone), tower.id);
  EXPECT_EQ(tower.x, kWallX + 8);
  const eng::InstanceId neighbour = eng::instance_create<obj_Wall>(kWallX + 32, kWallY);
  eng::instance_destroy(neighbour);
  step();
  EXPECT_TRUE(eng::instance_exists(tower.id));
  tower.hp = 0;  // its hit points do not end it
  step();
  ASSERT_TRUE(eng::instance_exists(tower.id));
  const eng::InstanceId id = tower.id;
  eng::instance_destroy(tower.wall);
  step();
  EXPECT_FALSE(eng::instance_exists(id));
}

}  // namespace
}  // namespace game::test
