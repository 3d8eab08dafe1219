// The enemy's turrets in a play room: when each fires and at what, the line of fire, the hits
// they take and how they fall.
#include "enemy_command/enemy_turrets.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "construction/rubble.h"
#include "enemy_command/controllers.h"
#include "enemy_command/zezeru_controller.h"
#include "engine/assets.h"
#include "engine/math.h"
#include "engine/motion.h"
#include "engine/runtime.h"
#include "game/game_test_support.h"
#include "lighting/lights.h"
#include "player/player.h"
#include "player/projectile.h"

namespace game::test {
namespace {

// The tests build a play room with the commander at a chosen spot, create a turret through `make`
// and read the room after a step. `check_now` brings alarm 0 forward, so a test need not wait out
// the turret's own timer. A step counts the alarms down before it handles collisions, and the
// expected alarm values rest on that order. Positions are offsets from kAt, the corner of cell 32
// on both axes (1024 / 32): the demon turret has its centre there, the Zezeru turret its top left
// corner.
constexpr double kAt = 1024;

class EnemyTurretTest : public GameTest {
 protected:
  // The room is 4096 pixels a side, so a commander 2000 pixels beyond kAt still stands inside it.
  // The step runs before a turret exists and so takes nothing off the turret's first alarm.
  void start(double px, double py) {
    start_room(play_room({at("obj_Player", px, py)}), 4096, 4096);
    step();
  }
  static eng::InstanceId make(const std::string& object, double x, double y) {
    return eng::instance_create(x, y, eng::objects().find(object));
  }
  // The pointers are collected first, so a caller can destroy the shots in the list without
  // disturbing the walk over the instances. The list owns nothing; take a new one after a step.
  static std::vector<obj_Projectile*> shots() {
    std::vector<obj_Projectile*> out;
    eng::each<obj_Projectile>([&](obj_Projectile& p) { out.push_back(&p); });
    return out;
  }
  static obj_Player& me() { return *eng::first<obj_Player>(); }
  // The id of the object, not of his instance. The Zezeru turret keeps this as its target when it
  // aims at him, but keeps the instance id when it aims at a structure.
  static eng::InstanceId commander() { return eng::objects().find("obj_Player"); }
  /// Runs the turret's firing check in the next step.
  static void check_now(eng::InstanceId turret) {
    // At 1 the alarm runs out in the coming step, so the check has been made when step() returns.
    eng::find_active(turret)->alarm[0] = 1;
    step();
  }
};

TEST_F(EnemyTurretTest, TheDemonTurretFiresAtTheCommanderWhenHeOrTheNearestStructureIsInReach) {
  struct Case {
    std::string what;
    double px, py;             ///< the commander
    std::string other;         ///< placed at (ox, oy)
    double ox = 0, oy = 0;
    bool fires;
    double startX = 0, startY = 0, direction = 0;  ///< of the shot
  };
  // Shots leave 16 pixels from the turret's centre along the gun's facing. Direction 270 points
  // down the screen, where y grows, so the muzzle is at (1024, 1040); direction 0 puts it at
  // (1040, 1024).
  const std::vector<Case> cases{
      {"the commander below, within reach", kAt, kAt + 200, "", 0, 0, true, kAt, kAt + 16, 270},
      {"the commander out of reach", kAt, kAt + 420, "", 0, 0, false},
      // He is beyond the gun's 350 pixels, so it still points right; the house decides.
      {"a house in reach, the commander far", kAt + 500, kAt, "obj_Wall", kAt - 16, kAt - 120,
       true, kAt + 16, kAt, 0},
      {"rock between", kAt, kAt + 200, "obj_Block", kAt - 16, kAt + 100, false},
      {"a player's wall between does not stop it", kAt, kAt + 200, "obj_Wall", kAt - 16,
       kAt + 100, true, kAt, kAt + 16, 270},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears the turret, shots and structures of the case before, which could fire or stand in the
    // line.
    eng::reset_runtime();
    start(c.px, c.py);
    if (!c.other.empty()) make(c.other, c.ox, c.oy);
    const eng::InstanceId turret = make("obj_AutoTurretEnemy", kAt, kAt);
    EXPECT_EQ(eng::find_active(turret)->alarm[0], 10);
    step();  // the gun turns in the drawing
    check_now(turret);
    const auto fired = shots();
    // This must be an assert, since fired[0] is read below; a wrong count ends the whole test,
    // later cases included.
    ASSERT_EQ(fired.size(), c.fires ? 1u : 0u);
    if (!c.fires) continue;
    const obj_Projectile& s = *fired[0];
    EXPECT_NEAR(s.xstart, c.startX, 1e-9);
    EXPECT_NEAR(s.ystart, c.startY, 1e-9);
    EXPECT_NEAR(s.direction, c.direction, 1e-9);
    EXPECT_EQ(s.faction, 1);
    EXPECT_EQ(s.damage, 5);
    EXPECT_EQ(s.explodes, 1);
    EXPECT_EQ(s.trails, 1);
    EXPECT_EQ(s.alarm[0], 75);  // made in the alarm stage, it counts from the next
    // The check sets the timer again in the alarm stage, after the countdown, so the full 60 is
    // still there.
    EXPECT_EQ(eng::find_active(turret)->alarm[0], 60);
  }
}

TEST_F(EnemyTurretTest, AShotAtTheDemonTurretBringsItsNextCheckWithinHalfASecond) {
  start(kAt, kAt + 1000);
  const eng::InstanceId id = make("obj_AutoTurretEnemy", kAt, kAt);
  auto& turret = *eng::as<obj_AutoTurretEnemy>(id);
  EXPECT_EQ(turret.hp, 300);
  struct Case {
    double alarm, faction, hp, after;
  };
  // The countdown comes before the hit: 51 becomes 50 and the hit cuts it to 15, while 11 becomes
  // 10 and stays, being sooner already. The shot of side 1, the turret's own, leaves the timer at
  // 50 and the hit points at 290.
  const std::vector<Case> cases{{51, 0, 295, 15}, {11, 0, 290, 10}, {51, 1, 290, 50}};
  for (const Case& c : cases) {
    turret.alarm[0] = c.alarm;
    const eng::InstanceId shot =
        scr_create_projectile_simple(kAt, kAt, c.faction, 0, 100, 0, 5);
    step();
    EXPECT_EQ(turret.hp, c.hp);
    EXPECT_EQ(turret.alarm[0], c.after);
    EXPECT_EQ(eng::instance_exists(shot), eng::real_eq(c.faction, 1));
    if (eng::instance_exists(shot)) eng::instance_destroy(shot);
  }
  turret.hp = 0;
  step();
  EXPECT_FALSE(eng::instance_exists(id));
}

TEST_F(EnemyTurretTest, TheZezeruTurretShootsOrbsAtTheNearerPreyUnlessRockOrAHutIsInTheWay) {
  struct Case {
    std::string what;
    std::string other;
    double ox, oy;
    bool fires;
    bool atOther = false;  ///< the shot flies at the other, not at the commander
  };
  // The commander is 200 pixels below; the other is placed about 100 pixels off.
  const std::vector<Case> cases{
      {"the commander alone", "", 0, 0, true},
      {"a nearer structure to the right", "obj_Wall", kAt + 128, kAt + 16, true, true},
      {"rock on the line", "obj_Block", kAt, kAt + 100, false},
      {"a Zezeru hut on the line", "obj_ZezeruHut", kAt - 16, kAt + 96, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    eng::reset_runtime();
    start(kAt + 16, kAt + 216);
    const eng::InstanceId other = c.other.empty() ? eng::noone : make(c.other, c.ox, c.oy);
    const eng::InstanceId turret = make("obj_ZezeruTurret", kAt, kAt);
    EXPECT_EQ(eng::find_active(turret)->alarm[0], 15);
    std::vector<obj_Projectile*> before = shots();
    check_now(turret);
    auto fired = shots();
    ASSERT_EQ(fired.size(), before.size() + (c.fires ? 1 : 0));
    if (!c.fires) continue;
    const obj_Projectile& s = *fired.back();
    EXPECT_EQ(s.xstart, kAt + 16);
    EXPECT_EQ(s.ystart, kAt + 16);
    const eng::Instance& aim = c.atOther ? *eng::find_active(other) : me();
    // The wall's own x and y, (1152, 1040), lie straight right of the turret's middle at (1040,
    // 1040), 112 pixels off against the commander's 200, so the shot at it flies in direction 0.
    EXPECT_NEAR(s.direction, eng::point_direction(kAt + 16, kAt + 16, aim.x, aim.y), 1e-9);
    EXPECT_EQ(eng::as<obj_ZezeruTurret>(turret)->target, c.atOther ? other : commander());
    EXPECT_EQ(s.faction, 2);
    EXPECT_EQ(s.sprite_index, eng::asset_get_index("spr_BulletOrb"));
    EXPECT_EQ(eng::find_active(turret)->alarm[0], 15);
  }
}

TEST_F(EnemyTurretTest, TheZezeruTurretsOrbsDoTwoToSixDamage) {
  start(kAt + 16, kAt + 216);
  const eng::InstanceId turret = make("obj_ZezeruTurret", kAt, kAt);
  std::set<double> damages;
  for (int i = 0; i < 200; ++i) {
    check_now(turret);
    for (obj_Projectile* s : shots()) {
      damages.insert(s->damage);
      // Removed at once, so the next pass reads the damage of its own check's shot.
      s->instance_destroy();
    }
  }
  // Comparing whole sets catches a value outside 2 to 6, a fraction and a value that never came
  // up.
  EXPECT_EQ(damages, (std::set<double>{2, 3, 4, 5, 6}));
}

TEST_F(EnemyTurretTest, TheZezeruTurretFallsAtAShotsTouchAndFreesItsCell) {
  start(kAt + 16, kAt + 2000);
  const eng::InstanceId id = make("obj_ZezeruTurret", kAt, kAt);
  auto& turret = *eng::as<obj_ZezeruTurret>(id);
  auto& ai = *eng::first<obj_ZezeruController>();
  const auto& planner = *eng::first<obj_EnemyAIController>();
  // A negative value means a closed cell; the turret has to close it in both of the planner's
  // grids.
  EXPECT_LT(eng::mp_grid_get_cell(planner.blockgridWalls, 32, 32), 0);
  EXPECT_LT(eng::mp_grid_get_cell(planner.blockgridDontAttackWalls, 32, 32), 0);
  const eng::InstanceId light = turret.light;
  ASSERT_NE(eng::as<obj_ZezeruLight>(light), nullptr);

  // A Zezeru orb: no damage, not used up, no alert.
  ai.alarm[0] = 3000;
  eng::InstanceId orb = scr_create_projectile_simple(kAt + 16, kAt + 16, 2, 0, 100, 0, 5);
  step();
  EXPECT_EQ(turret.hp, 50);
  EXPECT_TRUE(eng::instance_exists(orb));
  // Just the step's own count; an alert would have cut it much further.
  EXPECT_EQ(ai.alarm[0], 2999);
  eng::instance_destroy(orb);

  // A player's shot: damage and the alert.
  eng::InstanceId shot = scr_create_projectile_simple(kAt + 16, kAt + 16, 0, 0, 100, 0, 10);
  step();
  EXPECT_EQ(turret.hp, 40);
  EXPECT_FALSE(eng::instance_exists(shot));
  // The countdown takes 2999 to 2998, then the alert takes off at least 150 more.
  EXPECT_LE(ai.alarm[0], 2998 - 150);

  // Hit points lost another way wait for a shot's touch, of any side.
  turret.hp = 0;
  // The demon turret would fall in the first of these steps; this one has no fall of its own
  // without a touch.
  step(3);
  ASSERT_TRUE(eng::instance_exists(id));
  orb = scr_create_projectile_simple(kAt + 16, kAt + 16, 2, 0, 100, 0, 5);
  step();
  EXPECT_FALSE(eng::instance_exists(id));
  EXPECT_TRUE(eng::instance_exists(orb));
  EXPECT_FALSE(eng::instance_exists(light));
  ASSERT_EQ(eng::instance_number(eng::object_index_of<obj_Rubble>()), 1);
  EXPECT_GE(eng::mp_grid_get_cell(planner.blockgridWalls, 32, 32), 0);
  EXPECT_GE(eng::mp_grid_get_cell(planner.blockgridDontAttackWalls, 32, 32), 0);
}

}  // namespace
}  // namespace game::test
