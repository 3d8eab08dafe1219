#include "engine/motion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "collision/collision_test_support.h"
#include "engine/random.h"
#include "engine/rooms.h"

namespace eng::test {
namespace {

struct Unit : Instance {};
struct Block : Instance {};

class MotionTest : public CollisionTest {
 protected:
  void SetUp() override {
    CollisionTest::SetUp();
    unit = reg<Unit>("obj_Unit", 0);
    ObjectDef solid;
    solid.solid = true;
    block = reg<Block>("obj_Block", 1, solid);
    cell = sprite("spr_Cell", 32, 32);
    start_room({});
    mp_potential_settings(30, 10, 3, true);
  }
  Instance& wall_at(double x, double y) { return make(block, x, y, cell); }
  ObjectIndex unit = -1, block = -1;
  AssetIndex cell = -1;
};

// Snapping rounds to the nearest multiple, halves to the even one.
TEST_F(MotionTest, MoveSnapRoundsHalvesToEven) {
  struct Case {
    double from, to;
  };
  for (const Case& c : {Case{47, 32}, Case{16, 0}, Case{48, 64}, Case{80, 64}, Case{112, 128},
                        Case{45, 32}, Case{70, 64}, Case{33.7, 32}, Case{-16, 0}}) {
    SCOPED_TRACE(c.from);
    Instance& u = make(unit, c.from, c.from);
    u.move_snap(32, 32);
    EXPECT_EQ(u.x, c.to);
    EXPECT_EQ(u.y, c.to);
  }
  Instance& u = make(unit, 45, 70);
  u.move_snap(0, 32);  // no grid on one axis leaves it alone
  EXPECT_EQ(u.x, 45);
  EXPECT_EQ(u.y, 64);
}

TEST_F(MotionTest, SettingAndAddingMotion) {
  Instance& u = make(unit, 0, 0);
  u.move_towards_point(0, -10, 8);
  EXPECT_EQ(u.direction, 90);
  EXPECT_EQ(u.speed, 8);
  EXPECT_NEAR(u.vspeed, -8, 1e-9);
  u.motion_set(0, 2);
  u.motion_add(90, 2);
  EXPECT_NEAR(u.hspeed, 2, 1e-9);
  EXPECT_NEAR(u.vspeed, -2, 1e-9);
  EXPECT_NEAR(u.direction, 45, 1e-9);
  EXPECT_NEAR(u.speed, 2 * std::sqrt(2.0), 1e-9);
  run_step();  // the frame moves it by its speed
  EXPECT_NEAR(u.x, 2, 1e-9);
  EXPECT_NEAR(u.y, -2, 1e-9);
}

TEST_F(MotionTest, MovingAgainstSolidInstances) {
  wall_at(64, 0);
  Instance& u = make(unit, 0, 0, cell);
  u.move_contact_solid(0, 100);
  EXPECT_EQ(u.x, 32);  // touching: its box ends at 63, the wall's starts at 64
  u.x = 0;
  u.move_contact_solid(0, 10);
  EXPECT_EQ(u.x, 10);
  u.x = 40;  // already in the wall: stays
  u.move_contact_solid(0, 100);
  EXPECT_EQ(u.x, 40);
  u.move_outside_solid(180, 100);
  EXPECT_EQ(u.x, 32);
  u.x = 20;
  u.hspeed = 20;
  u.move_bounce_solid(false);
  EXPECT_EQ(u.hspeed, -20);
}

TEST_F(MotionTest, LinearStep) {
  Instance& u = make(unit, 0, 0, cell);
  EXPECT_FALSE(u.mp_linear_step(100, 0, 4, false));
  EXPECT_EQ(u.x, 4);
  EXPECT_TRUE(u.mp_linear_step(6, 0, 4, false));  // within a step: arrives
  EXPECT_EQ(u.x, 6);
  wall_at(36, 0);
  u.x = 4;
  EXPECT_FALSE(u.mp_linear_step(100, 0, 4, false));  // its box would reach the wall: stays
  EXPECT_EQ(u.x, 4);
  Instance& other = make(unit, 0, 34, cell);
  EXPECT_FALSE(other.mp_linear_step(0, 0, 4, true));  // with checkall any instance blocks
  EXPECT_EQ(other.y, 34);
  EXPECT_FALSE(other.mp_linear_step(0, 0, 4, false));  // without it only solid ones
  EXPECT_EQ(other.y, 30);
}

// Each way of stepping towards a goal leaves the stepper's box where it went, for the next query
// at once, and leaves it marked as moved, so the step that follows starts from there.
TEST_F(MotionTest, AStepTowardsAGoalMovesTheBoxAtOnce) {
  struct Case {
    const char* what;
    bool (Instance::*step)(double, double, double, bool);
    double goal, stepsize;
    bool along_y;  // else along x
  };
  const Case cases[] = {
      {"linear, part way", &Instance::mp_linear_step, 200, 40, false},
      {"linear, arriving", &Instance::mp_linear_step, 40, 50, false},
      {"linear, part way down", &Instance::mp_linear_step, 200, 40, true},
      {"potential, part way", &Instance::mp_potential_step, 200, 40, false},
      {"potential, arriving", &Instance::mp_potential_step, 40, 50, false},
      {"potential, arriving down", &Instance::mp_potential_step, 40, 50, true},
  };
  double lane = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    lane += 100;
    // From (lane, lane), `d` pixels along the case's axis.
    auto at = [&](double d) {
      return c.along_y ? std::pair{lane, lane + d} : std::pair{lane + d, lane};
    };
    Instance& u = make(unit, lane, lane, cell);
    Instance& probe = make(unit, 2000, 2000, cell);
    u.image_speed = 0;
    run_step();  // still and not animated: the motion stage has nothing more to do for it
    const auto [gx, gy] = at(c.goal);
    (u.*c.step)(gx, gy, c.stepsize, false);
    const auto [x, y] = at(40);
    EXPECT_NEAR(u.x, x, 1e-9);
    EXPECT_NEAR(u.y, y, 1e-9);
    const auto [ahead_x, ahead_y] = at(60);
    const auto [behind_x, behind_y] = at(-20);
    EXPECT_TRUE(probe.place_meeting(ahead_x, ahead_y, u.id));
    EXPECT_FALSE(probe.place_meeting(behind_x, behind_y, u.id));
    run_step();
    EXPECT_EQ(u.xprevious, u.x);
    EXPECT_EQ(u.yprevious, u.y);
  }
}

// A negative step moves straight away from the goal, turning aside from solid instances.
TEST_F(MotionTest, PotentialStepAwayFromTheGoal) {
  Instance& u = make(unit, 200, 200, cell);
  EXPECT_FALSE(u.mp_potential_step(300, 200, -4, false));
  EXPECT_EQ(u.x, 196);
  EXPECT_EQ(u.y, 200);
  EXPECT_EQ(u.direction, 180);

  // A wall that the straight way out would reach within the look-ahead: the first turn that
  // clears it (10 degrees, towards the free side) is taken.
  wall_at(160, 230);
  EXPECT_FALSE(u.mp_potential_step(300, 200, -4, false));
  EXPECT_NEAR(u.direction, 170, 1e-9);
  EXPECT_NEAR(u.x, 196 - 4 * std::cos(10 * 3.14159265358979323846 / 180), 1e-9);
  EXPECT_LT(u.y, 200);

  EXPECT_TRUE(u.mp_potential_step(u.x + 3, u.y, 4, false));  // a goal within a step is reached
}

TEST_F(MotionTest, PotentialStepTurnsOnTheSpotWhenBoxedIn) {
  Instance& u = make(unit, 100, 100, cell);
  for (double dx : {-32.0, 0.0, 32.0})
    for (double dy : {-32.0, 0.0, 32.0})
      if (dx != 0 || dy != 0) wall_at(100 + dx, 100 + dy);
  u.direction = 0;
  EXPECT_FALSE(u.mp_potential_step(100, 300, 4, false));
  EXPECT_EQ(u.x, 100);
  EXPECT_EQ(u.y, 100);
  EXPECT_EQ(u.direction, 270);
}

TEST_F(MotionTest, MoveRandomLandsOnAFreeSnappedPlace) {
  random_set_seed(7);
  for (int i = 0; i < 20; ++i) {
    Instance& u = make(unit, -100, -100, cell);
    u.move_random(32, 32);
    EXPECT_GE(u.x, 0);
    EXPECT_LT(u.x, room_width);
    EXPECT_EQ(std::fmod(u.x, 32), 0);
    EXPECT_EQ(std::fmod(u.y, 32), 0);
    EXPECT_TRUE(u.place_free(u.x, u.y));
    wall_at(u.x, u.y);  // the next one must land elsewhere
  }
}

}  // namespace
}  // namespace eng::test
