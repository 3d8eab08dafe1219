// The placement check.
#include "construction/placement_check.h"

#include "engine/collision.h"
#include "engine/input.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "engine/tiles.h"
#include "engine/value.h"
#include "render/path_tiles.h"
#include "world/deep_water.h"

namespace game {
namespace {

constexpr double kWaterLeft = 32, kWaterTop = 0;  ///< the water tile's corner in every tile set
constexpr double kReservedPad = 32;               ///< pixels kept free below with reserveSpace
constexpr double kCell = 32;

bool is_water(double x, double y) {
  const eng::TileId tile = eng::tile_layer_find(kFloorLayerDepth, x, y);
  return eng::tile_exists(tile) && eng::tile_get_left(tile) == kWaterLeft &&
         eng::tile_get_top(tile) == kWaterTop;
}

/// A barrier meeting the rectangle, or noone. A building that wants water stands on the deep water
/// the way a tower stands on its wall: the water's cells are not in its way.
eng::InstanceId barrier_in(double left, double top, double right, double bottom, bool on_water) {
  const eng::ObjectIndex barrier = eng::objects().find("obj_Barrier");
  if (!on_water) return eng::collision_rectangle(left, top, right, bottom, barrier, false, false);
  eng::InstanceId found = eng::noone;
  eng::each<obj_Barrier>([&](obj_Barrier& b) {
    if (found != eng::noone || dynamic_cast<obj_DeepWater*>(&b)) return;
    if (eng::collision_rectangle(left, top, right, bottom, b.id, false, false) != eng::noone)
      found = b.id;
  });
  return found;
}

}  // namespace

double scr_check_building_placement(PlacementFields& caller, double x, double y, double width,
                                    double height, double requireWater, double reserveSpace) {
  const bool water = is_water(x, y);
  const bool wants_water = eng::is_true(requireWater);
  if (!wants_water && water) return kSpotBlocked;
  if (wants_water && !water) return kSpotNotWater;
  const double pad = eng::is_true(reserveSpace) ? kReservedPad : 0;
  const double left = x - width / 3, top = y - height / 3;
  const double right = x + width / 3, bottom = y + height / 3 + pad;
  const auto& reg = eng::objects();
  caller.collideBarrier = barrier_in(left, top, right, bottom, wants_water);
  caller.collidePlayer =
      eng::collision_rectangle(left, top, right, bottom, reg.find("obj_Player"), false, false);
  caller.collideBuildingBlocker = eng::collision_rectangle(
      left, top, right, bottom, reg.find("obj_BuildingBlocker"), false, false);
  const bool found = caller.collideBarrier != eng::noone || caller.collidePlayer != eng::noone ||
                     caller.collideBuildingBlocker != eng::noone;
  return found ? kSpotBlocked : kSpotFree;
}

bool is_wall_tower(const std::string& mode) {
  return mode == "obj_Tower" || mode == "obj_HealingTower";
}

double scr_check_tower_placement() {
  const double mx = eng::mouse_x(), my = eng::mouse_y();
  const double cx = eng::floor(mx / kCell) * kCell + kCell / 2;
  const double cy = eng::floor(my / kCell) * kCell + kCell / 2;
  const auto& reg = eng::objects();
  const bool on_wall =
      eng::collision_point(mx, my, reg.find("obj_Wall"), false, false) != eng::noone;
  const bool taken =
      eng::collision_point(cx, cy, reg.find("obj_TowerParent"), false, false) != eng::noone;
  return on_wall && !taken ? kSpotFree : kSpotBlocked;
}

bool scr_building_is_tile(const eng::Value& name) {
  const std::string* s = name.string_ptr();
  return s && s->starts_with("tile_");
}

}  // namespace game
