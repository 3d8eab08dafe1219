// Animated water tiles laid over the water floor at room start, and taken away under new ground.
#include "world/animated_water.h"

#include "engine/collision.h"
#include "engine/math.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "engine/tiles.h"
#include "render/path_tiles.h"
#include "world/deep_water.h"

namespace game {
namespace {

constexpr double kCell = 32;
constexpr double kWaterLeft = 32, kWaterTop = 0;  // the deep-water corner of the tile sets

}  // namespace

void scr_create_animated_water() {
  const eng::ObjectIndex deep = eng::object_index_of<obj_DeepWater>();
  for (double x = 0; eng::real_lt(x, eng::room_width); x += kCell) {
    for (double y = 0; eng::real_lt(y, eng::room_height); y += kCell) {
      const eng::TileId tile = eng::tile_layer_find(kFloorLayerDepth, x, y);
      if (tile < 0 || !eng::real_eq(eng::tile_get_left(tile), kWaterLeft) ||
          !eng::real_eq(eng::tile_get_top(tile), kWaterTop))
        continue;
      auto* shimmer = eng::as<obj_WaterAnimationTile>(eng::instance_create<obj_WaterAnimationTile>(x, y));
      if (shimmer && eng::collision_point(x, y, deep, false, false) != eng::noone)
        shimmer->image_speed = shimmer->image_speed / 2;
    }
  }
}

void scr_remove_water_tile(double x, double y) {
  const eng::ObjectIndex tiles = eng::object_index_of<obj_WaterAnimationTile>();
  if (eng::collision_point(x, y, tiles, false, false) != eng::noone)
    eng::instance_destroy(eng::instance_nearest(x, y, tiles));
}

}  // namespace game
