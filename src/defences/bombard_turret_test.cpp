// The bombard turret: when it searches, what it takes, and the blast it drops.
#include "construction/construction_test_support.h"
#include "defences/bombard_turret.h"
#include "enemies/enemy.h"
#include "enemy_command/enemy_turrets.h"
#include "engine/assets.h"
#include "player/explosion.h"

namespace game::test {
namespace {

class BombardTest : public GameTest {
 protected:
  static constexpr double kAt = 656;  ///< the middle of cell (20, 20)

  static obj_ImmTurret& bombard() {
    return *eng::as<obj_ImmTurret>(eng::instance_create<obj_ImmTurret>(kAt - 13, kAt - 19));
  }
  static obj_GenericEnemy& enemy(double x, double y) {
    auto& e = *eng::as<obj_GenericEnemy>(eng::instance_create<obj_GenericEnemy>(x, y));
    e.sprite_index = eng::asset_get_index("spr_Wall");
    e.hp = 1000;
    e.isStationary = 1;  // it holds its post: the test moves nothing but the defence
    return e;
  }
  static obj_EnemyExplosion* blast() { return eng::first<obj_EnemyExplosion>(); }
};

TEST_F(BombardTest, ItSearchesFifteenStepsAfterItStandsThenEveryFifteenSecondsAndReloadsInBetween) {
  start_building(0, 0);
  auto& b = bombard();
  EXPECT_EQ(b.x, kAt);  // the corner nearest to where it was made, then the middle
  EXPECT_EQ(b.y, kAt);
  EXPECT_EQ(b.title, "Bombard Turret");
  EXPECT_EQ(b.desc, "AOE defensive structure");
  EXPECT_EQ(b.hp, 50);
  EXPECT_EQ(b.targetPriority, 10);
  EXPECT_EQ(b.reloadTime, 450);
  step(15);  // an empty search: the next comes a whole period later
  auto& e = enemy(kAt + 100, kAt - 16);
  step(449);
  EXPECT_EQ(blast(), nullptr);
  EXPECT_EQ(e.hp, 1000);
  step();
  const obj_EnemyExplosion* first = blast();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->x, e.x);
  EXPECT_EQ(first->y, e.y);
  EXPECT_EQ(first->owner, 0);
  EXPECT_EQ(first->image_xscale, 1.25);
  EXPECT_EQ(first->damageRad, 16);
  EXPECT_EQ(e.hp, 1000 - 32);  // the blast's own rule: twice its radius at a touching box
  EXPECT_EQ(b.canShoot, 0);
  step(448);
  EXPECT_EQ(b.canShoot, 0);
  step();
  EXPECT_EQ(b.canShoot, 1);
  EXPECT_EQ(blast(), nullptr);
  step();
  EXPECT_NE(blast(), nullptr);  // loaded again, once every 450 steps
  EXPECT_EQ(e.hp, 1000 - 64);
}

TEST_F(BombardTest,
       OnlyTheNearestUnitStrictlyInRangeAndNotBehindRockOrTheEconomysBuildingsIsTaken) {
  struct Case {
    const char* name;
    double gap;           ///< the nearest unit's box distance, or -1 for none
    const char* blocker;  ///< on the line to it, or nullptr
    bool other;           ///< a farther unit in clear sight
    bool blasts;
    bool loaded = true;
  };
  const Case cases[] = {
      {"a gap just inside the range", 319, nullptr, false, true},
      {"a gap of exactly the range", 320, nullptr, false, false},
      {"behind a city wall", 150, "obj_HumanWallLarge", false, true},
      {"behind the player's wall", 150, "obj_Wall", false, true},
      {"behind rock, another unit in sight", 150, "obj_Block", true, false},
      {"behind the economy's building", 150, "obj_StreetLamp", false, false},
      {"enemy buildings only", -1, nullptr, false, false},
      {"still reloading", 150, nullptr, false, false, false},
  };
  for (const Case& c : cases) {
    fresh();
    start_building(0, 0);
    auto& b = bombard();
    eng::instance_create<obj_AutoTurretEnemy>(kAt - 100, kAt);
    if (c.gap >= 0) {
      const auto& e = enemy(b.bbox_right() + c.gap, kAt - 16);
      ASSERT_EQ(b.distance_to_object(e.id), c.gap) << c.name;
    }
    if (c.blocker) eng::instance_create(kAt + 64, kAt - 16, eng::objects().find(c.blocker));
    if (c.other) enemy(kAt, kAt + 200);
    b.canShoot = c.loaded ? 1 : 0;
    step(15);
    EXPECT_EQ(blast() != nullptr, c.blasts) << c.name;
  }
}

}  // namespace
}  // namespace game::test
