// Particles: the game's type settings give the lives and sizes it states, fractional and negative
// counts, automatic update off, streams, regions, determinism by seed, the room-end teardown, and
// drawing among instances by depth.
#include "engine/particles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "core/test_support.h"
#include "engine/colour.h"
#include "engine/gfx.h"
#include "engine/random.h"
#include "engine/surfaces.h"
#include "particles/draw_log_fixture.h"
#include "particles/particle_system.h"
#include "particles/particles_module.h"

namespace eng {
namespace {

class ParticlesTest : public test::EngineTest {
 protected:
  void SetUp() override {
    detail::reset_particles();
    EngineTest::SetUp();
    random_set_seed(7);
    start_room({});
  }
  void TearDown() override {
    detail::reset_particles();
    EngineTest::TearDown();
  }
};

const std::vector<particles::Particle>& live(PartSystemId ps) {
  return particles::store().systems.at(ps).particles;
}

const particles::ParticleLook& look(PartSystemId ps, const particles::Particle& p) {
  return particles::store().systems.at(ps).looks.at(p.look);
}

void steps(int n) {
  for (int i = 0; i < n; ++i) run_step();
}

// A row of the game's particle table: the settings it makes its types with.
struct TypeRow {
  const char* name;
  int shape;
  double size[4];
  double life[2];
  double speed[4];
  double dir[4];
  bool additive;
};

// Rows from the game's table (sizes min, max, incr, wiggle; life in steps; speed and direction
// min, max, incr, wiggle).
const TypeRow kTypes[] = {
    {"Particle_Blood",
     pt_shape_flare,
     {0.05, 0.08, -0.005, 0},
     {7, 10},
     {1, 5, -0.01, 0},
     {90, 180, 0, 0},
     false},
    {"Part_muzzle", pt_shape_flare, {0.1, 0.1, 0.1, 0}, {2, 2}, {8, 8, 0, 0}, {0, 359, 0, 0}, true},
    {"Part_Rubble",
     pt_shape_smoke,
     {0.5, 0.5, 0.01, 0},
     {30, 30},
     {1, 1, 0, 0},
     {0, 359, 0, 0},
     true},
    {"Part_Steam",
     pt_shape_smoke,
     {0.1, 0.3, 0, 0.1},
     {20, 20},
     {2, 5, 0, 0},
     {60, 110, 0, 0},
     true},
    {"Particle_Spawner",
     pt_shape_spark,
     {0.25, 0.3, 0, 0},
     {30, 60},
     {1.5, 1.5, 0, 0},
     {0, 359, 5, 5},
     true},
};

PartTypeId make_type(const TypeRow& r) {
  const PartTypeId t = part_type_create();
  part_type_shape(t, r.shape);
  part_type_size(t, r.size[0], r.size[1], r.size[2], r.size[3]);
  part_type_life(t, r.life[0], r.life[1]);
  part_type_speed(t, r.speed[0], r.speed[1], r.speed[2], r.speed[3]);
  part_type_direction(t, r.dir[0], r.dir[1], r.dir[2], r.dir[3]);
  part_type_blend(t, r.additive);
  return t;
}

// Every particle lives between the type's shortest and longest life, whole steps, and starts
// with its size and speed inside the ranges; sizes move by the increase each step.
TEST_F(ParticlesTest, GameTypesLiveAsStated) {
  for (const TypeRow& r : kTypes) {
    SCOPED_TRACE(r.name);
    const PartSystemId ps = part_system_create();
    const PartTypeId t = make_type(r);
    part_particles_create(ps, 100, 100, t, 40);
    ASSERT_EQ(part_particles_count(ps), 40);
    for (const auto& p : live(ps)) {
      EXPECT_GE(p.life, r.life[0]);
      EXPECT_LE(p.life, r.life[1]);
      EXPECT_GE(look(ps, p).size, std::min(r.size[0], r.size[1]));
      EXPECT_LE(look(ps, p).size, std::max(r.size[0], r.size[1]));
      EXPECT_GE(look(ps, p).speed, r.speed[0]);
      EXPECT_LE(look(ps, p).speed, r.speed[1]);
    }
    const double size_before = look(ps, live(ps).front()).size;
    steps(static_cast<int>(r.life[0]) - 1);
    EXPECT_EQ(part_particles_count(ps), 40) << "all alive one step before the shortest life";
    EXPECT_NEAR(look(ps, live(ps).front()).size, std::max(0.0, size_before + r.size[2] * (r.life[0] - 1)),
                1e-9);
    steps(static_cast<int>(r.life[1] - r.life[0]) + 1);
    EXPECT_EQ(part_particles_count(ps), 0) << "none after the longest life";
    part_system_destroy(ps);
  }
}

// A type whose speed is never set stays where it was burst.
TEST_F(ParticlesTest, UnsetSpeedStaysPut) {
  const PartSystemId ps = part_system_create();
  const PartTypeId flash = part_type_create();
  part_type_life(flash, 10, 20);
  part_particles_create(ps, 50, 60, flash, 5);
  steps(5);
  for (const auto& p : live(ps)) {
    EXPECT_DOUBLE_EQ(p.x, 50);
    EXPECT_DOUBLE_EQ(p.y, 60);
  }
}

// A particle moves along its heading as it is at each step: held, turned by the type's increase,
// or bent by gravity (from (1, 0) a step, gravity 1 downwards adds (0, 1) a step).
TEST_F(ParticlesTest, ParticlesFollowTheirHeading) {
  struct Case {
    const char* name;
    double speed, direction, direction_incr, gravity;
    std::vector<std::pair<double, double>> offsets;  ///< from the burst point, after each step
  };
  const Case cases[] = {
      {"held", 2, 90, 0, 0, {{0, -2}, {0, -4}, {0, -6}}},
      {"turned", 1, 0, 90, 0, {{0, -1}, {-1, -1}, {-1, 0}, {0, 0}}},
      {"bent", 1, 0, 0, 1, {{1, 1}, {2, 3}, {3, 6}, {4, 10}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PartSystemId ps = part_system_create();
    const PartTypeId t = part_type_create();
    part_type_life(t, 100, 100);
    part_type_speed(t, c.speed, c.speed, 0, 0);
    part_type_direction(t, c.direction, c.direction, c.direction_incr, 0);
    part_type_gravity(t, c.gravity, 270);
    part_particles_create(ps, 100, 100, t, 1);
    for (const auto& [dx, dy] : c.offsets) {
      steps(1);
      ASSERT_EQ(part_particles_count(ps), 1);
      EXPECT_NEAR(live(ps).front().x, 100 + dx, 1e-9);
      EXPECT_NEAR(live(ps).front().y, 100 + dy, 1e-9);
    }
    part_system_destroy(ps);
  }
}

// A wiggled heading turns at every step, by the wiggle at the particle's age; once its type stops
// wiggling, the particle goes straight along its direction.
TEST_F(ParticlesTest, WiggledHeadingsTurnEachStepAndSettleWhenTheWiggleStops) {
  constexpr double kSwing = 30;
  const PartSystemId ps = part_system_create();
  const PartTypeId t = part_type_create();
  part_type_life(t, 100, 100);
  part_type_speed(t, 1, 1, 0, 0);
  part_type_direction(t, 0, 0, 0, kSwing);
  part_particles_create(ps, 100, 100, t, 1);
  double x = 100, y = 100;
  for (int age = 1; age <= 3; ++age) {
    steps(1);
    const particles::Particle& p = live(ps).front();
    const double turn = kSwing * std::sin(2 * std::numbers::pi * (age / 10.0 + look(ps, p).phase));
    EXPECT_NEAR(p.x - x, std::cos(turn * std::numbers::pi / 180), 1e-9) << "age " << age;
    EXPECT_NEAR(p.y - y, -std::sin(turn * std::numbers::pi / 180), 1e-9) << "age " << age;
    x = p.x;
    y = p.y;
  }
  part_type_direction(t, 0, 0, 0, 0);
  steps(2);
  EXPECT_NEAR(live(ps).front().x, x + 2, 1e-9);
  EXPECT_DOUBLE_EQ(live(ps).front().y, y);
}

// A particle of a type that holds it steady moves by the same at every step; once its type speeds
// it up, wiggles its speed or turns it for one step, it moves as its type is at that step, and
// after that by its own speed and heading as they then are.
TEST_F(ParticlesTest, SteadyParticlesMoveAsTheirTypeIsAtEachStep) {
  struct Case {
    const char* name;
    void (*unsteady)(PartTypeId);
    void (*steady)(PartTypeId);
    std::vector<std::pair<double, double>> offsets;  ///< from the burst point, after each step
  };
  // Made while its type does not wiggle, the particle's wiggle phase is 0.
  const double wiggled = 1 + 0.5 * std::sin(2 * std::numbers::pi * 0.3);
  const Case cases[] = {
      {"sped up", [](PartTypeId t) { part_type_speed(t, 1, 1, 1, 0); },
       [](PartTypeId t) { part_type_speed(t, 1, 1, 0, 0); },
       {{1, 0}, {2, 0}, {4, 0}, {6, 0}, {8, 0}}},
      {"speed wiggled", [](PartTypeId t) { part_type_speed(t, 1, 1, 0, 0.5); },
       [](PartTypeId t) { part_type_speed(t, 1, 1, 0, 0); },
       {{1, 0}, {2, 0}, {2 + wiggled, 0}, {3 + wiggled, 0}, {4 + wiggled, 0}}},
      {"turned", [](PartTypeId t) { part_type_direction(t, 0, 0, 90, 0); },
       [](PartTypeId t) { part_type_direction(t, 0, 0, 0, 0); },
       {{1, 0}, {2, 0}, {2, -1}, {2, -2}, {2, -3}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PartSystemId ps = part_system_create();
    const PartTypeId t = part_type_create();
    part_type_life(t, 100, 100);
    part_type_speed(t, 1, 1, 0, 0);
    part_type_direction(t, 0, 0, 0, 0);
    part_particles_create(ps, 100, 100, t, 1);
    for (std::size_t i = 0; i < c.offsets.size(); ++i) {
      if (i == 2) c.unsteady(t);
      if (i == 3) c.steady(t);
      steps(1);
      ASSERT_EQ(part_particles_count(ps), 1);
      EXPECT_NEAR(live(ps).front().x, 100 + c.offsets[i].first, 1e-9) << "step " << i + 1;
      EXPECT_NEAR(live(ps).front().y, 100 + c.offsets[i].second, 1e-9) << "step " << i + 1;
    }
    part_system_destroy(ps);
  }
}

// Particles that die before others leave those behind them whole and in their order: each keeps
// its own type, life, colour and motion, also when so many die that the looks of those gone are
// dropped.
TEST_F(ParticlesTest, SurvivorsKeepThemselvesWhenThoseBeforeThemDie) {
  for (const double brief_count : {1, 2000}) {
    SCOPED_TRACE(brief_count);
    const PartSystemId ps = part_system_create();
    const PartTypeId brief = part_type_create();
    part_type_life(brief, 2, 2);
    const PartTypeId lasting = part_type_create();
    part_type_life(lasting, 10, 10);
    part_type_speed(lasting, 1, 1, 0, 0);
    part_particles_create(ps, 0, 0, brief, brief_count);
    part_particles_create_colour(ps, 50, 50, lasting, c_green, 1);
    part_particles_create(ps, 0, 0, brief, 2 * brief_count);
    part_particles_create_colour(ps, 60, 50, lasting, c_blue, 1);
    steps(3);
    const auto& all = live(ps);
    ASSERT_EQ(all.size(), 2u);
    const double colours[] = {c_green, c_blue};
    for (std::size_t i = 0; i < all.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(all[i].type, lasting);
      EXPECT_EQ(all[i].life, 10);
      EXPECT_EQ(all[i].age, 3);
      EXPECT_DOUBLE_EQ(look(ps, all[i]).colour, colours[i]);
      EXPECT_DOUBLE_EQ(all[i].x, 53 + 10.0 * static_cast<double>(i));
      EXPECT_DOUBLE_EQ(all[i].y, 50);
    }
    if (brief_count > 1) {
      EXPECT_LT(particles::store().systems.at(ps).looks.size(), 3 * brief_count)
          << "the looks of those gone are dropped";
    }
    part_system_destroy(ps);
  }
}

TEST_F(ParticlesTest, BurstCountsKeepTheWholePart) {
  struct Case {
    double number;
    int made;
  };
  // 40 - 4n for a growth's n-th hit, 40 - D/8 for blood at distance D, 20 x hp / startHealth.
  const Case cases[] = {{40, 40},
                        {40 - 4 * 1.5, 34},
                        {40 - 161.0 / 8, 19},
                        {20 * 7.0 / 9, 15},
                        {0.99, 0},
                        {0, 0},
                        {40 - 400.0 / 8, 0},
                        {-2, 0}};
  const PartSystemId ps = part_system_create();
  const PartTypeId t = part_type_create();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    part_particles_clear(ps);
    part_particles_create(ps, 0, 0, t, c.number);
    EXPECT_EQ(part_particles_count(ps), c.made);
  }
}

// Streams make their count every update: a whole part for positive counts, one particle with a
// chance of 1 in |n| for negative ones. Bursts on an emitter follow the same rule.
TEST_F(ParticlesTest, StreamAndEmitterCounts) {
  struct Case {
    double number;
    int steps;
    int min_made, max_made;
  };
  const Case cases[] = {
      {1, 100, 100, 100},  {2, 50, 100, 100}, {10.7, 10, 100, 100},
      {-2, 400, 160, 240}, {-1, 50, 50, 50},  {0, 50, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    const PartSystemId ps = part_system_create();
    const PartTypeId t = part_type_create();
    part_type_life(t, 1000, 1000);
    const PartEmitterId em = part_emitter_create(ps);
    part_emitter_region(ps, em, 0, 10, 0, 10, ps_shape_rectangle, ps_distr_linear);
    part_emitter_stream(ps, em, t, c.number);
    steps(c.steps);
    EXPECT_GE(part_particles_count(ps), c.min_made);
    EXPECT_LE(part_particles_count(ps), c.max_made);

    part_emitter_stream(ps, em, t, 0);
    part_particles_clear(ps);
    for (int i = 0; i < c.steps; ++i) part_emitter_burst(ps, em, t, c.number);
    EXPECT_GE(part_particles_count(ps), c.min_made);
    EXPECT_LE(part_particles_count(ps), c.max_made);
    part_system_destroy(ps);
  }
}

// Pausing switches automatic update off: particles stop moving, ageing and streaming and stay;
// new ones appear and stay still; switching it on again carries on.
TEST_F(ParticlesTest, AutomaticUpdateOffFreezes) {
  const PartSystemId ps = part_system_create();
  const PartTypeId t = part_type_create();
  part_type_life(t, 10, 10);
  part_type_speed(t, 2, 2, 0, 0);
  part_type_direction(t, 0, 0, 0, 0);
  const PartEmitterId em = part_emitter_create(ps);
  part_emitter_stream(ps, em, t, 1);
  steps(3);
  ASSERT_EQ(part_particles_count(ps), 3);
  const double oldest_x = live(ps).front().x;

  part_system_automatic_update(ps, false);
  part_particles_create(ps, 500, 500, t, 2);
  steps(50);
  EXPECT_EQ(part_particles_count(ps), 5);
  EXPECT_DOUBLE_EQ(live(ps).front().x, oldest_x);
  EXPECT_DOUBLE_EQ(live(ps).back().x, 500);

  part_system_update(ps);  // a single step by hand
  EXPECT_DOUBLE_EQ(live(ps).front().x, oldest_x + 2);

  // The manual step streamed one more (six now). Six steps later the oldest has had its tenth
  // update and is gone, and six more have streamed in.
  part_system_automatic_update(ps, true);
  steps(6);
  EXPECT_EQ(part_particles_count(ps), 5 + 6);
}

// Type settings are shared: a direction set right before a burst holds for that burst and every
// later one, while particles already made keep theirs.
TEST_F(ParticlesTest, TypeSettingsAreShared) {
  const PartSystemId ps = part_system_create();
  const PartTypeId blood = part_type_create();
  part_type_speed(blood, 1, 1, 0, 0);
  part_type_direction(blood, 10, 20, 0, 0);
  part_particles_create(ps, 0, 0, blood, 20);
  part_type_direction(blood, 200, 210, 0, 0);
  part_particles_create(ps, 0, 0, blood, 20);
  const auto& all = live(ps);
  for (std::size_t i = 0; i < all.size(); ++i) {
    const double lo = i < 20 ? 10 : 200;
    EXPECT_GE(look(ps, all[i]).direction, lo);
    EXPECT_LE(look(ps, all[i]).direction, lo + 10);
  }
}

TEST_F(ParticlesTest, RegionsHoldTheirParticles) {
  struct Case {
    int shape;
    int distribution;
  };
  const Case cases[] = {
      {ps_shape_rectangle, ps_distr_linear},    {ps_shape_rectangle, ps_distr_gaussian},
      {ps_shape_ellipse, ps_distr_linear},      {ps_shape_ellipse, ps_distr_gaussian},
      {ps_shape_ellipse, ps_distr_invgaussian}, {ps_shape_diamond, ps_distr_linear},
      {ps_shape_diamond, ps_distr_gaussian},    {ps_shape_line, ps_distr_linear},
  };
  // Region x 100..300, y 50..150: centre (200, 100), half sizes 100 and 50.
  auto inside = [](int shape, double dx, double dy) {
    const double eps = 1e-9;
    switch (shape) {
      case ps_shape_ellipse:
        return dx * dx + dy * dy <= 1 + eps;
      case ps_shape_diamond:
        return std::abs(dx) + std::abs(dy) <= 1 + eps;
      case ps_shape_line:
        return std::abs(dx - dy) <= eps;
      default:
        return std::abs(dx) <= 1 + eps && std::abs(dy) <= 1 + eps;
    }
  };
  std::vector<double> mean_reach(std::size(cases));
  for (std::size_t k = 0; k < std::size(cases); ++k) {
    const Case& c = cases[k];
    SCOPED_TRACE(testing::Message() << "shape " << c.shape << " distribution " << c.distribution);
    const PartSystemId ps = part_system_create();
    const PartTypeId t = part_type_create();
    const PartEmitterId em = part_emitter_create(ps);
    part_emitter_region(ps, em, 100, 300, 50, 150, c.shape, c.distribution);
    part_emitter_burst(ps, em, t, 2000);
    double reach = 0;
    for (const auto& p : live(ps)) {
      const double dx = (p.x - 200) / 100, dy = (p.y - 100) / 50;
      EXPECT_TRUE(inside(c.shape, dx, dy)) << p.x << ", " << p.y;
      reach += std::hypot(dx, dy);
    }
    mean_reach[k] = reach / 2000;
    part_system_destroy(ps);
  }
  EXPECT_LT(mean_reach[1], mean_reach[0] * 0.6) << "gaussian crowds the centre of a rectangle";
  EXPECT_LT(mean_reach[3], mean_reach[2] * 0.6) << "and of an ellipse";
  EXPECT_GT(mean_reach[4], mean_reach[2]) << "inverse gaussian crowds the rim";

  // A region of no size is a point.
  const PartSystemId ps = part_system_create();
  const PartEmitterId em = part_emitter_create(ps);
  part_emitter_region(ps, em, 40, 40, 70, 70, ps_shape_ellipse, ps_distr_gaussian);
  part_emitter_burst(ps, em, part_type_create(), 5);
  for (const auto& p : live(ps)) {
    EXPECT_DOUBLE_EQ(p.x, 40);
    EXPECT_DOUBLE_EQ(p.y, 70);
  }
}

// The same seed gives the same particles, step for step.
TEST_F(ParticlesTest, SameSeedSameParticles) {
  auto run = [](double seed) {
    detail::reset_particles();
    random_set_seed(seed);
    const PartSystemId ps = part_system_create();
    const PartTypeId t = make_type(kTypes[4]);
    part_type_gravity(t, 0.05, 270);
    const PartEmitterId em = part_emitter_create(ps);
    part_emitter_region(ps, em, 0, 64, 0, 64, ps_shape_ellipse, ps_distr_gaussian);
    part_emitter_stream(ps, em, t, -3);
    part_particles_create(ps, 10, 10, t, 30);
    steps(40);
    std::vector<double> state;
    for (const auto& p : live(ps)) state.insert(state.end(), {p.x, p.y, look(ps, p).size, look(ps, p).direction});
    return state;
  };
  const auto a = run(123), b = run(123), c = run(124);
  EXPECT_FALSE(a.empty());
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
}

// Step and death particles come where their parent is, by the count rule of emitters.
TEST_F(ParticlesTest, StepAndDeathParticles) {
  const PartSystemId ps = part_system_create();
  const PartTypeId spark = part_type_create();
  part_type_life(spark, 100, 100);
  const PartTypeId rocket = part_type_create();
  part_type_life(rocket, 5, 5);
  part_type_step(rocket, 1, spark);
  part_type_death(rocket, 10, spark);
  part_particles_create(ps, 0, 0, rocket, 1);
  steps(5);
  EXPECT_EQ(part_particles_count(ps), 4 + 10);
}

// The game's room end destroys its types, then every emitter, then the systems. Calls naming a
// system, type or emitter that is gone do nothing, and no id is handed out twice.
TEST_F(ParticlesTest, RoomTeardownLeavesNothing) {
  const PartSystemId main = part_system_create();
  const PartSystemId envir = part_system_create();
  part_system_depth(main, -1000);
  part_system_depth(envir, 50000);
  const PartTypeId rubble = part_type_create();
  const PartTypeId steam = part_type_create();
  const PartEmitterId vent = part_emitter_create(main);
  part_emitter_stream(main, vent, steam, 2);
  part_particles_create(main, 0, 0, rubble, 10);
  part_particles_create(envir, 0, 0, rubble, 10);
  steps(2);
  EXPECT_EQ(part_particles_count(main), 14);

  part_type_destroy(rubble);
  EXPECT_EQ(part_particles_count(main), 4) << "a destroyed type takes its particles with it";
  EXPECT_EQ(part_particles_count(envir), 0) << "from every system that holds them";
  part_type_destroy(steam);
  steps(1);
  EXPECT_EQ(part_particles_count(main), 0) << "and an emitter stops streaming it";
  part_emitter_destroy_all(main);
  part_emitter_destroy_all(envir);
  part_system_destroy(main);
  part_system_destroy(envir);
  EXPECT_FALSE(part_system_exists(main));
  EXPECT_FALSE(part_type_exists(rubble));
  EXPECT_FALSE(part_emitter_exists(main, vent));

  // A vent freeing its emitter after the teardown, and stray bursts, are harmless.
  part_emitter_destroy(main, vent);
  part_particles_create(main, 0, 0, rubble, 10);
  part_emitter_burst(main, vent, rubble, 10);
  part_type_direction(rubble, 0, 1, 0, 0);
  EXPECT_EQ(part_particles_count(main), 0);
  steps(1);

  const PartSystemId next = part_system_create();
  EXPECT_NE(next, main);
  EXPECT_NE(next, envir);
  EXPECT_NE(part_type_create(), steam);
  EXPECT_FALSE(part_emitter_exists(next, vent));
}

// What the game does not destroy lives on into the next room; the engine's effects do not.
TEST_F(ParticlesTest, SystemsOutliveTheRoomEffectsDoNot) {
  const PartSystemId collapse = part_system_create();
  const PartTypeId dust = part_type_create();
  part_type_life(dust, 100, 100);
  part_particles_create(collapse, 0, 0, dust, 20);
  effect_create_above(ef_spark, 10, 10, 1, c_yellow);
  effect_create_below(ef_explosion, 10, 10, 2, c_red);
  EXPECT_FALSE(particles::store().effect_systems[1]->particles.empty());

  const AssetIndex next = room_add([] {
    RoomData r;
    r.name = "rm_Next";
    return r;
  }());
  room_goto(next);
  run_step();
  EXPECT_EQ(room, next);
  EXPECT_TRUE(part_system_exists(collapse));
  EXPECT_EQ(part_particles_count(collapse), 20);
  EXPECT_TRUE(particles::store().effect_systems[0]->particles.empty());
  EXPECT_TRUE(particles::store().effect_systems[1]->particles.empty());
}

// The read-back counts each side's effects and keeps the last as it was asked for; a kind that
// names no effect makes none and is not counted.
TEST_F(ParticlesTest, EffectsMadeAreCountedPerSide) {
  const int above = effects_made(true), below = effects_made(false);
  effect_create_above(ef_ring, 12, 34, 1, c_yellow);
  effect_create_above(99, 0, 0, 1, c_red);
  effect_create_below(-1, 0, 0, 1, c_red);
  effect_create_below(ef_star, 5, 6, 2, c_red);
  effect_create_below(ef_spark, 7, 8, 0, c_blue);
  EXPECT_EQ(effects_made(true), above + 1);
  EXPECT_EQ(effects_made(false), below + 2);
  const EffectMade a = last_effect(true), b = last_effect(false);
  EXPECT_EQ(a.kind, ef_ring);
  EXPECT_EQ(a.x, 12);
  EXPECT_EQ(a.y, 34);
  EXPECT_EQ(a.size, 1);
  EXPECT_EQ(a.colour, c_yellow);
  EXPECT_EQ(b.kind, ef_spark);
  EXPECT_EQ(b.x, 7);
  EXPECT_EQ(b.size, 0);
  EXPECT_EQ(b.colour, c_blue);
}

// ---- drawing ----

// A type of one shape and alpha whose particles outlive the test's frames.
PartTypeId shaped_type(int shape, double alpha) {
  const PartTypeId t = part_type_create();
  part_type_shape(t, shape);
  part_type_life(t, 100, 100);
  part_type_alpha1(t, alpha);
  return t;
}

class ParticleDrawTest : public test::DrawLogTest {
 protected:
  void SetUp() override {
    DrawLogTest::SetUp();
    random_set_seed(7);
    start_room({});
  }
};

// Systems draw among the instances by depth: the ground system at 50000 under an instance at
// depth 0 and over one at 100000; at equal depth particles draw before instances.
TEST_F(ParticleDrawTest, DrawnAmongInstancesByDepth) {
  reg<test::Marker>("obj_Marker", 0);
  const PartSystemId envir = part_system_create();
  part_system_depth(envir, 50000);
  const PartSystemId main = part_system_create();
  part_system_depth(main, 0);
  const PartTypeId t = part_type_create();
  part_type_shape(t, pt_shape_flare);
  part_type_life(t, 100, 100);
  part_particles_create(envir, 0, 0, t, 1);
  part_particles_create(main, 0, 0, t, 1);
  for (double d : {100000.0, 0.0}) {
    const InstanceId id = instance_create(d, 0, 0);
    find_instance(id)->depth = d;
  }
  std::vector<std::string> order;
  for (const LoggedDrawCall& call : world_frame()) {
    if (call.vertices.empty()) continue;
    if (call.texture < 0) {
      order.push_back("instance@" + std::to_string(static_cast<int>(call.vertices[0].x)));
    } else {
      order.push_back("particles");
    }
  }
  const std::vector<std::string> expected = {"instance@100000", "particles", "particles",
                                             "instance@0"};
  EXPECT_EQ(order, expected);

  part_system_automatic_draw(main, false);
  int textured = 0;
  for (const LoggedDrawCall& call : world_frame()) textured += call.texture >= 0;
  EXPECT_EQ(textured, 1);
}

// A frame that keeps nothing still makes each shape's texture, at the first particle of that
// shape that shows, so the textures take the ids they take where the frame is seen; a type
// changed between frames draws as it now is.
TEST_F(ParticleDrawTest, UnseenFramesMakeTheShapesInDrawOrder) {
  const PartSystemId ps = part_system_create();
  const PartTypeId hidden_smoke = shaped_type(pt_shape_smoke, 0);
  const PartTypeId flare = shaped_type(pt_shape_flare, 1);
  const PartTypeId smoke = shaped_type(pt_shape_smoke, 1);
  for (PartTypeId t : {hidden_smoke, flare, smoke, flare}) part_particles_create(ps, 10, 10, t, 1);
  const auto frame_textures = [] {
    std::vector<TextureId> drawn;
    for (const LoggedDrawCall& call : world_frame()) drawn.push_back(call.texture);
    return drawn;
  };

  gfx_set_frame_pixels(false);
  EXPECT_TRUE(world_frame().empty());
  gfx_set_frame_pixels(true);
  const TextureId made_after = surface_get_texture(surface_create(4, 4));
  const std::vector<TextureId> drawn = frame_textures();
  ASSERT_EQ(drawn.size(), 3u);
  const TextureId flare_texture = drawn[0], smoke_texture = drawn[1];
  EXPECT_EQ(smoke_texture, flare_texture + 1);
  EXPECT_LT(smoke_texture, made_after);
  EXPECT_EQ(drawn[2], flare_texture);

  part_type_alpha1(hidden_smoke, 1);
  part_type_shape(flare, pt_shape_spark);
  const std::vector<TextureId> changed = frame_textures();
  ASSERT_EQ(changed.size(), 4u);
  EXPECT_EQ(changed[0], smoke_texture);
  EXPECT_GT(changed[1], made_after);
  EXPECT_EQ(changed,
            (std::vector<TextureId>{smoke_texture, changed[1], smoke_texture, changed[1]}));
}

// Frames that keep nothing pass over particles whose shapes are all made, yet whatever changed
// since makes its shape in the next such frame, before anything made after it: a type given a
// new shape, particles of a new type made at once or streamed, a type that starts to show.
TEST_F(ParticleDrawTest, UnseenFramesMakeTheShapesOfWhatChanged) {
  struct Change {
    const char* what;
    std::function<void(PartSystemId ps, PartTypeId shown, PartTypeId hidden)> apply;
  };
  const Change changes[] = {
      {"new shape",
       [](PartSystemId, PartTypeId shown, PartTypeId) { part_type_shape(shown, pt_shape_spark); }},
      {"new type",
       [&](PartSystemId ps, PartTypeId, PartTypeId) {
         part_particles_create(ps, 10, 10, shaped_type(pt_shape_star, 1), 1);
       }},
      {"new stream",
       [&](PartSystemId ps, PartTypeId, PartTypeId) {
         const PartEmitterId em = part_emitter_create(ps);
         part_emitter_region(ps, em, 0, 20, 0, 20, ps_shape_rectangle, ps_distr_linear);
         part_emitter_stream(ps, em, shaped_type(pt_shape_ring, 1), 1);
       }},
      {"starts to show",
       [](PartSystemId, PartTypeId, PartTypeId hidden) { part_type_alpha1(hidden, 1); }},
  };
  const PartTypeId hidden = shaped_type(pt_shape_cloud, 0);
  for (const Change& c : changes) {
    SCOPED_TRACE(c.what);
    const PartSystemId ps = part_system_create();
    const PartTypeId shown = shaped_type(pt_shape_flare, 1);
    part_particles_create(ps, 10, 10, shown, 1);
    if (std::string(c.what) == "starts to show") part_particles_create(ps, 10, 10, hidden, 1);
    gfx_set_frame_pixels(false);
    world_frame();
    world_frame();
    c.apply(ps, shown, hidden);
    world_frame();
    gfx_set_frame_pixels(true);
    const TextureId made_after = surface_get_texture(surface_create(4, 4));
    const std::vector<LoggedDrawCall> seen = world_frame();
    ASSERT_FALSE(seen.empty());
    for (const LoggedDrawCall& call : seen) EXPECT_LT(call.texture, made_after);
    part_system_destroy(ps);
  }
}

// Colour and alpha follow the type over each particle's life (three values pass the middle one
// at half life); additive types draw with (src alpha, one) and leave normal blending behind.
TEST_F(ParticleDrawTest, LookOverLifeAndBlend) {
  const PartSystemId ps = part_system_create();
  const PartTypeId t = part_type_create();
  part_type_shape(t, pt_shape_spark);
  part_type_size(t, 0.5, 0.5, 0, 0);
  part_type_life(t, 11, 11);
  part_type_colour3(t, c_black, c_red, c_white);
  part_type_alpha3(t, 1, 0.5, 0);
  part_type_blend(t, true);
  part_particles_create(ps, 100, 100, t, 1);
  steps(4);  // the fifth update brings it to half its life
  const std::vector<LoggedDrawCall> log = world_frame();
  ASSERT_EQ(log.size(), 1u);
  const LoggedDrawCall& call = log[0];
  EXPECT_EQ(call.blend_src, bm_src_alpha);
  EXPECT_EQ(call.blend_dest, bm_one);
  ASSERT_EQ(call.vertices.size(), 6u);
  EXPECT_NEAR(call.vertices[0].alpha, 1 - 0.5 * (5.0 / 11) * 2, 0.01);
  const double half_red = merge_colour(c_black, c_red, 10.0 / 11);
  EXPECT_DOUBLE_EQ(call.vertices[0].colour, half_red);
  // A 64-pixel shape at size 0.5 spans 32 pixels around the particle.
  EXPECT_DOUBLE_EQ(call.vertices[0].x, 84);
  EXPECT_DOUBLE_EQ(call.vertices[1].x, 116);
  EXPECT_EQ(draw_get_blend_src(), bm_src_alpha);
  EXPECT_EQ(draw_get_blend_dest(), bm_inv_src_alpha);
}

// A particle with a colour of its own keeps it over its whole life, whatever its type's colours
// become after it was made; one without takes them as they change. A colour that is not a number
// is no colour of its own.
TEST_F(ParticleDrawTest, OwnColoursHoldOverLife) {
  struct Row {
    const char* what;
    void (*colours)(PartTypeId);  ///< the type's colours when the particle is made
    const double* given;          ///< made with part_particles_create_colour
    double drawn;                 ///< at half its life
  };
  static const double green = c_green, none = std::numeric_limits<double>::quiet_NaN();
  const double blend = merge_colour(c_black, c_white, 0.5);  // the later colours at half life
  const Row rows[] = {
      {"type's", [](PartTypeId t) { part_type_colour1(t, c_red); }, nullptr, blend},
      {"given", [](PartTypeId t) { part_type_colour1(t, c_red); }, &green, c_green},
      {"not a number", [](PartTypeId t) { part_type_colour1(t, c_red); }, &none, blend},
      {"mix", [](PartTypeId t) { part_type_colour_mix(t, c_blue, c_blue); }, nullptr, c_blue},
      {"rgb", [](PartTypeId t) { part_type_colour_rgb(t, 255, 255, 0, 0, 0, 0); }, nullptr,
       make_colour_rgb(255, 0, 0)},
      {"hsv", [](PartTypeId t) { part_type_colour_hsv(t, 85, 85, 255, 255, 255, 255); }, nullptr,
       make_colour_hsv(85, 255, 255)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    const PartSystemId ps = part_system_create();
    const PartTypeId t = part_type_create();
    part_type_shape(t, pt_shape_spark);
    part_type_life(t, 10, 10);
    row.colours(t);
    if (row.given)
      part_particles_create_colour(ps, 100, 100, t, *row.given, 1);
    else
      part_particles_create(ps, 100, 100, t, 1);
    part_type_colour2(t, c_black, c_white);
    steps(4);  // the fifth update brings it to half its life
    const std::vector<LoggedDrawCall> log = world_frame();
    ASSERT_EQ(log.size(), 1u);
    ASSERT_FALSE(log[0].vertices.empty());
    EXPECT_DOUBLE_EQ(log[0].vertices[0].colour, row.drawn);
    part_system_destroy(ps);
    part_type_destroy(t);
  }
}

// Each particle draws with its own look, in the order they were made, also once one made before
// them is gone.
TEST_F(ParticleDrawTest, EachParticleDrawsWithItsOwnLook) {
  const PartSystemId ps = part_system_create();
  const PartTypeId brief = part_type_create();
  part_type_shape(brief, pt_shape_spark);
  part_type_life(brief, 1, 1);
  const PartTypeId lasting = part_type_create();
  part_type_shape(lasting, pt_shape_spark);
  part_type_life(lasting, 10, 10);
  part_particles_create_colour(ps, 100, 100, brief, c_red, 1);
  part_particles_create_colour(ps, 100, 100, lasting, c_green, 1);
  part_particles_create_colour(ps, 100, 100, lasting, c_blue, 1);
  const std::vector<LoggedDrawCall> log = world_frame();  // its update ends the brief one
  ASSERT_EQ(log.size(), 1u);
  ASSERT_EQ(log[0].vertices.size(), 12u);
  EXPECT_DOUBLE_EQ(log[0].vertices[0].colour, c_green);
  EXPECT_DOUBLE_EQ(log[0].vertices[6].colour, c_blue);
}

}  // namespace
}  // namespace eng
