// The data-driven enemies against the commander, through play: each kind that fights by a blow,
// a shot or a cast missile takes his health down once he stands within its reach, and his dodge
// roll spares him a blow that lands while he rolls.
#include <gtest/gtest.h>

#include "enemies/battalion.h"
#include "enemies/enemy.h"
#include "enemies/spawning.h"
#include "engine/input.h"
#include "engine/runtime.h"
#include "game/controller.h"
#include "game/globals.h"
#include "player/player_test_support.h"
#include "soldiers/skill.h"

namespace game::test {
namespace {

constexpr double kCommanderX = 400, kCommanderY = 400;
constexpr double kRollMode = 9;  // the controller's playerMode while he rolls

class EnemyAttacksTest : public GameTest {
 protected:
  /// An enemy of `kind` in a battalion of its own, `distance` pixels to the commander's right.
  static obj_GenericEnemy& spawn(double kind, double distance) {
    const eng::InstanceId b = eng::instance_create<obj_Battalion>(0, 0);
    return *eng::as<obj_GenericEnemy>(
        scr_spawn_enemy(kCommanderX + distance, kCommanderY, b, kind));
  }
  /// Steps until his health drops, at most `limit` steps; the steps it took.
  static int steps_until_hurt(int limit) {
    const double before = global.Health;
    for (int i = 1; i <= limit; ++i) {
      step();
      if (global.Health < before) return i;
    }
    return -1;
  }
};

// The commander's target is his object, which stands for his one instance: the blow, the shot
// and the missile each find him through it.
TEST_F(EnemyAttacksTest, AMeleeUnitAGunnerAndACasterEachHurtTheCommanderInReach) {
  const struct {
    const char* kind_name;
    double kind, distance;
  } cases[] = {
      {"Bandit", 15, 40},
      {"Zezeru Runner", 8, 40},
      {"Zezeru Gunnar", 10, 200},
      {"Demon Caster", 1, 200},
      {"Deep Dweller", 17, 40},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind_name);
    fresh();
    start_commander(kCommanderX, kCommanderY);
    obj_GenericEnemy& e = spawn(c.kind, c.distance);
    ASSERT_EQ(e.title, c.kind_name);
    step();
    EXPECT_EQ(e.target, eng::object_index_of<obj_Player>()) << "he is its target by his object";
    ASSERT_EQ(global.Health, 100);
    EXPECT_GT(steps_until_hurt(10 * 30), 0) << "ten seconds in reach and not hurt";
  }
}

// A bandit's blows land once a second. He rolls just before one is due, and the blow that lands
// while he rolls takes nothing off him; the next, once he stands again, does.
TEST_F(EnemyAttacksTest, TheDodgeRollSparesHimABlowThatLandsWhileHeRolls) {
  start_commander(kCommanderX, kCommanderY);
  obj_GenericEnemy& bandit = spawn(15, 40);
  ASSERT_GT(steps_until_hurt(10 * 30), 0);
  auto& blow = *eng::as<obj_Skill>(bandit.skill0);
  // Most of a recharge later, so the next blow comes early in the roll.
  step(25);
  const double health = global.Health;
  tap('V');
  ASSERT_EQ(eng::first<obj_Controller>()->playerMode, kRollMode);
  int blows_in_roll = 0;
  double ready = blow.canUse;
  while (eng::first<obj_Controller>()->playerMode == kRollMode) {
    step();
    if (ready > 0.5 && blow.canUse < 0.5) ++blows_in_roll;
    ready = blow.canUse;
    EXPECT_EQ(global.Health, health) << "hurt while rolling";
  }
  EXPECT_GE(blows_in_roll, 1) << "no blow landed while he rolled";
  EXPECT_GT(steps_until_hurt(10 * 30), 0) << "standing again, he is hurt again";
}

}  // namespace
}  // namespace game::test
