// The blast: whom it spares by its owner, what each kind of victim loses, the thrice-guarded
// reductions of buildings, the commander's armour and roll, its one-step life and its effects.
#include "player/explosion.h"

#include <gtest/gtest.h>

#include <string>

#include "construction/structure.h"
#include "defences/barrel.h"
#include "enemies/enemy.h"
#include "enemy_command/deep_dwellers.h"
#include "enemy_command/zezeru_buildings.h"
#include "engine/audio.h"
#include "engine/particles.h"
#include "engine/runtime.h"
#include "game/globals.h"
#include "lighting/flash.h"
#include "lighting/lights.h"
#include "player/player_test_support.h"
#include "settlers/player_npc.h"
#include "soldiers/soldiers.h"
#include "world/fish.h"
#include "world/mineable_block.h"
#include "world/trees.h"

namespace game::test {
namespace {

class ExplosionTest : public GameTest {
 protected:
  /// One victim of each kind, 300 pixels apart on a row, and the commander below them.
  void start_victims() {
    start_commander(600, 900,
                    {at("obj_Barrel", 300, 300), at("obj_PlayerSoldier", 600, 300),
                     at("obj_ZezeruHut", 900, 300), at("obj_Soldier", 1200, 300),
                     at("obj_ZezeruMelee", 1500, 300), at("obj_Fish", 300, 600),
                     at("obj_MineableBlock", 608, 608), at("obj_TreeGrassland001", 900, 600),
                     at("obj_GenericEnemy", 1200, 600)});
    the<obj_Soldier>().faction = 1;
    the<obj_ZezeruMelee>().faction = 2;
    the<obj_GenericEnemy>().faction = 1;
    // Soldiers and enemy units fall at 0 hit points; these must outlive every blast.
    the<obj_PlayerSoldier>().hp = 100000;
    the<obj_GenericEnemy>().hp = 100000;
  }
  /// A blast of `owner` on every victim, then the steps in which they deal their damage.
  void blast_everyone(double owner, double radius = 36) {
    for (eng::Instance* v : victims()) blast(*v, owner, radius);
    step(2);
  }
  /// A blast of `owner` centred on the victim's box, as its creators make one.
  static void blast(const eng::Instance& v, double owner, double radius = 36) {
    const double cx = (v.bbox_left() + v.bbox_right() + 1) / 2;
    const double cy = (v.bbox_top() + v.bbox_bottom() + 1) / 2;
    auto* e = eng::as<obj_EnemyExplosion>(eng::instance_create<obj_EnemyExplosion>(cx, cy));
    e->owner = owner;
    e->damageRad = radius;
    e->image_xscale = e->image_yscale = 0.25;  // 32 pixels: it reaches only its own victim
    // Its creators make it inside a step, before that step's collisions; made here, between
    // steps, it needs one more step on its clock to meet them.
    e->alarm[0] = 2;
  }
  static std::vector<eng::Instance*> victims() {
    return {&the<obj_Barrel>(),        &the<obj_PlayerSoldier>(),
            &the<obj_ZezeruHut>(),     &the<obj_Soldier>(),
            &the<obj_ZezeruMelee>(),   &the<obj_Fish>(),
            &the<obj_MineableBlock>(), &the<obj_TreeParent>(),
            &the<obj_GenericEnemy>(),  &me()};
  }
  struct Losses {
    double building, unit, enemy_building, demon, zezeru, fish, rock, tree, data_enemy;
  };
  /// What each victim lost to one round of blasts from full hit points or banks.
  Losses round_of(double owner, double radius = 36) {
    the<obj_Barrel>().hp = 1000;
    the<obj_PlayerSoldier>().hp = 1000;
    the<obj_ZezeruHut>().hp = 1000;
    the<obj_Soldier>().hp = 1000;
    the<obj_ZezeruMelee>().hp = 1000;
    the<obj_Fish>().foodBank = 1000;
    the<obj_MineableBlock>().stoneBank = 1000;
    the<obj_TreeParent>().woodBank = 1000;
    the<obj_GenericEnemy>().hp = 1000;
    blast_everyone(owner, radius);
    return {1000 - the<obj_Barrel>().hp,
            1000 - the<obj_PlayerSoldier>().hp,
            1000 - the<obj_ZezeruHut>().hp,
            1000 - the<obj_Soldier>().hp,
            1000 - the<obj_ZezeruMelee>().hp,
            1000 - the<obj_Fish>().foodBank,
            1000 - the<obj_MineableBlock>().stoneBank,
            1000 - the<obj_TreeParent>().woodBank,
            1000 - the<obj_GenericEnemy>().hp};
  }
};

TEST_F(ExplosionTest, TheOwnerDecidesWhomItSparesAndEachKindLosesItsShare) {
  start_victims();
  const struct Case {
    double owner, radius;
    Losses expected;
  } cases[] = {
      // The player's blasts spare his side and hurt every enemy and every bank.
      {0, 36, {0, 0, 216, 72, 72, 72, 72, 72, 72}},
      // A demon blast hurts the player's side and the Zezeru, not demons or enemy buildings.
      {1, 36, {108, 108, 0, 0, 72, 72, 72, 72, 0}},
      {2, 36, {108, 108, 0, 72, 0, 72, 72, 72, 72}},
      // The jeep's and the cutscene's wide blast.
      {0, 120, {0, 0, 720, 240, 240, 240, 240, 240, 240}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "owner " << c.owner << " radius " << c.radius);
    const Losses l = round_of(c.owner, c.radius);
    EXPECT_EQ(l.building, c.expected.building);
    EXPECT_EQ(l.unit, c.expected.unit);
    EXPECT_EQ(l.enemy_building, c.expected.enemy_building);
    EXPECT_EQ(l.demon, c.expected.demon);
    EXPECT_EQ(l.zezeru, c.expected.zezeru);
    EXPECT_EQ(l.fish, c.expected.fish);
    EXPECT_EQ(l.rock, c.expected.rock);
    EXPECT_EQ(l.tree, c.expected.tree);
    EXPECT_EQ(l.data_enemy, c.expected.data_enemy);
  }
}

TEST_F(ExplosionTest, ABuildingBroughtToZeroTakesNoFurtherBlow) {
  start_victims();
  const struct { double hp, after; } cases[] = {{36, 0}, {100, -8}, {72, 0}, {0, 0}};
  for (const auto& c : cases) {
    the<obj_Barrel>().hp = c.hp;
    blast_everyone(1);
    EXPECT_EQ(the<obj_Barrel>().hp, c.after) << c.hp;
  }
}

TEST_F(ExplosionTest, TheCommanderLosesThirtySixToSeventyTwoButNothingWhileRolling) {
  obj_Player& p = start_commander(600, 600);
  // One blast of `owner` on him; what it took.
  auto loss = [&](double owner) {
    global.Health = 1000;
    p.maxHealth = 1000;
    blast(p, owner);
    step(2);
    return 1000 - global.Health;
  };
  // A hundred blasts: each of the six armour draws (0 to 5 tenths off) is all but certain to come.
  int hurt = 0;
  for (int i = 0; i < 100; ++i) {
    const double lost = loss(1);
    EXPECT_GE(lost, 36);
    EXPECT_LE(lost, 72);
    hurt += lost > 36;
  }
  EXPECT_GT(hurt, 0);
  EXPECT_LT(hurt, 100);  // a draw of 5 tenths of armour leaves 36
  EXPECT_EQ(loss(0), 0);
  controller().playerMode = kModeRoll;
  EXPECT_EQ(loss(1), 0);
}

TEST_F(ExplosionTest, ItLivesOneStepWithItsFlashLightParticlesAndABangOnlyOnScreen) {
  start_commander(600, 600);
  const int lights = eng::instance_number(eng::object_index_of<obj_Light>());
  const eng::InstanceId blast = eng::instance_create<obj_EnemyExplosion>(600, 600);
  const eng::InstanceId light = eng::get(blast, &obj_EnemyExplosion::light);
  EXPECT_TRUE(eng::instance_exists(light));
  EXPECT_EQ(eng::instance_number(eng::object_index_of<obj_Flash>()), 1);
  EXPECT_GE(eng::instance_number(eng::object_index_of<obj_Light>()),
            lights + 2);  // flash's own too
  EXPECT_EQ(eng::part_particles_count(global.P_System), 20);
  EXPECT_TRUE(playing("sfx_Explosion001"));
  step();
  EXPECT_FALSE(eng::instance_exists(blast));
  EXPECT_FALSE(eng::instance_exists(light));

  eng::audio_stop_all();
  eng::instance_create<obj_EnemyExplosion>(eng::room_width + 500, eng::room_height + 500);
  EXPECT_FALSE(playing("sfx_Explosion001"));
}

}  // namespace
}  // namespace game::test
