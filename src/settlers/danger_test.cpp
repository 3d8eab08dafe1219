// Danger: contact with the older enemies, famine on a unit's first step, fleeing data-driven
// enemies, and the corpse a dying settler leaves.
#include "settlers/danger.h"

#include "enemies/enemy.h"
#include "engine/assets.h"
#include "engine/math.h"
#include "game/globals.h"
#include "render/puddles.h"
#include "settlers/settler_test_support.h"

namespace game::test {
namespace {

class DangerTest : public SettlerTest {
 protected:
  /// An enemy of kind T with a 20-pixel mask centred on (x, y).
  template <class T>
  static T& enemy_at(double x, double y) {
    auto& e = *eng::as<T>(eng::instance_create<T>(x, y));
    e.sprite_index = eng::asset_get_index("spr_UnitMask");
    return e;
  }
  static obj_PlayerNPC& live_settler() {
    obj_PlayerNPC& s = make_settler();
    until_live(s);
    return s;
  }
  static int corpses() { return eng::instance_number(eng::object_index_of<obj_NPCDeath>()); }
};

TEST_F(DangerTest, AnOlderEnemyInContactTakesOneHitPointAStepHoweverManyTouch) {
  start_commander(kX - 300, kY);
  obj_PlayerNPC& s = live_settler();
  const double hp = s.hp;
  // The circle of 20 about the settler reaches the demon's mask 29 pixels off; 31 is clear.
  auto& near = enemy_at<obj_Demon>(s.x + 29, s.y);
  step(3);
  EXPECT_EQ(s.hp, hp - 3);
  enemy_at<obj_Demon>(s.x - 29, s.y);
  enemy_at<obj_Soldier>(s.x, s.y + 29);
  step(2);
  EXPECT_EQ(s.hp, hp - 5);
  global.Paused = 1;
  step(2);
  EXPECT_EQ(s.hp, hp - 5);
  global.Paused = 0;
  eng::with(eng::object_index_of<obj_Enemy>(), [](eng::Instance& e) { e.instance_destroy(); });
  near.instance_destroy();
  enemy_at<obj_Demon>(s.x + 31, s.y);
  // A data-driven enemy in contact hurts no one through this: only its own wear, a point a step.
  enemy_at<obj_GenericEnemy>(s.x + 5, s.y);
  step(2);
  EXPECT_EQ(s.hp, hp - 5 - 2);
}

TEST_F(DangerTest, AFamineBitesAUnitOnlyOnItsFirstStep) {
  start_commander(kX - 300, kY);
  obj_PlayerNPC& before = make_settler();
  step(2);
  global.Famine = 1;
  obj_PlayerNPC& during = make_settler(kX + 100, kY);
  const double fresh = during.hp;
  step(1);
  EXPECT_EQ(during.hp, fresh - 5);
  EXPECT_EQ(during.dailyCost, 1);
  step(60);
  EXPECT_EQ(during.hp, fresh - 5);
  EXPECT_EQ(before.hp, before.startHealth);
}

TEST_F(DangerTest, ASettlerFleesADataDrivenEnemyUntilItIsOutOfRangeThenSeeksWork) {
  start_commander(kX - 300, kY);
  obj_PlayerNPC& s = live_settler();
  s.hasHome = 1;  // the want of a home would cut in
  auto& e = enemy_at<obj_GenericEnemy>(s.x + 16 + 60, s.y + 16);
  e.isStationary = 1;  // it holds its post, so only the settler's flight opens the gap
  for (int i = 0; i < 7 && state_of(s) != kind<obj_StatePlayerNPCRunAway>(); ++i) step();
  ASSERT_EQ(state_of(s), kind<obj_StatePlayerNPCRunAway>());
  const double gap = eng::point_distance(s.x, s.y, e.x, e.y);
  step(10);
  EXPECT_GT(eng::point_distance(s.x, s.y, e.x, e.y), gap + 10);
  EXPECT_EQ(state_of(s), kind<obj_StatePlayerNPCRunAway>());
  e.instance_destroy();
  step();
  EXPECT_EQ(state_of(s), kind<obj_StatePlayerNPCSeekResource>());
}

TEST_F(DangerTest, ADyingSettlerLeavesOneCorpseThatHoldsItsLastFrameAndFadesAway) {
  start_commander(kX - 300, kY);
  obj_PlayerNPC& s = live_settler();
  s.depth = 123;
  s.direction = s.image_angle = 90;
  const double population = stock("population"), x = s.x, y = s.y;
  const eng::AssetIndex fall = s.spriteDie;
  s.hp = 0;
  for (int i = 0; i < 8 && corpses() == 0; ++i) step();
  ASSERT_EQ(corpses(), 1);
  EXPECT_EQ(stock("population"), population - 1);
  auto& body = *eng::first<obj_NPCDeath>();
  EXPECT_EQ(body.sprite_index, fall);
  EXPECT_EQ(body.x, x);
  EXPECT_EQ(body.y, y);
  EXPECT_EQ(body.depth, 123);
  EXPECT_EQ(body.image_angle, 90);
  EXPECT_EQ(body.fadeTime, 7200);
  step();
  EXPECT_FALSE(eng::instance_exists(eng::object_index_of<obj_PlayerNPC>()));
  EXPECT_FALSE(eng::instance_exists(eng::object_index_of<obj_State>()));
  // The fall plays once; the last frame stays while the body fades over four minutes.
  for (int i = 0; i < 200 && body.image_speed != 0; ++i) step();
  EXPECT_EQ(body.image_index, body.image_number() - 1);
  EXPECT_EQ(body.image_alpha, 1);
  step(3600);
  EXPECT_NEAR(body.image_alpha, 0.5, 0.01);
  EXPECT_EQ(body.image_index, body.image_number() - 1);
  const eng::InstanceId id = body.id;
  step(3600);
  EXPECT_FALSE(eng::instance_exists(id));
  EXPECT_EQ(stock("population"), population - 1);
}

TEST_F(DangerTest, ContactBleedsOnceOntoEveryPuddleLayerAndNowhereWithoutOne) {
  start_commander(kX - 300, kY);
  obj_PlayerNPC& s = live_settler();
  s.number = 1;  // one decal a spatter
  enemy_at<obj_Demon>(s.x + 20, s.y);
  const auto decals = [] { return eng::instance_number(eng::object_index_of<obj_PUDDLE>()); };
  for (const int layers : {0, 1, 2}) {
    SCOPED_TRACE(layers);
    eng::each<obj_PuddleController>([](obj_PuddleController& p) { p.instance_destroy(); });
    eng::each<obj_PUDDLE>([](obj_PUDDLE& d) { d.instance_destroy(); });
    for (int n = 0; n < layers; ++n) eng::instance_create<obj_PuddleController>(0, 0);
    scr_npc_contact(s);
    EXPECT_EQ(decals(), layers);
  }
}

}  // namespace
}  // namespace game::test
