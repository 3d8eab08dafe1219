// The enemy structures' test room as it is played: its turrets wear the commander down, the roots
// lay their tiles and the walls hold the road closed.
#include <gtest/gtest.h>

#include <string>

#include "enemy_command/controllers.h"
#include "enemy_command/deep_dwellers.h"
#include "engine/engine.h"
#include "engine/motion.h"
#include "engine/rooms.h"
#include "engine/tiles.h"
#include "game/game_test_support.h"
#include "game/globals.h"

namespace game::test {
namespace {

class EnemyStructuresRoomTest : public GameTest {};

TEST_F(EnemyStructuresRoomTest, TheTurretsHitTheCommanderAndTheRootsLayTheirTiles) {
  ASSERT_TRUE(start_test_room("rm_EnemyStructuresTest"));
  const double health = global.Health;
  step(90);
  EXPECT_LT(global.Health, health);
  EXPECT_EQ(eng::tile_get_ids_at_depth(100000).size(), 9u);
  EXPECT_EQ(eng::instance_number(eng::object_index_of<obj_DeepDwellerGrowth>()), 4);
  // The wall line is closed to every battalion, cell by cell.
  const auto& planner = *eng::first<obj_EnemyAIController>();
  for (double col = 18; col < 30; ++col) {
    EXPECT_LT(eng::mp_grid_get_cell(planner.blockgridWalls, col, 11), 0) << col;
    EXPECT_LT(eng::mp_grid_get_cell(planner.blockgridDontAttackWalls, col, 11), 0) << col;
  }
}

}  // namespace
}  // namespace game::test
