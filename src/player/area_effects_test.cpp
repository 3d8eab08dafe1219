// The bio pulse's growth and per-step damage to the commander and friendly units, and the orb's
// area effect that roots enemies by its faction and condition.
#include "player/area_effects.h"

#include <gtest/gtest.h>

#include "enemies/enemy.h"
#include "engine/runtime.h"
#include "game/globals.h"
#include "player/player_test_support.h"
#include "soldiers/soldiers.h"
#include "world/mineable_block.h"

namespace game::test {
namespace {

class AreaEffectsTest : public GameTest {
 protected:
  /// A pulse at (x, y) with its maker's `maxRadius`; the steps it lives, counted until it is gone.
  static obj_BioPulse& pulse_at(double x, double y, double max_radius = 128) {
    auto* p = eng::as<obj_BioPulse>(eng::instance_create<obj_BioPulse>(x, y));
    p->maxRadius = max_radius;
    return *p;
  }
  static int steps_until_gone(eng::InstanceId id) {
    int n = 0;
    while (eng::instance_exists(id) && n < 100) {
      step();
      ++n;
    }
    return n;
  }
};

TEST_F(AreaEffectsTest, APulseHurtsEveryStepItGrowsAndOnceMoreAsItEnds) {
  const struct {
    double max_radius;
    int steps;
  } cases[] = {{128, 21}, {96, 14}, {32, 1}};
  start_commander(600, 600, {at("obj_PlayerSoldier", 900, 600)});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.max_radius);
    global.Health = 1000;
    me().maxHealth = 1000;
    the<obj_PlayerSoldier>().hp = 1000;
    const eng::InstanceId pulse = pulse_at(600, 600, c.max_radius).id;
    const obj_PlayerSoldier& unit = the<obj_PlayerSoldier>();
    eng::as<obj_PlayerSoldier>(unit.id)->x = 600;
    EXPECT_EQ(steps_until_gone(pulse), c.steps);
    EXPECT_EQ(1000 - global.Health, 10.0 * c.steps);
    EXPECT_EQ(1000 - unit.hp, 10.0 * c.steps);
  }
}

TEST_F(AreaEffectsTest, AUnitAtTheEdgeIsHitOnceTheRingReachesItAndARollSparesTheCommander) {
  obj_Player& p = start_commander(600, 600, {at("obj_PlayerSoldier", 0, 0)});
  obj_PlayerSoldier& unit = the<obj_PlayerSoldier>();
  // The soldier's box (48 pixels, centred) begins 127 pixels right of the pulse: the ring of
  // radius 127 reaches it ("at most"), then 132 twice.
  unit.x = unit.homeX = 600 + 127 + 24;
  unit.y = unit.homeY = 600;
  unit.hp = 1000;
  const eng::InstanceId pulse = pulse_at(600, 600).id;
  step(18);  // radius 122
  EXPECT_EQ(unit.hp, 1000);
  steps_until_gone(pulse);
  EXPECT_EQ(unit.hp, 970);

  global.Health = 100;
  controller().playerMode = kModeRoll;
  pulse_at(p.x, p.y);
  step(5);
  EXPECT_EQ(global.Health, 100);
  controller().playerMode = 0;
  step();
  EXPECT_EQ(global.Health, 90);
}

TEST_F(AreaEffectsTest, AnAreaEffectRootsEnemiesUnlessItIsTheDemonsOrOfAnotherCondition) {
  const struct {
    double faction, condition;
    bool roots;
  } cases[] = {{0, 0, true}, {2, 0, true}, {5, 0, true}, {1, 0, false}, {0, 1, false}};
  start_commander(200, 200, {at("obj_Soldier", 800, 800)});
  obj_Soldier& demon = the<obj_Soldier>();
  demon.faction = 1;
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "faction " << c.faction << " condition " << c.condition);
    demon.immobilized = 0;
    demon.alarm[5] = -1;
    // An orb that bursts where it was made, in the next step's alarms, before the collisions.
    auto* orb = eng::as<obj_AoEOrb>(eng::instance_create<obj_AoEOrb>(demon.x, demon.y));
    orb->faction = c.faction;
    orb->condition = c.condition;
    orb->size = 3;
    orb->alarm[0] = 1;
    step();
    EXPECT_EQ(demon.immobilized, c.roots ? 1 : 0);
    EXPECT_EQ(demon.alarm[5], c.roots ? 60 : -1);
    step();
    EXPECT_EQ(eng::instance_number(eng::object_index_of<obj_AoE>()), 0);  // one step only
  }
  step(60);
  EXPECT_EQ(demon.immobilized, 0);  // the older kinds free themselves after two seconds
}

TEST_F(AreaEffectsTest, ADemonOrbFliesThroughEnemiesButBurstsOnRock) {
  start_commander(200, 200, {at("obj_Soldier", 800, 800), at("obj_MineableBlock", 1200, 800)});
  const eng::Instance& demon = the<obj_Soldier>();
  const eng::Instance& rock = the<obj_MineableBlock>();
  for (double faction : {1.0, 0.0}) {
    const eng::InstanceId orb = eng::instance_create<obj_AoEOrb>(demon.x, demon.y);
    eng::set(orb, &obj_AoEOrb::faction, faction);
    step(3);
    EXPECT_EQ(eng::instance_exists(orb), faction == 1) << faction;
    if (eng::instance_exists(orb)) eng::instance_destroy(orb);
  }
  const eng::InstanceId orb = eng::instance_create<obj_AoEOrb>(rock.x + 16, rock.y + 16);
  eng::set(orb, &obj_AoEOrb::faction, 1.0);
  step();
  EXPECT_FALSE(eng::instance_exists(orb));
}

}  // namespace
}  // namespace game::test
