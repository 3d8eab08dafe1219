// Water: deep water's floor and grid marks (its shimmer is render/animated_water_test.cpp).
#include <gtest/gtest.h>

#include "engine/rooms.h"
#include "engine/runtime.h"
#include "engine/tiles.h"
#include "render/path_tiles.h"
#include "world/deep_water.h"
#include "world/world_test_support.h"

namespace game::test {
namespace {

class WaterTest : public GameTest {
 protected:
  /// A play room with deep water at (640, 640).
  void start_water_room() {
    start_room(play_room({at("obj_Player", 200, 200), at("obj_DeepWater", 640, 640)}));
    step();
  }
};

TEST_F(WaterTest, DeepWaterPaintsItsFloorAndClosesItsCellEverywhere) {
  start_water_room();
  const eng::TileId tile = eng::tile_layer_find(kFloorLayerDepth, 650, 650);
  ASSERT_GE(tile, 0);
  EXPECT_EQ(eng::tile_get_left(tile), 32);
  EXPECT_EQ(eng::tile_get_top(tile), 0);
  const Closed cell = closed_at(640, 640);
  EXPECT_TRUE(cell.enemies_all);
  EXPECT_TRUE(cell.enemies_walls);
  EXPECT_TRUE(cell.soldiers);
  EXPECT_EQ(the<obj_DeepWater>().alarm[11], -1) << "never in a shadow chunk";
}

}  // namespace
}  // namespace game::test
