// Animated water tiles laid over the water floor at room start, and taken away under new ground.
#include "render/animated_water.h"

#include "engine/collision.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "engine/tiles.h"
#include "render/path_tiles.h"

namespace game {
namespace {

// Walks the floor layer in 32-pixel cells, lays a shimmer on each cell whose tile is cut from the
// water piece, and later removes single shimmers by position. The scan counts in the controller's
// own fields, so their last values outlive it.
constexpr double kCell = 32;
constexpr double kWaterLeft = 32, kWaterTop = 0;  // the water piece of the ground tile sets

}  // namespace

void scr_create_animated_water(obj_Controller& self) {
  const eng::ObjectIndex shimmer = eng::objects().find("obj_WaterAnimationTile");
  const eng::ObjectIndex deep = eng::objects().find("obj_DeepWater");
  for (self.i = 0; eng::real_lt(self.i, eng::room_width); self.i += kCell) {
    for (self.j = 0; eng::real_lt(self.j, eng::room_height); self.j += kCell) {
      const eng::TileId tile = eng::tile_layer_find(kFloorLayerDepth, self.i, self.j);
      // A cell without a floor tile leaves tx and ty at the previous tile's source.
      if (tile < 0) continue;
      self.tx = eng::tile_get_left(tile);
      self.ty = eng::tile_get_top(tile);
      if (!eng::real_eq(self.tx, kWaterLeft) || !eng::real_eq(self.ty, kWaterTop)) continue;
      const eng::InstanceId made = eng::instance_create(self.i, self.j, shimmer);
      if (eng::collision_point(self.i, self.j, deep, false, false) == eng::noone) continue;
      // Halves whatever speed the shimmer got at creation, so 0.2 becomes 0.1.
      if (auto* tile_shimmer = eng::as<eng::Instance>(made))
        tile_shimmer->image_speed = tile_shimmer->image_speed / 2;
    }
  }
}

void scr_remove_water_tile(double x, double y) {
  const eng::ObjectIndex shimmer = eng::objects().find("obj_WaterAnimationTile");
  if (!eng::instance_exists(shimmer)) return;
  // The nearest shimmer may be at any distance, so one must first be found covering the point.
  if (eng::collision_point(x, y, shimmer, false, false) != eng::noone)
    eng::instance_destroy(eng::instance_nearest(x, y, shimmer));
}

}  // namespace game
