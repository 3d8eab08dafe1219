// The explosive barrel: worn down by enemies beside it and by shots, its fuse, and the blast that
// spares the player's side.
#include "construction/construction_test_support.h"
#include "defences/barrel.h"
#include "defences/wall.h"
#include "enemies/enemy.h"
#include "engine/assets.h"
#include "engine/input.h"
#include "game/globals.h"
#include "player/explosion.h"
#include "player/projectile.h"

namespace game::test {
namespace {

class BarrelTest : public GameTest {
 protected:
  static constexpr double kX = 640, kY = 320;
  static constexpr int kFuse = 8;  ///< a quarter second, rounded to the even step

  static obj_Barrel& barrel(double x = kX, double y = kY) {
    return *eng::as<obj_Barrel>(eng::instance_create<obj_Barrel>(x, y));
  }
  /// An enemy with a 32-pixel box whose top-left corner is at (x, y).
  template <class E>
  static E& enemy(double x, double y) {
    auto& e = *eng::as<E>(eng::instance_create<E>(x, y));
    e.sprite_index = eng::asset_get_index("spr_Wall");
    e.hp = 500;
    return e;
  }
  static int blasts() { return eng::instance_number(eng::object_index_of<obj_EnemyExplosion>()); }
  /// Steps until the barrel is gone; the steps it took, or -1 after `limit`.
  static int steps_until_gone(eng::InstanceId b, int limit = 40) {
    for (int i = 1; i <= limit; ++i) {
      step();
      if (!eng::instance_exists(b)) return i;
    }
    return -1;
  }
};

TEST_F(BarrelTest, EnemiesBesideItWearItDownSevenAStepAndTheFuseBurnsEightSteps) {
  for (int crowd : {1, 10}) {
    fresh();
    start_building(0, 0);
    auto& b = barrel();
    for (int i = 0; i < crowd; ++i) enemy<obj_GenericEnemy>(kX + 35, kY);  // 3 pixels off the cell
    const double want[] = {18, 11, 4, -3};
    for (double w : want) {
      step();
      EXPECT_EQ(b.hp, w) << crowd;
    }
    const eng::InstanceId id = b.id;
    EXPECT_EQ(steps_until_gone(id), kFuse) << crowd;  // further contact does not delay it
  }
  fresh();
  start_building(0, 0);
  auto& b = barrel();
  enemy<obj_GenericEnemy>(kX + 37, kY);  // 5 pixels off: too far
  step(3);
  EXPECT_EQ(b.hp, 25);
}

TEST_F(BarrelTest, APauseHoldsTheFuseWhetherItBurnsOrRunsOutWhilePaused) {
  struct Case {
    const char* name;
    int steps_before_pause;  ///< enemy contact: 4 steps run its hit points out and light it
    int steps_to_blast;      ///< counted from the step whose Escape resumes
  };
  // The resuming step gives the alarms back after their countdown: lit three steps before the
  // pause, the fuse burns its last five steps after it; run out while paused, it is lit in that
  // step and burns all eight after it.
  const Case cases[] = {{"lit before the pause", 7, 1 + kFuse - 3},
                        {"run out while paused", 2, 1 + kFuse}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fresh();
    start_building(0, 0);
    auto& b = barrel();
    enemy<obj_GenericEnemy>(kX + 35, kY);
    step(c.steps_before_pause - 2);
    tap(eng::vk_escape);  // down in this step, up in the next, which pauses
    step();
    ASSERT_EQ(global.Paused, 1);
    const eng::InstanceId id = b.id;
    step(3 * 30);
    ASSERT_TRUE(eng::instance_exists(id)) << "the fuse burnt on while paused";
    EXPECT_LE(b.hp, 0);
    EXPECT_EQ(blasts(), 0);
    tap(eng::vk_escape);
    ASSERT_EQ(global.Paused, 1);
    EXPECT_EQ(steps_until_gone(id), c.steps_to_blast);
  }
}

TEST_F(BarrelTest, AShotOfEitherSideSetsItOffOnceAndTheBlastSparesThePlayersSide) {
  for (double faction : {0.0, 1.0}) {
    fresh();
    start_building(0, 0);
    auto& b = barrel();
    auto& neighbour = barrel(kX + 32, kY);
    const eng::InstanceId wall = eng::instance_create<obj_Wall>(kX, kY + 32);
    me().x = kX - 20;
    me().y = kY + 16;
    global.Health = 100;
    auto& older = enemy<obj_Demon>(kX - 60, kY - 60);  // inside the 160-pixel square
    older.faction = 1;
    auto& shot = *eng::as<obj_Projectile>(eng::instance_create<obj_Projectile>(kX + 16, kY + 16));
    shot.faction = faction;
    shot.damage = 25;
    shot.speed = 0;
    const eng::InstanceId shot_id = shot.id;
    step();
    EXPECT_FALSE(eng::instance_exists(shot_id)) << faction;
    EXPECT_LE(b.hp, 0);
    const eng::InstanceId id = b.id;
    int blasts_seen = 0;
    for (int i = 0; i < kFuse + 3; ++i) {
      auto& again = *eng::as<obj_Projectile>(eng::instance_create<obj_Projectile>(kX + 16, kY + 16));
      again.speed = 0;
      again.faction = 1;
      step();
      blasts_seen += blasts();
      if (!eng::instance_exists(id)) {
        EXPECT_EQ(i + 1, kFuse + 1) << faction;  // the fuse is lit in the step after the hit
        break;
      }
    }
    EXPECT_EQ(blasts_seen, 1) << faction;
    step(2);
    EXPECT_EQ(older.hp, 500 - 120) << faction;
    EXPECT_EQ(neighbour.hp, 25) << faction;
    EXPECT_EQ(eng::get(wall, &obj_Wall::hp, 0.0), 50) << faction;
    EXPECT_EQ(global.Health, 100) << faction;
  }
}

TEST_F(BarrelTest, ADemolishedBarrelExplodesAtOnceWithoutAVoiceLine) {
  start_building(0, 0);
  auto& b = barrel();
  eng::instance_destroy(b.id);
  EXPECT_EQ(blasts(), 1);
  const auto* blast = eng::first<obj_EnemyExplosion>();
  EXPECT_EQ(blast->x, kX + 16);
  EXPECT_EQ(blast->damageRad, 60);
  EXPECT_EQ(blast->image_xscale, 1.25);
  EXPECT_EQ(blast->owner, 0);
  EXPECT_FALSE(playing("sfx_OverlordBaseIsUnderAttack"));
}

TEST_F(BarrelTest, TheDamagedFrameShowsFromHalfHealthDown) {
  start_building(0, 0);
  auto& b = barrel();
  for (const auto& [hp, frame] : {std::pair{13.0, 0.0}, {12.6, 0.0}, {12.5, 1.0}, {1.0, 1.0}}) {
    b.hp = hp;
    step();
    EXPECT_EQ(b.image_index, frame) << hp;
  }
}

}  // namespace
}  // namespace game::test
