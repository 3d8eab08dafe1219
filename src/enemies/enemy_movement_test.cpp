// An enemy's walk: its speed by ground and battalion, what stops it, its re-planning and the
// probe of whether its target can be reached at all.
#include "enemies/enemy_movement.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "construction/structure.h"
#include "enemies/battalion.h"
#include "enemies/enemy.h"
#include "engine/assets.h"
#include "engine/collision.h"
#include "engine/motion.h"
#include "engine/random.h"
#include "engine/runtime.h"
#include "engine/tiles.h"
#include "render/path_tiles.h"
#include "world/world_test_support.h"

namespace game::test {
namespace {

constexpr double kX = 1200, kY = 1200;

class EnemyMovementTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    start_commander(100, 100);
  }
  static obj_GenericEnemy& enemy_at(double x, double y) {
    auto& e = *eng::as<obj_GenericEnemy>(eng::instance_create<obj_GenericEnemy>(x, y));
    e.startSpeed = 2;
    e.speedModifer = 1;
    e.immobilized = 0;
    return e;
  }
  /// The factor the next draw of the movement step gives, with the generator left as before it.
  static double next_factor(double seed) {
    eng::random_set_seed(seed);
    const double f = eng::random_range(0.75, 1.25);
    eng::random_set_seed(seed);
    return f;
  }
};

struct GroundCase {
  const char* what;
  double layer;      ///< tile layer depth, 0 for none
  double left, top;  ///< the tile's corner in the environment tiles
  double modifier;   ///< the unit's speedModifer
  double bonus;      ///< its battalion's moveSpeedBonus, -1 for no battalion
  double factor;     ///< the ground's
};

TEST_F(EnemyMovementTest, SpeedByGroundAndBattalionBonusWithinOneToThreeTimesTheBase) {
  const GroundCase cases[] = {
      {"bare ground", 0, 0, 0, 1, -1, 1},
      {"a dirt road", kPathLayerDepth, 32, 64, 1, -1, 1.6},
      {"a stone road", kPathLayerDepth, 0, 64, 1, -1, 1.8},
      {"water", kFloorLayerDepth, 32, 0, 1, -1, 0.65},
      {"stone floor", kFloorLayerDepth, 64, 64, 1, -1, 1.25},
      {"bonus added after the ground", kPathLayerDepth, 32, 64, 1, 1.5, 1.6},
      {"a battalion without a bonus", 0, 0, 0, 1, 0, 1},
      {"never faster than three times the base", kPathLayerDepth, 0, 64, 2, 3, 1.8},
      {"never slower than 1", kFloorLayerDepth, 32, 0, 0.3, -1, 0.65},
  };
  const eng::AssetIndex set = eng::asset_get_index("bgd_EnvironmentTiles");
  double seed = 11;
  for (const GroundCase& c : cases) {
    SCOPED_TRACE(c.what);
    obj_GenericEnemy& e = enemy_at(kX + 8, kY + 8);
    e.speedModifer = c.modifier;
    const eng::TileId tile =
        c.layer > 0 ? eng::tile_add(set, c.left, c.top, 32, 32, kX, kY, c.layer) : -1;
    eng::InstanceId bat = eng::noone;
    if (c.bonus >= 0) {
      bat = eng::instance_create<obj_Battalion>(kX, kY);
      eng::as<obj_Battalion>(bat)->moveSpeedBonus = c.bonus;
      e.battalion = bat;
    }
    const double expected = eng::clamp(
        e.startSpeed * next_factor(seed) * c.modifier * c.factor + (c.bonus > 0 ? c.bonus : 0), 1,
        3 * e.startSpeed);
    ensoldier_move(e);
    EXPECT_NEAR(e.moveSpeed, expected, 1e-9);
    EXPECT_EQ(e.path_speed, e.moveSpeed);
    if (tile >= 0) eng::tile_delete(tile);
    if (bat != eng::noone) eng::instance_destroy(bat);
    e.instance_destroy();
    seed += 1;
  }
}

TEST_F(EnemyMovementTest, AStructureOrTheCommanderAtHandARootOrAFixedPostStopIt) {
  obj_GenericEnemy& e = enemy_at(kX, kY);
  ensoldier_move(e);
  EXPECT_GE(e.moveSpeed, 1);

  auto& wall = *eng::as<obj_Structure>(eng::instance_create<obj_Structure>(kX + 5, kY));
  wall.sprite_index = eng::asset_get_index("spr_Wall");
  ensoldier_move(e);
  EXPECT_EQ(e.moveSpeed, 0);
  EXPECT_EQ(e.path_speed, 0);
  wall.instance_destroy();
  ensoldier_move(e);
  EXPECT_GE(e.moveSpeed, 1);  // it walks on once the wall is gone

  me().x = kX + 6;
  me().y = kY;
  ensoldier_move(e);
  EXPECT_EQ(e.moveSpeed, 0);
  me().x = 100;
  me().y = 100;

  e.immobilized = 0.9;  // cut to 0: not rooted
  ensoldier_move(e);
  EXPECT_GE(e.moveSpeed, 1);
  e.immobilized = 1;
  ensoldier_move(e);
  EXPECT_EQ(e.moveSpeed, 0);
  e.immobilized = 0;

  e.isStationary = 1;
  e.stationaryRadius = 0;
  ensoldier_move(e);
  EXPECT_EQ(e.moveSpeed, 0);
  e.stationaryRadius = 200;
  ensoldier_move(e);
  EXPECT_GE(e.moveSpeed, 1);
}

TEST_F(EnemyMovementTest, EachUnitOfACrowdIsStoppedByWhatIsNearItWhateverMovedBefore) {
  auto& wall = *eng::as<obj_Structure>(eng::instance_create<obj_Structure>(kX, kY));
  wall.sprite_index = eng::asset_get_index("spr_Wall");
  // Its right and bottom edges on the last pixel before a whole number of 64 pixels (a whole
  // number of cells of the contact test too), so the units just past them stand in the next
  // cells.
  const auto align = [&](double shift_x) {
    wall.x += 64 * std::ceil((wall.bbox_right() + 1) / 64) - 1 - wall.bbox_right() + shift_x;
    wall.y += 64 * std::ceil((wall.bbox_bottom() + 1) / 64) - 1 - wall.bbox_bottom();
  };
  align(0);
  const auto stopped_here = [](const obj_GenericEnemy& e) {
    return eng::collision_circle(e.x, e.y, 8, eng::object_index_of<obj_Structure>(), true, false) !=
               eng::noone ||
           eng::collision_circle(e.x, e.y, 8, eng::object_index_of<obj_Player>(), true, false) !=
               eng::noone;
  };
  // Units round the wall's box, within and beyond reach of its edges and corners; the
  // commander stands by the last.
  struct Spot {
    double dx, dy;  ///< from the box's right and bottom edge (negative: from the left or top)
  };
  const Spot spots[] = {{1, 0},  {8, 0},  {9, 0},  {12, 0}, {40, 0}, {70, 0}, {0, 8},   {0, 9},
                        {0, 70}, {-8, 0}, {-9, 0}, {0, -8}, {0, -9}, {6, 6},  {-6, -6}, {200, 200}};
  const auto place = [&](obj_GenericEnemy& e, const Spot& s) {
    e.x = s.dx > 0 ? wall.bbox_right() + s.dx : s.dx < 0 ? wall.bbox_left() + s.dx : wall.x;
    e.y = s.dy > 0 ? wall.bbox_bottom() + s.dy : s.dy < 0 ? wall.bbox_top() + s.dy : wall.y;
  };
  std::vector<obj_GenericEnemy*> crowd;
  for (const Spot& s : spots) place(*crowd.emplace_back(&enemy_at(0, 0)), s);
  me().x = crowd.back()->x + 5;
  me().y = crowd.back()->y;
  // The units walk in creation order, from `from` on.
  const auto walk = [&](const char* when, std::size_t from) {
    int stopped = 0;
    for (std::size_t i = from; i < crowd.size(); ++i) {
      const bool expected = stopped_here(*crowd[i]);
      ensoldier_move(*crowd[i]);
      EXPECT_EQ(crowd[i]->moveSpeed == 0, expected) << when << ", unit " << i;
      stopped += expected;
    }
    EXPECT_GT(stopped, 0) << when;
    EXPECT_LT(stopped, static_cast<int>(crowd.size() - from)) << when;
  };
  walk("the first step", 0);

  // Only the first unit walks in the next step; in the step after, the wall stands elsewhere and
  // the others, made after it, walk round it where it stands now.
  step();
  ensoldier_move(*crowd.front());
  step();
  align(128);
  for (std::size_t i = 0; i < crowd.size(); ++i) place(*crowd[i], spots[i]);
  walk("after the wall moved", 1);

  // Within one step, a unit that walks out of creation order sees a wall that came meanwhile.
  step();
  obj_GenericEnemy& first = *crowd.front();
  ensoldier_move(*crowd.back());
  auto& late = *eng::as<obj_Structure>(eng::instance_create<obj_Structure>(first.x + 4, first.y));
  late.sprite_index = eng::asset_get_index("spr_Wall");
  ensoldier_move(first);
  EXPECT_EQ(first.moveSpeed, 0);

  // A room too large for the finest cells takes coarser ones, which stop the same units.
  const double width = eng::room_width, height = eng::room_height;
  for (const double side : {20000.0, 40000.0}) {
    eng::room_width = eng::room_height = side;
    step();
    for (std::size_t i = 0; i < crowd.size(); ++i) place(*crowd[i], spots[i]);
    walk(side < 30000 ? "in a room of 20,000 pixels" : "in a room of 40,000 pixels", 0);
  }
  eng::room_width = width;
  eng::room_height = height;
}

TEST_F(EnemyMovementTest, TheWalkingAnimationStopsWhileItStandsStill) {
  obj_GenericEnemy& e = enemy_at(kX, kY);
  e.walkingSprite = e.sprite_index;
  e.animationImageSpeed = 0.4;
  e.lastX = e.x - 1;  // it has just moved
  ensoldier_move(e);
  EXPECT_EQ(e.image_speed, 0.4);
  ensoldier_move(e);
  EXPECT_EQ(e.image_speed, 0);
  e.x += 3;
  ensoldier_move(e);
  EXPECT_EQ(e.image_speed, 0.4);
  // Stopped while it shows another sprite, it keeps that sprite's speed.
  e.sprite_index = eng::asset_get_index("spr_Wall");
  e.image_speed = 0.7;
  e.immobilized = 1;
  ensoldier_move(e);
  EXPECT_EQ(e.image_speed, 0.7);
  e.immobilized = 0;
  ensoldier_move(e);
  EXPECT_EQ(e.image_speed, 0.4);
}

TEST_F(EnemyMovementTest, TheNearerTheCommanderTheSoonerItPlansAgain) {
  me().sprite_index = -1;
  me().mask_index = -1;
  struct DelayCase {
    double distance;
    double steps;
  };
  for (const DelayCase& c : {DelayCase{1700, 90}, DelayCase{1600, 30}, DelayCase{900, 30},
                             DelayCase{800, 15}, DelayCase{100, 15}}) {
    SCOPED_TRACE(c.distance);
    obj_GenericEnemy& e = enemy_at(me().x + c.distance, me().y);
    e.sprite_index = -1;
    enemy_change_path(e);
    EXPECT_EQ(e.alarm[2], c.steps);
    e.instance_destroy();
  }
}

/// A ring of `object` round the cell (col, row), one cell thick.
void ring(const char* object, double col, double row) {
  const eng::ObjectIndex obj = eng::objects().find(object);
  for (int i = -1; i <= 1; ++i)
    for (int j = -1; j <= 1; ++j)
      if (i != 0 || j != 0) eng::instance_create((col + i) * 32, (row + j) * 32, obj);
}

TEST_F(EnemyMovementTest, OwnPathGoesRoundThePlayersWallsUnlessItConsidersThemPassable) {
  ring("obj_Wall", 40, 40);
  auto& target =
      *eng::as<obj_Structure>(eng::instance_create<obj_Structure>(40 * 32 + 16, 40 * 32 + 16));
  for (double considerWalls : {1.0, 0.0}) {
    SCOPED_TRACE(considerWalls);
    obj_GenericEnemy& e = enemy_at(30 * 32 + 16, 40 * 32 + 16);
    e.blockGrid = eng::mp_grid_create(0, 0, 65, 65, 32, 32);
    e.considerWalls = considerWalls;
    e.target = target.id;
    e.moveSpeed = 2;
    e.path = eng::path_add();
    const eng::AssetIndex before = e.path;
    scr_enemy_find_path(e);
    if (considerWalls > 0) {
      EXPECT_NE(e.path, before);
      EXPECT_FALSE(eng::path_exists(before));
      EXPECT_EQ(e.path_index, e.path);
      EXPECT_EQ(e.path_speed, 2);
    } else {
      EXPECT_EQ(e.path, before);  // no route: it keeps what it had
    }
    eng::mp_grid_destroy(e.blockGrid);
    e.instance_destroy();
  }
}

TEST_F(EnemyMovementTest, OnlyTheSceneryDecidesWhetherTheTargetCanBeReached) {
  obj_GenericEnemy& e = enemy_at(10 * 32 + 16, 20 * 32 + 16);
  auto& in_rock =
      *eng::as<obj_Structure>(eng::instance_create<obj_Structure>(30 * 32 + 16, 20 * 32 + 16));
  ring("obj_RockWall", 30, 20);
  auto& in_walls =
      *eng::as<obj_Structure>(eng::instance_create<obj_Structure>(50 * 32 + 16, 20 * 32 + 16));
  ring("obj_Wall", 50, 20);
  auto& open =
      *eng::as<obj_Structure>(eng::instance_create<obj_Structure>(40 * 32 + 16, 50 * 32 + 16));
  auto& on_crate =
      *eng::as<obj_Structure>(eng::instance_create<obj_Structure>(40 * 32 + 8, 40 * 32 + 8));
  eng::instance_create(40 * 32, 40 * 32, eng::objects().find("obj_LootCrate"));
  struct ReachCase {
    const char* what;
    eng::InstanceId target;
    bool reachable;
  };
  const ReachCase cases[] = {
      {"open ground", open.id, true},
      {"inside a ring of rock", in_rock.id, false},
      {"inside a ring of the player's walls", in_walls.id, true},
      {"on a crate's cell", on_crate.id, false},
      {"gone", eng::noone, false},
      {"the commander", eng::object_index_of<obj_Player>(), true},
  };
  for (const ReachCase& c : cases) {
    SCOPED_TRACE(c.what);
    e.target = c.target;
    EXPECT_EQ(scr_check_for_path_to_player(e), c.reachable);
  }
}

TEST_F(EnemyMovementTest, TheProbeFollowsTheSceneryAsItChanges) {
  obj_GenericEnemy& e = enemy_at(10 * 32 + 16, 20 * 32 + 16);
  auto& inside =
      *eng::as<obj_Structure>(eng::instance_create<obj_Structure>(30 * 32 + 16, 20 * 32 + 16));
  e.target = inside.id;
  EXPECT_TRUE(scr_check_for_path_to_player(e));
  ring("obj_RockWall", 30, 20);
  EXPECT_FALSE(scr_check_for_path_to_player(e)) << "a ring made after the last probe";
  const eng::InstanceId gate =
      eng::instance_nearest(31 * 32, 20 * 32, eng::objects().find("obj_RockWall"));
  auto& rock = *eng::as<eng::Instance>(gate);
  rock.x += 2 * 32;
  EXPECT_TRUE(scr_check_for_path_to_player(e)) << "a rock of the ring moved away";
  rock.x -= 2 * 32;
  EXPECT_FALSE(scr_check_for_path_to_player(e)) << "and back";
  // Its box changes without a move: a sprite of one cell, then turned over its top-left origin
  // into the ring's corner cell, which leaves the gap open.
  rock.sprite_index = eng::asset_get_index("spr_Block");
  EXPECT_FALSE(scr_check_for_path_to_player(e)) << "a sprite that fills the same cell";
  rock.image_angle = 180;
  EXPECT_TRUE(scr_check_for_path_to_player(e)) << "a rock of the ring turned out of its cell";
  rock.image_angle = 0;
  EXPECT_FALSE(scr_check_for_path_to_player(e)) << "and back";
  rock.instance_destroy();
  EXPECT_TRUE(scr_check_for_path_to_player(e)) << "a rock of the ring gone";
  const eng::InstanceId crate =
      eng::instance_create(31 * 32, 20 * 32, eng::objects().find("obj_LootCrate"));
  EXPECT_FALSE(scr_check_for_path_to_player(e)) << "a crate in the gap";
  eng::instance_destroy(crate);
  EXPECT_TRUE(scr_check_for_path_to_player(e));
  const double old_width = eng::room_width;
  eng::room_width += 64 * 32;
  inside.x = old_width + 64;
  EXPECT_TRUE(scr_check_for_path_to_player(e)) << "a target past the old edge of a widened room";
  inside.x = eng::room_width + 64;
  EXPECT_FALSE(scr_check_for_path_to_player(e)) << "a target off the grid";
  eng::instance_create(40 * 32, 40 * 32, eng::objects().find("obj_LootCrate"));
  inside.x = 40 * 32 + 8;
  inside.y = 40 * 32 + 8;
  e.x = 29 * 32 + 16;
  e.y = 19 * 32 + 16;
  EXPECT_FALSE(scr_check_for_path_to_player(e)) << "from a rock to a crate";
}

}  // namespace
}  // namespace game::test
