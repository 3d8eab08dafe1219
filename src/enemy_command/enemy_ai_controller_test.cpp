// The enemy planner's grids and its count of the colony's density round the portal spots.
#include <gtest/gtest.h>

#include "construction/structure.h"
#include "enemy_command/controllers.h"
#include "enemy_command/deep_dwellers.h"
#include "enemy_command/portals.h"
#include "engine/ds.h"
#include "engine/motion.h"
#include "engine/runtime.h"
#include "world/world_test_support.h"

namespace game::test {
namespace {

class EnemyAIControllerTest : public GameTest {
 protected:
  void start(double width, double height) {
    start_room(play_room({at("obj_Player", 100, 100)}), width, height);
    step();
  }
  static obj_EnemyAIController& planner() { return *eng::first<obj_EnemyAIController>(); }
  static void structure_at(double x, double y) {
    eng::as<obj_Structure>(eng::instance_create<obj_Structure>(x, y))->sprite_index = -1;
  }
  static obj_PortalNode& node_at(double x, double y) {
    return *eng::as<obj_PortalNode>(eng::instance_create<obj_PortalNode>(x, y));
  }
};

TEST_F(EnemyAIControllerTest, GridsHaveASpareColumnAndRowAndTheDensityOnlyWholeBlocks) {
  start(3200, 2400);
  const auto& c = planner();
  for (eng::MpGridId g : {c.blockgridWalls, c.blockgridDontAttackWalls}) {
    EXPECT_EQ(eng::mp_grid_get_cell(g, 100, 75), 0);  // 101 x 76 cells, all free
    EXPECT_EQ(eng::mp_grid_get_cell(g, 101, 75), -1);
    EXPECT_EQ(eng::mp_grid_get_cell(g, 100, 76), -1);
  }
  EXPECT_NE(c.blockgridWalls, c.blockgridDontAttackWalls);
  EXPECT_EQ(eng::ds_grid_width(c.densityGrid), 6);
  EXPECT_EQ(eng::ds_grid_height(c.densityGrid), 4);
  EXPECT_EQ(c.densityBlockSize, 512);
  EXPECT_EQ(c.showDensityGrid, 0);
}

TEST_F(EnemyAIControllerTest, APortalSpotAddsTheStructuresOfTheBlocksRoundItsNearestCorner) {
  start(4000, 2048);       // 7 x 4 density blocks: the strip past 3584 has none
  structure_at(600, 600);  // two in block (1, 1)
  structure_at(700, 700);
  structure_at(2600, 600);                         // block (5, 1)
  structure_at(3700, 600);                         // past the last whole block: not counted
  obj_PortalNode& half_down = node_at(1280, 512);  // 2.5 -> 2: blocks 1 to 3
  obj_PortalNode& half_up = node_at(1792, 512);    // 3.5 -> 4: blocks 3 to 5
  obj_PortalNode& edge = node_at(3500, 512);       // 6.8 -> 7: only block 6 is in the grid
  obj_PortalNode& outside = node_at(3900, 512);    // 7.6 -> 8: none of its blocks is
  outside.portalPriority = 9;
  auto& c = planner();
  scr_calculate_density(c);
  EXPECT_EQ(eng::ds_grid_get(c.densityGrid, 1, 1).real(), 2);
  EXPECT_EQ(eng::ds_grid_get(c.densityGrid, 5, 1).real(), 1);
  EXPECT_EQ(eng::ds_grid_get_sum(c.densityGrid, 0, 0, 6, 3), 3);
  EXPECT_EQ(half_down.portalPriority, 2);
  EXPECT_EQ(half_up.portalPriority, 1);
  EXPECT_EQ(edge.portalPriority, 0);
  EXPECT_EQ(outside.portalPriority, 0);

  // A count starts from nothing each time.
  scr_calculate_density(c);
  EXPECT_EQ(eng::ds_grid_get(c.densityGrid, 1, 1).real(), 2);
  EXPECT_EQ(half_down.portalPriority, 2);
}

TEST_F(EnemyAIControllerTest, TheDensityIsRecountedEveryTenSecondsOnly) {
  start(2048, 2048);  // the first count ran in the first step
  const auto& c = planner();
  EXPECT_EQ(c.alarm[1], 300);
  EXPECT_EQ(c.alarm[0], 29);  // the first planning one second after the start
  obj_PortalNode& node = node_at(512, 512);
  structure_at(600, 600);
  step(299);
  EXPECT_EQ(node.portalPriority, 0);  // a new building waits for the next count
  step();
  EXPECT_EQ(node.portalPriority, 1);
  EXPECT_EQ(c.alarm[1], 300);
}

}  // namespace
}  // namespace game::test
