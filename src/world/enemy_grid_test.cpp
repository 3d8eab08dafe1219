// The enemy planner's two path grids as every kind of obstacle marks and frees them.
#include "world/enemy_grid.h"

#include <gtest/gtest.h>

#include "engine/motion.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "world/world_test_support.h"

namespace game::test {
namespace {

class EnemyGridTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    start_commander(100, 100);
  }
  static const obj_EnemyAIController& planner() { return *eng::first<obj_EnemyAIController>(); }
  static bool closed(eng::MpGridId grid, double col, double row) {
    return eng::mp_grid_get_cell(grid, col, row) < 0;
  }
};

/// Something that marks its cell, as the obstacles do.
struct Marker {
  double isWall = -1;
};

TEST_F(EnemyGridTest, APointClosesItsCellInBothGridsAndAWallOnlyInTheWallGrid) {
  const auto& c = planner();
  Marker m;
  scr_modify_enemy_grid(m, 40, 70, 1);
  EXPECT_EQ(m.isWall, 0);  // left out: not a wall
  EXPECT_TRUE(closed(c.blockgridWalls, 1, 2));
  EXPECT_TRUE(closed(c.blockgridDontAttackWalls, 1, 2));
  scr_modify_enemy_grid(m, 40, 70, 0);
  EXPECT_FALSE(closed(c.blockgridWalls, 1, 2));
  EXPECT_FALSE(closed(c.blockgridDontAttackWalls, 1, 2));

  scr_modify_enemy_grid(m, 40, 70, 1, 1);
  EXPECT_FALSE(closed(c.blockgridWalls, 1, 2));
  EXPECT_TRUE(closed(c.blockgridDontAttackWalls, 1, 2));
  // Freeing frees for everything on the cell: a crate gone from a wall's cell opens it.
  scr_modify_enemy_grid(m, 45, 75, 1, 0);
  scr_modify_enemy_grid(m, 45, 75, 0, 0);
  EXPECT_FALSE(closed(c.blockgridDontAttackWalls, 1, 2));

  // Left of the room nothing changes, and nothing breaks.
  scr_modify_enemy_grid(m, -10, 70, 1);
  EXPECT_FALSE(closed(c.blockgridWalls, 0, 2));
  EXPECT_FALSE(closed(c.blockgridDontAttackWalls, 0, 2));
}

TEST_F(EnemyGridTest, WithoutAPlannerMarkingChangesNothing) {
  eng::instance_destroy(eng::instance_find(eng::object_index_of<obj_EnemyAIController>(), 0));
  Marker m;
  scr_modify_enemy_grid(m, 40, 70, 1);
  EXPECT_EQ(eng::instance_number(eng::object_index_of<obj_EnemyAIController>()), 0);
}

struct ObstacleCase {
  const char* object;
  bool wall;  ///< closes its cell only in the grid of every obstacle
  bool freesOnDestroy;
};

TEST_F(EnemyGridTest, EachObstacleKindMarksItsCellAndFreesItWhenItGoes) {
  const ObstacleCase cases[] = {
      {"obj_Wall", true, true},
      {"obj_CastleWallSnowy", true, true},
      {"obj_HumanWallLarge", true, true},
      {"obj_MarbleWall", true, true},
      {"obj_PropMarbleWall", true, false},
      {"obj_DestructableTent", true, true},
      {"obj_DefensiveTent", true, true},
      {"obj_DefensiveAlliedZezeruHut", true, true},
      {"obj_RockWall", false, true},
      {"obj_Block", false, true},
      {"obj_Cliff", false, true},
      {"obj_TreeThick", false, true},
      {"obj_DeepWater", false, false},
      {"obj_LootCrate", false, true},
      {"obj_WoodSource", false, true},
      {"obj_GoldSource", false, true},
      {"obj_FoodSource", false, true},
      {"obj_PDestructableRubble", false, true},
      {"obj_AscensionPortal", false, true},
      {"obj_ObjectivePortalFragment", false, true},
      {"obj_PropHumanCityWall", false, false},
      {"obj_PropCastleWallSnowy", false, false},
      {"obj_WallEnemy", false, true},
      {"obj_ZezeruHut", false, true},
      {"obj_DemonWall", false, true},
      {"obj_DemonPortalAnchor", false, true},
  };
  const auto& c = planner();
  constexpr double kX = 1024, kY = 1024;  // a cell corner, col 32 row 32
  for (const ObstacleCase& k : cases) {
    SCOPED_TRACE(k.object);
    const eng::ObjectIndex obj = eng::objects().find(k.object);
    ASSERT_GE(obj, 0);
    const eng::InstanceId id = eng::instance_create(kX, kY, obj);
    step();  // the rock walls mark theirs on their first step
    EXPECT_TRUE(closed(c.blockgridDontAttackWalls, 32, 32));
    EXPECT_EQ(closed(c.blockgridWalls, 32, 32), !k.wall);
    eng::instance_destroy(id);
    if (k.freesOnDestroy) {
      EXPECT_FALSE(closed(c.blockgridDontAttackWalls, 32, 32));
      EXPECT_FALSE(closed(c.blockgridWalls, 32, 32));
    }
    eng::mp_grid_clear_all(c.blockgridWalls);
    eng::mp_grid_clear_all(c.blockgridDontAttackWalls);
  }
}

}  // namespace
}  // namespace game::test
