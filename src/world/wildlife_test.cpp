// Wildlife: the spawners' herds, the herd tick's rhythm, straying, spots covered by buildings, the
// sword and shots, blood, and food at death.
#include "world/wildlife.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/particles.h"
#include "engine/runtime.h"
#include "hud/health_bar.h"
#include "hud/text_emitter.h"
#include "player/projectile.h"
#include "world/world_test_support.h"

namespace game::test {
namespace {

constexpr double kHerdX = 1024, kHerdY = 1024;

class WildlifeTest : public GameTest {
 protected:
  /// The commander far off and one herd spawner of `object`.
  void start_herd(const char* object) { start_commander(200, 200, {at(object, kHerdX, kHerdY)}); }
  static int blood() { return eng::part_particles_count(global.P_System_Envir); }
  /// The animal's herd tick comes at the next step.
  static void tick_next(WildAnimal& a) { a.alarm[0] = 1; }
};

TEST_F(WildlifeTest, ABeetleSpawnerMakesOneBeetleAndADeerSpawnerTwoDeer) {
  start_commander(200, 200,
                  {at("obj_AmbientHerdBeetle", kHerdX, kHerdY), at("obj_AmbientHerdDeer", 400, 1500)});
  const auto beetles = all_of<obj_AmbientBeetle>();
  const auto deer = all_of<obj_AmbientDeer>();
  ASSERT_EQ(beetles.size(), 1u);
  ASSERT_EQ(deer.size(), 2u);
  const eng::InstanceId beetle_herd = the<obj_AmbientHerdBeetle>().id;
  const eng::InstanceId deer_herd = the<obj_AmbientHerdDeer>().id;
  EXPECT_EQ(beetles[0]->herd_leader, beetle_herd);
  EXPECT_EQ(beetles[0]->wander_radius, 50);
  EXPECT_EQ(beetles[0]->hp, 15);
  EXPECT_EQ(beetles[0]->moveSpeed, 3);
  EXPECT_EQ(beetles[0]->faction, 5);
  EXPECT_EQ(beetles[0]->title, "Beetle");
  for (const obj_AmbientDeer* d : deer) {
    EXPECT_EQ(d->herd_leader, deer_herd);
    EXPECT_EQ(d->wander_radius, 150);
    EXPECT_EQ(d->xstart, 400);
    EXPECT_EQ(d->ystart, 1500);
    EXPECT_EQ(d->hp, 50);
    EXPECT_EQ(d->desc, "Well, it LOOKS like a deer.");
    EXPECT_GE(d->alarm[0], 1);
    EXPECT_LE(d->alarm[0], 31);
  }
  EXPECT_EQ(all_of<obj_HealthBar>().size(), 3u);
  for (const obj_HealthBar* bar : all_of<obj_HealthBar>()) EXPECT_FALSE(bar->visible);
}

TEST_F(WildlifeTest, AFreshAnimalDrawsASpotAtItsFirstTickAndWalksAtItsSecond) {
  start_herd("obj_AmbientHerdDeer");
  obj_AmbientDeer& deer = the<obj_AmbientDeer>();
  tick_next(deer);
  step();
  EXPECT_EQ(deer.x, kHerdX);
  EXPECT_EQ(deer.y, kHerdY);
  EXPECT_EQ(deer.path_index, -1) << "no walk yet";
  EXPECT_GE(deer.timer, 2);
  EXPECT_LE(deer.timer, 7);
  EXPECT_LE(std::abs(deer.wanderx - kHerdX), 150);
  EXPECT_LE(std::abs(deer.wandery - kHerdY), 150);
  EXPECT_EQ(deer.alarm[0], 30);
  step(30);
  EXPECT_NE(deer.path_index, -1) << "walking to its spot";
  EXPECT_EQ(deer.spd, 4);
  step(5);
  EXPECT_TRUE(deer.x != kHerdX || deer.y != kHerdY);
}

TEST_F(WildlifeTest, APausedTickNeitherMovesNorKills) {
  start_herd("obj_AmbientHerdBeetle");
  obj_AmbientBeetle& beetle = the<obj_AmbientBeetle>();
  beetle.hp = 0;
  global.Paused = 1;
  tick_next(beetle);
  step();
  ASSERT_TRUE(eng::first<obj_AmbientBeetle>());
  EXPECT_EQ(beetle.timer, 0) << "no herd step";
  EXPECT_EQ(beetle.alarm[0], 30);
  global.Paused = 0;
  step(30);
  EXPECT_FALSE(eng::first<obj_AmbientBeetle>());
}

TEST_F(WildlifeTest, AKilledAnimalFeedsTheColonyOnceAtItsNextTick) {
  start_commander(200, 200, {at("obj_AmbientHerdBeetle", kHerdX, kHerdY),
                             at("obj_AmbientHerdDeer", 400, 1500)});
  obj_AmbientBeetle& beetle = the<obj_AmbientBeetle>();
  beetle.hp = 0;
  tick_next(beetle);
  step();
  EXPECT_FALSE(eng::first<obj_AmbientBeetle>());
  EXPECT_EQ(stock("food"), 8);
  const auto texts = all_of<obj_TextEmitter>();
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0]->text, "8");
  EXPECT_EQ(texts[0]->resource, "food");
  EXPECT_EQ(all_of<obj_HealthBar>().size(), 2u) << "its health bar went with it";

  // A deer removed while alive (as a loading game clears them) gives nothing.
  all_of<obj_AmbientDeer>()[0]->instance_destroy();
  EXPECT_EQ(stock("food"), 8);
  obj_AmbientDeer& last = the<obj_AmbientDeer>();
  last.hp = -3;
  tick_next(last);
  step();
  EXPECT_EQ(stock("food"), 38);
}

TEST_F(WildlifeTest, TheSwordTakesFiftyAndThreeBlowsUnlessPausedWithThreeBurstsOfBlood) {
  for (const bool paused : {false, true}) {
    SCOPED_TRACE(paused);
    GameTest::TearDown();
    SetUp();
    start_herd("obj_AmbientHerdBeetle");
    obj_AmbientBeetle& beetle = the<obj_AmbientBeetle>();
    beetle.alarm[0] = 100;
    global.Paused = paused ? 1 : 0;
    const int before = blood();
    auto* cone = eng::as<obj_PlayerMeleeCone>(eng::instance_create<obj_PlayerMeleeCone>(beetle.x, beetle.y));
    cone->damage = 2;
    cone->alarm[0] = 2;  // made outside a step, it lives into the next step's collisions
    step();
    EXPECT_EQ(beetle.hp, paused ? 15 - 6 : 15 - 50 - 6);
    EXPECT_EQ(blood() - before, 120);
    ASSERT_TRUE(eng::first<obj_AmbientBeetle>()) << "death waits for the tick";
  }
}

TEST_F(WildlifeTest, AShotOfAnotherSideHurtsAndStopsAnAnimalWithLessBloodFartherFromTheCommander) {
  struct Case {
    double gap;  // pixels between the commander's box and the deer's
    int particles;
  };
  for (const Case c : {Case{0, 40}, Case{160, 20}, Case{320, 0}, Case{400, 0}}) {
    SCOPED_TRACE(c.gap);
    GameTest::TearDown();
    SetUp();
    start_herd("obj_AmbientHerdDeer");
    obj_AmbientDeer& deer = the<obj_AmbientDeer>();
    deer.alarm[0] = 100;
    obj_Player& p = me();
    p.y = deer.y;
    p.x = deer.x - 200;
    p.x = p.x - (c.gap - p.distance_to_object(deer.id));
    ASSERT_EQ(p.distance_to_object(deer.id), c.gap);
    deer.path_start(deer.path, 0, 0, false);  // a walk the shot interrupts
    const int before = blood();
    const eng::InstanceId shot = scr_create_projectile_simple(deer.x, deer.y, 1, 0, 30, 0, 7);
    step();
    EXPECT_FALSE(eng::instance_exists(shot));
    EXPECT_EQ(deer.hp, 43);
    EXPECT_EQ(blood() - before, c.particles);
    EXPECT_EQ(deer.path_index, -1);
  }
}

TEST_F(WildlifeTest, AShotOfTheWildlifeSideIsIgnored) {
  start_herd("obj_AmbientHerdBeetle");
  obj_AmbientBeetle& beetle = the<obj_AmbientBeetle>();
  const eng::InstanceId shot = scr_create_projectile_simple(beetle.x, beetle.y, 5, 0, 30, 0, 7);
  step();
  EXPECT_TRUE(eng::instance_exists(shot));
  EXPECT_EQ(beetle.hp, 15);
}

TEST_F(WildlifeTest, AStrayedAnimalHeadsForItsLeaderAndDrawsASpotTwoTicksAfterItIsBack) {
  start_herd("obj_AmbientHerdBeetle");
  obj_AmbientBeetle& beetle = the<obj_AmbientBeetle>();
  beetle.x = kHerdX + 300;  // its box far past 50 + 10 pixels
  tick_next(beetle);
  step();
  EXPECT_EQ(beetle.timer, 1);
  EXPECT_EQ(beetle.wanderx, kHerdX);
  EXPECT_EQ(beetle.wandery, kHerdY);
  EXPECT_NE(beetle.path_index, -1);

  // Back near: the next tick walks on to the leader's spot, the one after draws a new spot.
  beetle.path_end();
  beetle.x = kHerdX;
  tick_next(beetle);
  step();
  EXPECT_EQ(beetle.timer, 0);
  EXPECT_EQ(beetle.wanderx, kHerdX);
  EXPECT_EQ(beetle.wandery, kHerdY);
  tick_next(beetle);
  step();
  EXPECT_GE(beetle.timer, 2);
  EXPECT_LE(beetle.timer, 7);
}

TEST_F(WildlifeTest, ASpotABuildingCoversIsReplacedAtTheNextNearTick) {
  start_herd("obj_AmbientHerdBeetle");
  obj_AmbientBeetle& beetle = the<obj_AmbientBeetle>();
  beetle.wanderx = kHerdX + 40;
  beetle.wandery = kHerdY;
  beetle.timer = 5;
  // Something solid over the spot.
  eng::instance_create(kHerdX + 32, kHerdY - 32, eng::objects().find("obj_BerryBush"));
  eng::instance_create(kHerdX + 32, kHerdY, eng::objects().find("obj_BerryBush"));
  ASSERT_FALSE(beetle.place_free(kHerdX + 40, kHerdY));
  tick_next(beetle);
  step();
  EXPECT_TRUE(beetle.wanderx != kHerdX + 40 || beetle.wandery != kHerdY);
  EXPECT_TRUE(beetle.place_free(beetle.wanderx, beetle.wandery));
  EXPECT_GE(beetle.timer, 2) << "a new timer with the new spot";
}

TEST_F(WildlifeTest, TheHealthBarShowsWhileTheMouseIsOverTheAnimal) {
  start_herd("obj_AmbientHerdBeetle");
  obj_AmbientBeetle& beetle = the<obj_AmbientBeetle>();
  beetle.alarm[0] = 1000;
  const auto* bar = eng::as<obj_HealthBar>(beetle.healthBar);
  point_at(beetle.id);
  step();
  EXPECT_TRUE(bar->visible);
  eng::window_input::pointer(0, 0);
  step();
  EXPECT_FALSE(bar->visible);
}

}  // namespace
}  // namespace game::test
