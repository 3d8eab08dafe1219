// The enemy planner's run: leaders wander or march, the others keep formation beside them.
#include "enemy_command/battalion_planning.h"

#include <gtest/gtest.h>

#include <vector>

#include "construction/structure.h"
#include "enemies/battalion.h"
#include "enemies/enemy.h"
#include "enemy_command/controllers.h"
#include "engine/ds.h"
#include "engine/math.h"
#include "engine/motion.h"
#include "engine/object.h"
#include "engine/random.h"
#include "engine/runtime.h"
#include "world/enemy_grid.h"
#include "world/world_test_support.h"

namespace game::test {
namespace {

constexpr double kX = 1008, kY = 1008;  // the middle of cell (31, 31)

class BattalionPlanningTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    start_commander(100, 100);
  }
  static void plan() { scr_plan_battalions(*eng::first<obj_EnemyAIController>()); }
  /// A battalion of `size` enemies standing at (x, y), the first leading.
  static obj_Battalion& battalion_at(double x, double y, int size, double state = 1) {
    auto& b = *eng::as<obj_Battalion>(eng::instance_create<obj_Battalion>(x, y));
    b.state = state;
    b.startX = x;
    b.startY = y;
    for (int i = 0; i < size; ++i) {
      auto& e = *eng::as<obj_GenericEnemy>(eng::instance_create<obj_GenericEnemy>(x, y));
      e.moveSpeed = 2;
      e.battalion = b.id;
      eng::ds_list_add(b.unitList, static_cast<double>(e.id));
    }
    return b;
  }
  static obj_GenericEnemy& member(const obj_Battalion& b, int i) {
    return *eng::as<obj_GenericEnemy>(
        static_cast<eng::InstanceId>(eng::ds_list_find_value(b.unitList, i).real()));
  }
  static obj_Structure& structure_at(double x, double y) {
    return *eng::as<obj_Structure>(eng::instance_create<obj_Structure>(x, y));
  }
  /// The member's path, point for point, is the route a search of its own from where it stands
  /// finds to the goal.
  static void expect_own_route(const obj_GenericEnemy& e, eng::MpGridId grid, double gx,
                               double gy) {
    ASSERT_EQ(e.path_index, e.path);
    const eng::AssetIndex own = eng::path_add();
    ASSERT_TRUE(eng::mp_grid_path(grid, own, e.x, e.y, gx, gy, true));
    ASSERT_EQ(eng::path_get_number(e.path), eng::path_get_number(own));
    for (double n = 0; n < eng::path_get_number(own); ++n) {
      EXPECT_EQ(eng::path_get_point_x(e.path, n), eng::path_get_point_x(own, n)) << n;
      EXPECT_EQ(eng::path_get_point_y(e.path, n), eng::path_get_point_y(own, n)) << n;
    }
    eng::path_delete(own);
  }
  /// The first seed from which the planner's idle draws give the chance, then the two steps.
  static double seed_for(double chance, double a, double b) {
    for (double seed = 0;; ++seed) {
      eng::random_set_seed(seed);
      if (eng::irandom(10) == chance && eng::irandom(6) == a && eng::irandom(6) == b) return seed;
    }
  }
};

TEST_F(BattalionPlanningTest, AnEmptyBattalionIsDestroyedAtTheRun) {
  obj_Battalion& empty = battalion_at(kX, kY, 0);
  const eng::InstanceId id = empty.id;
  obj_Battalion& kept = battalion_at(kX, kY, 1);
  plan();
  EXPECT_FALSE(eng::instance_exists(id));
  EXPECT_TRUE(eng::instance_exists(kept.id));
  EXPECT_EQ(kept.usegrid, eng::first<obj_EnemyAIController>()->blockgridWalls);
  EXPECT_EQ(kept.usegridDontAttackWalls,
            eng::first<obj_EnemyAIController>()->blockgridDontAttackWalls);
}

TEST_F(BattalionPlanningTest, AnAttackingLeaderMarchesOnItsTargetAtItsSpeedAndBonus) {
  obj_Battalion& b = battalion_at(kX, kY, 1);
  b.moveSpeedBonus = 1.5;
  obj_GenericEnemy& leader = member(b, 0);
  obj_Structure& target = structure_at(kX + 320, kY);
  leader.target = target.id;
  b.dontAttackWalls = false;
  plan();
  EXPECT_EQ(leader.path_index, leader.path);
  EXPECT_EQ(leader.path_speed, 3.5);
  EXPECT_NEAR(eng::path_get_x(leader.path, 1), target.x, 1);
  EXPECT_EQ(target.targetedBy, 0);  // its target stood: no new ranking

  // While it follows its route and nothing on the way or at the goal has changed, it keeps it.
  const eng::AssetIndex first = leader.path;
  plan();
  EXPECT_EQ(leader.path, first);
  EXPECT_EQ(leader.path_index, first);
  // An obstacle placed anywhere, or a target that moves, has it planned again; the old path is
  // freed.
  eng::instance_create(64, 1600, eng::objects().find("obj_RockWall"));
  step();  // a rock wall marks its cell on its first step
  plan();
  EXPECT_NE(leader.path, first);
  EXPECT_FALSE(eng::path_exists(first));
  const eng::AssetIndex second = leader.path;
  target.y += 32;
  plan();
  EXPECT_NE(leader.path, second);
  EXPECT_NEAR(eng::path_get_y(leader.path, 1), target.y, 1);
  // So does a route it no longer follows.
  const eng::AssetIndex third = leader.path;
  leader.path_end();
  plan();
  EXPECT_NE(leader.path, third);

  // A leader whose target is gone ranks a new one first.
  target.instance_destroy();
  obj_Structure& next = structure_at(kX, kY + 100);
  next.targetPriority = 10;  // 30 against the commander's 45
  plan();
  EXPECT_EQ(leader.target, next.id);
  EXPECT_EQ(next.targetedBy, 1);
}

TEST_F(BattalionPlanningTest, ABattalionThatSparesWallsGoesRoundThemOrThroughWhenShutIn) {
  obj_Battalion& b = battalion_at(kX, kY, 1);
  b.dontAttackWalls = true;
  obj_GenericEnemy& leader = member(b, 0);
  obj_Structure& target = structure_at(kX + 640, kY);
  leader.target = target.id;
  const eng::ObjectIndex wall = eng::objects().find("obj_Wall");
  for (int j = -3; j <= 3; ++j) eng::instance_create(kX + 320 - 16, kY - 16 + 32 * j, wall);
  plan();
  EXPECT_EQ(leader.path_index, leader.pathDontAttackWalls);  // round the short wall
  EXPECT_GT(eng::path_get_length(leader.pathDontAttackWalls), 640);

  // Shut in by a ring of walls: no way round, so through them.
  for (int i = -1; i <= 1; ++i)
    for (int j = -1; j <= 1; ++j)
      if (i != 0 || j != 0)
        eng::instance_create(target.x - 16 + 32 * i, target.y - 16 + 32 * j, wall);
  plan();
  EXPECT_EQ(leader.path_index, leader.path);
  EXPECT_NEAR(eng::path_get_length(leader.path), 640, 1);

  // A battalion that breaks walls goes straight on the grid where walls are open.
  b.dontAttackWalls = false;
  const eng::AssetIndex spare = leader.pathDontAttackWalls;
  plan();
  EXPECT_EQ(leader.path_index, leader.path);
  EXPECT_EQ(leader.pathDontAttackWalls, spare);
}

TEST_F(BattalionPlanningTest, FollowersAimBesideAPointJustAheadOfTheLeader) {
  obj_Battalion& b = battalion_at(kX, kY, 4);
  obj_GenericEnemy& leader = member(b, 0);
  leader.direction = 0;  // walking right
  obj_Structure& target = structure_at(kX + 640, kY);
  leader.target = target.id;
  b.dontAttackWalls = false;
  plan();
  EXPECT_EQ(b.dir, 0);
  const double length = eng::path_get_length(leader.path);
  ASSERT_GT(length, 0);
  const double reach = 72 * eng::sqrt(0.5);
  for (int i = 1; i <= 3; ++i) {
    SCOPED_TRACE(i);
    obj_GenericEnemy& f = member(b, i);
    EXPECT_EQ(f.leaderPath, leader.path);
    EXPECT_NEAR(f.pathPos, 2 / length, 1e-9);
    const double ax = eng::path_get_x(leader.path, f.pathPos);
    const double ay = eng::path_get_y(leader.path, f.pathPos);
    EXPECT_EQ(f.dirMod, i % 2 == 1 ? -45 : 45);
    EXPECT_NEAR(f.pathX, ax + reach, 1e-3);
    EXPECT_NEAR(f.pathY, ay + (i % 2 == 1 ? reach : -reach), 1e-3);  // odd ones right and down
    EXPECT_EQ(f.path_index, f.path);
    EXPECT_NEAR(eng::path_get_x(f.path, 1), f.pathX, 1);
  }

  // A formation point on a block falls back to 16 pixels ahead of the anchor.
  obj_GenericEnemy& odd = member(b, 1);
  eng::instance_create(eng::floor(odd.pathX / 32) * 32, eng::floor(odd.pathY / 32) * 32,
                       eng::objects().find("obj_Block"));
  plan();
  EXPECT_NEAR(odd.pathX, eng::path_get_x(leader.path, odd.pathPos) + 16, 1e-3);
  EXPECT_NEAR(odd.pathY, eng::path_get_y(leader.path, odd.pathPos), 1e-3);

  // A follower that cannot shoot is not sent anywhere new.
  obj_GenericEnemy& idle = member(b, 2);
  idle.canShoot = 0;
  const eng::AssetIndex kept = idle.path;
  plan();
  EXPECT_EQ(idle.path, kept);

  // A dead leader leaves the list: the next member leads and the others form on its path.
  obj_GenericEnemy& third = member(b, 3);
  const eng::InstanceId next = member(b, 1).id;
  leader.instance_destroy();
  plan();
  ASSERT_EQ(member(b, 0).id, next);
  EXPECT_EQ(third.leaderPath, member(b, 0).path);
  EXPECT_TRUE(eng::instance_exists(b.id));
}

TEST_F(BattalionPlanningTest, MembersSharingCellsEachGetTheRouteFromWhereTheyStand) {
  // Two battalions in one cell, spread over its pixels, march round a line of closed cells on one
  // target: their leaders search alike and so do the followers aiming at one formation point.
  const eng::MpGridId grid = eng::first<obj_EnemyAIController>()->blockgridWalls;
  obj_Structure& target = structure_at(kX + 640, kY);
  for (int j = -4; j <= 4; ++j) enemy_grid_mark(kX + 320, kY + 32 * j, 1, 0);
  std::vector<obj_Battalion*> battalions;
  for (int k = 0; k < 2; ++k) {
    obj_Battalion& b = battalion_at(kX, kY, 5);
    b.dontAttackWalls = false;
    for (int i = 0; i < 5; ++i) {
      obj_GenericEnemy& e = member(b, i);
      e.x = kX - 12 + 5 * i + k;
      e.y = kY - 10 + 4 * i - k;
      e.direction = 0;
      e.target = target.id;
    }
    battalions.push_back(&b);
  }
  const auto expect_own_routes = [&] {
    for (const obj_Battalion* b : battalions) {
      expect_own_route(member(*b, 0), grid, target.x, target.y);
      for (int i = 1; i < 5; ++i) {
        SCOPED_TRACE(i);
        const obj_GenericEnemy& f = member(*b, i);
        expect_own_route(f, grid, f.pathX, f.pathY);
      }
    }
  };
  plan();
  expect_own_routes();

  // The line closed at both ends between two runs: the next run goes round the longer way.
  const double before = eng::path_get_length(member(*battalions[0], 0).path);
  enemy_grid_mark(kX + 320, kY - 32 * 5, 1, 0);
  enemy_grid_mark(kX + 320, kY + 32 * 5, 1, 0);
  plan();
  EXPECT_GT(eng::path_get_length(member(*battalions[0], 0).path), before);
  expect_own_routes();
}

TEST_F(BattalionPlanningTest, APostedLeaderAttacksOnlyWithinItsRadius) {
  obj_Battalion& b = battalion_at(kX, kY, 2);
  b.dontAttackWalls = false;
  obj_GenericEnemy& leader = member(b, 0);
  leader.isStationary = 1;
  leader.stationaryRadius = 300;
  leader.stationaryX = kX - 96;
  leader.stationaryY = kY;
  obj_Structure& far = structure_at(kX + 400, kY);
  leader.target = far.id;
  plan();
  EXPECT_NEAR(eng::path_get_x(leader.path, 1), leader.stationaryX, 1);  // back to its post

  obj_Structure& near = structure_at(kX + 200, kY);
  leader.target = near.id;
  plan();
  EXPECT_NEAR(eng::path_get_x(leader.path, 1), near.x, 1);

  // Its target is near, but it has strayed too far from its post: back first.
  leader.stationaryX = kX - 400;
  plan();
  EXPECT_NEAR(eng::path_get_x(leader.path, 1), leader.stationaryX, 1);
  leader.stationaryX = kX - 96;

  // Posted where it stands, it holds the whole battalion.
  leader.stationaryRadius = 0;
  const eng::AssetIndex lead = leader.path, follow = member(b, 1).path;
  plan();
  EXPECT_EQ(leader.path, lead);
  EXPECT_EQ(member(b, 1).path, follow);
}

TEST_F(BattalionPlanningTest, AnIdleLeaderWandersToFreePointsAndBackFromBlockedOnes) {
  obj_Battalion& b = battalion_at(kX, kY, 1, 0);
  obj_GenericEnemy& leader = member(b, 0);
  b.startX = kX - 320;  // far behind it
  b.startY = kY;

  eng::random_set_seed(seed_for(0, 5, 3));  // two cells right
  plan();
  EXPECT_EQ(b.xx, kX + 64);
  EXPECT_EQ(b.yy, kY);
  EXPECT_NEAR(eng::path_get_x(leader.path, 1), kX + 64, 1);

  eng::instance_create(kX + 64 - 16, kY - 16, eng::objects().find("obj_Block"));
  eng::random_set_seed(seed_for(0, 5, 3));
  plan();
  EXPECT_EQ(b.xx, b.startX);  // blocked: back to the start
  EXPECT_EQ(b.yy, b.startY);

  eng::random_set_seed(seed_for(3, 0, 0));  // no wander this run: the goal stays
  plan();
  EXPECT_EQ(b.xx, b.startX);
}

TEST_F(BattalionPlanningTest, AboutOneRunInElevenAWanderOneInSixForAScoutWithLongerSteps) {
  obj_Battalion& b = battalion_at(kX, kY, 1, 0);
  b.startX = 0;
  b.startY = 0;
  eng::random_set_seed(5);
  for (bool scout : {false, true}) {
    SCOPED_TRACE(scout);
    b.isScout = scout;
    int wanders = 0;
    double widest = 0;
    for (int run = 0; run < 3300; ++run) {
      b.xx = b.yy = -1;
      plan();
      obj_GenericEnemy& leader = member(b, 0);
      if (b.xx == -1) continue;
      ++wanders;
      if (b.xx != b.startX) widest = eng::max(widest, eng::abs(b.xx - leader.x));
      leader.path_end();
      leader.x = kX;
      leader.y = kY;
    }
    EXPECT_NEAR(wanders, scout ? 550 : 300, 35);
    EXPECT_EQ(widest, scout ? 160 : 96);
  }
}

}  // namespace
}  // namespace game::test
