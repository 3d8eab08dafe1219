// Water: deep water's floor, darkening, grid marks and fish, and the animated shimmer laid over
// every water floor tile at room start (at half speed over deep water).
#include <gtest/gtest.h>

#include "engine/random.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "engine/tiles.h"
#include "render/path_tiles.h"
#include "world/animated_water.h"
#include "world/deep_water.h"
#include "world/world_test_support.h"

namespace game::test {
namespace {

class WaterTest : public GameTest {
 protected:
  /// A play room with deep water at (640, 640), a bare water floor tile at (704, 640) and two
  /// other tiles at (768, 640) and (832, 640), one of them from the same column as water.
  void start_water_room() {
    eng::RoomData r;
    r.name = "rm_WaterTest";
    r.width = 2048;
    r.height = 2048;
    r.instances = play_room({at("obj_Player", 200, 200), at("obj_DeepWater", 640, 640)});
    eng::TileLayer floor;
    floor.depth = kFloorLayerDepth;
    floor.tiles.push_back({"bgd_EnvironmentTiles", 32, 0, 32, 32, 704, 640});
    floor.tiles.push_back({"bgd_EnvironmentTiles", 64, 64, 32, 32, 768, 640});
    floor.tiles.push_back({"bgd_EnvironmentTiles", 32, 32, 32, 32, 832, 640});
    r.tile_layers.push_back(floor);
    eng::room_start_run(eng::room_add(std::move(r)));
    step();
  }
  static obj_WaterAnimationTile* shimmer_at(double x, double y) {
    obj_WaterAnimationTile* found = nullptr;
    eng::each<obj_WaterAnimationTile>([&](obj_WaterAnimationTile& t) {
      if (t.x == x && t.y == y) found = &t;
    });
    return found;
  }
};

TEST_F(WaterTest, EveryWaterFloorTileShimmersAndDeepWaterAtHalfSpeed) {
  for (int seed = 0; seed < 10; ++seed) {
    SCOPED_TRACE(seed);
    GameTest::TearDown();
    SetUp();
    eng::random_set_seed(seed);
    start_water_room();
    EXPECT_EQ(all_of<obj_WaterAnimationTile>().size(), 2u) << "the other tiles have none";
    const obj_WaterAnimationTile* deep = shimmer_at(640, 640);
    const obj_WaterAnimationTile* bare = shimmer_at(704, 640);
    ASSERT_TRUE(deep && bare);
    EXPECT_GE(deep->image_speed, 0.05);
    EXPECT_LT(deep->image_speed, 0.15);
    EXPECT_GE(bare->image_speed, 0.1);
    EXPECT_LT(bare->image_speed, 0.3);
    for (const obj_WaterAnimationTile* t : {deep, bare}) {
      EXPECT_EQ(t->image_alpha, 0.05);
      EXPECT_EQ(t->depth, 299999);
    }
  }
}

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

TEST_F(WaterTest, ANewGroundTileTakesAwayTheShimmerUnderIt) {
  start_water_room();
  scr_remove_water_tile(710, 650);
  EXPECT_EQ(shimmer_at(704, 640), nullptr);
  EXPECT_NE(shimmer_at(640, 640), nullptr);
  scr_remove_water_tile(900, 900);  // nothing there
  EXPECT_EQ(all_of<obj_WaterAnimationTile>().size(), 1u);
}

}  // namespace
}  // namespace game::test
