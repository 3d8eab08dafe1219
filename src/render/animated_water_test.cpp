// Animated water: a shimmer over every water floor tile at room start (half speed over deep
// water), and none left under ground built over water.
#include "render/animated_water.h"

#include <gtest/gtest.h>

#include "engine/random.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "engine/tiles.h"
#include "game/game_test_support.h"
#include "render/path_tiles.h"
#include "world/deep_water.h"

namespace game::test {
namespace {

class AnimatedWaterTest : public GameTest {
 protected:
  /// A play room of `width` x `height` whose floor layer holds `tiles`, with `rest` placed after
  /// the game controller.
  static void start_floor_room(std::vector<eng::TilePlacement> tiles,
                               std::vector<eng::PlacedInstance> rest = {}, double width = 2048,
                               double height = 2048) {
    eng::RoomData r;
    r.name = "rm_WaterTest";
    r.width = width;
    r.height = height;
    r.instances = play_room(std::move(rest));
    eng::TileLayer floor;
    floor.depth = kFloorLayerDepth;
    floor.tiles = std::move(tiles);
    r.tile_layers.push_back(floor);
    eng::room_start_run(eng::room_add(std::move(r)));
    step();
  }
  /// Deep water at (640, 640), a bare water tile at (704, 640), the water piece of another
  /// background at (736, 640), and two other pieces at (768, 640) and (832, 640), one of them from
  /// the water's column.
  static void start_water_room() {
    start_floor_room({{"bgd_EnvironmentTiles", 32, 0, 32, 32, 704, 640},
                      {"bgd_Asphalt", 32, 0, 32, 32, 736, 640},
                      {"bgd_EnvironmentTiles", 64, 64, 32, 32, 768, 640},
                      {"bgd_EnvironmentTiles", 32, 32, 32, 32, 832, 640}},
                     {at("obj_DeepWater", 640, 640)});
  }
  static obj_WaterAnimationTile* shimmer_at(double x, double y) {
    obj_WaterAnimationTile* found = nullptr;
    eng::each<obj_WaterAnimationTile>([&](obj_WaterAnimationTile& t) {
      if (t.x == x && t.y == y) found = &t;
    });
    return found;
  }
};

TEST_F(AnimatedWaterTest, ARoomWithoutWaterHasNoShimmerAndTheScanEndsPastTheRoom) {
  start_floor_room({{"bgd_EnvironmentTiles", 64, 0, 32, 32, 64, 96}}, {}, 1000, 600);
  EXPECT_TRUE(all_of<obj_WaterAnimationTile>().empty());
  const obj_Controller& c = the<obj_Controller>();
  EXPECT_EQ(c.i, 1024) << "the first multiple of 32 past the room's width";
  EXPECT_EQ(c.j, 608);
  EXPECT_EQ(c.tx, 64) << "the last floor tile's source";
  EXPECT_EQ(c.ty, 0);
}

TEST_F(AnimatedWaterTest, EveryWaterPieceShimmersAndDeepWaterAtHalfSpeed) {
  for (int seed = 0; seed < 10; ++seed) {
    SCOPED_TRACE(seed);
    fresh();
    eng::random_set_seed(seed);
    start_water_room();
    EXPECT_EQ(all_of<obj_WaterAnimationTile>().size(), 3u) << "the other pieces have none";
    const obj_WaterAnimationTile* deep = shimmer_at(640, 640);
    const obj_WaterAnimationTile* bare = shimmer_at(704, 640);
    const obj_WaterAnimationTile* other_set = shimmer_at(736, 640);
    ASSERT_TRUE(deep && bare && other_set);
    EXPECT_GE(deep->image_speed, 0.05);
    EXPECT_LT(deep->image_speed, 0.15);
    for (const obj_WaterAnimationTile* t : {bare, other_set}) {
      EXPECT_GE(t->image_speed, 0.1);
      EXPECT_LT(t->image_speed, 0.3);
    }
    for (const obj_WaterAnimationTile* t : {deep, bare, other_set}) {
      EXPECT_EQ(t->image_alpha, 0.05);
      EXPECT_EQ(t->depth, 299999);
    }
    EXPECT_EQ(the<obj_Controller>().tx, 32) << "the last floor tile, at (832, 640)";
    EXPECT_EQ(the<obj_Controller>().ty, 32);
  }
}

TEST_F(AnimatedWaterTest, NewGroundTakesAwayOnlyTheShimmerUnderIt) {
  start_water_room();
  scr_remove_water_tile(900, 900);  // nothing there
  EXPECT_EQ(all_of<obj_WaterAnimationTile>().size(), 3u);
  scr_remove_water_tile(710, 650);
  EXPECT_EQ(shimmer_at(704, 640), nullptr);
  EXPECT_NE(shimmer_at(640, 640), nullptr);
  EXPECT_NE(shimmer_at(736, 640), nullptr);
  EXPECT_EQ(all_of<obj_WaterAnimationTile>().size(), 2u);
}

TEST_F(AnimatedWaterTest, RemovingWithoutAnyShimmerDoesNothing) {
  start_floor_room({});
  scr_remove_water_tile(10, 10);
  EXPECT_TRUE(all_of<obj_WaterAnimationTile>().empty());
}

}  // namespace
}  // namespace game::test
