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

// Decides whether a spot can take a building or a wall tower and answers with a result code,
// leaving messages to the caller. The building check looks at the ground under one point, then
// searches a rectangle for barriers, the player and building blockers, and leaves what it hit in
// the caller's fields. The tower check takes its position from the mouse instead. Two name tests
// sort build modes into wall towers and tiles.
constexpr double kWaterLeft = 32, kWaterTop = 0;  ///< the water tile's corner in every tile set
constexpr double kReservedPad = 32;               ///< pixels kept free below with reserveSpace
constexpr double kCell = 32;

// Water is told by where the tile's picture sits in its set, not by which set it is. A point
// without a floor tile is not water.
bool is_water(double x, double y) {
  const eng::TileId tile = eng::tile_layer_find(kFloorLayerDepth, x, y);
  return eng::tile_exists(tile) && eng::tile_get_left(tile) == kWaterLeft &&
         eng::tile_get_top(tile) == kWaterTop;
}

bool is_deep_water(eng::InstanceId id) {
  // An id with no active instance is not deep water, so barrier_in hands back an empty result at
  // once.
  const eng::Instance* i = eng::find_active(id);
  const eng::ObjectIndex water = eng::object_index_of<obj_DeepWater>();
  return i && (i->object_index == water || eng::object_is_ancestor(i->object_index, water));
}

/// The first barrier meeting the rectangle. The deep water under a building that stands on water
/// is the ground it is built on, so it is passed over.
eng::InstanceId barrier_in(double left, double top, double right, double bottom, bool on_water) {
  const eng::ObjectIndex barrier = eng::objects().find("obj_Barrier");
  const eng::InstanceId first =
      eng::collision_rectangle(left, top, right, bottom, barrier, false, false);
  // One search reports a single hit, and deep water may be reported ahead of a real obstacle. Only
  // then are the barriers gone through one by one, passing over the water, until one meets the
  // rectangle.
  if (!on_water || !is_deep_water(first)) return first;
  eng::InstanceId found = eng::noone;
  eng::with(barrier, [&](eng::Instance& b) {
    if (is_deep_water(b.id) ||
        eng::collision_rectangle(left, top, right, bottom, b.id, false, false) == eng::noone)
      return true;
    found = b.id;
    return false;
  });
  return found;
}

}  // namespace

double scr_check_building_placement(PlacementFields& caller, double x, double y, double width,
                                    double height, double requireWater, double reserveSpace) {
  // Only the point (x, y) is tested, not the whole footprint. Both early returns leave the
  // caller's collide fields as they were.
  const bool water = is_water(x, y);
  const bool wants_water = eng::is_true(requireWater);
  if (!wants_water && water) return kSpotBlocked;
  if (wants_water && !water) return kSpotNotWater;
  const double pad = eng::is_true(reserveSpace) ? kReservedPad : 0;
  // A third of the size to each side covers two thirds of the building: 96 wide at x = 48 searches
  // from 16 to 80. The reserved space extends the bottom edge only.
  const double left = x - width / 3, top = y - height / 3;
  const double right = x + width / 3, bottom = y + height / 3 + pad;
  const auto& reg = eng::objects();
  // All three searches run even after a hit, so that no field keeps a result from an earlier
  // check.
  caller.collideBarrier = barrier_in(left, top, right, bottom, wants_water);
  caller.collidePlayer =
      eng::collision_rectangle(left, top, right, bottom, reg.find("obj_Player"), false, false);
  caller.collideBuildingBlocker = eng::collision_rectangle(
      left, top, right, bottom, reg.find("obj_BuildingBlocker"), false, false);
  const bool found = caller.collideBarrier != eng::noone || caller.collidePlayer != eng::noone ||
                     caller.collideBuildingBlocker != eng::noone;
  return found ? kSpotBlocked : kSpotFree;
}

// A tower missing from this list would be placed as an ordinary structure.
bool is_wall_tower(const std::string& mode) {
  return mode == "obj_Tower" || mode == "obj_HealingTower";
}

// The wall is sought at the mouse itself, the tower at the centre of its cell: (270, 210) looks
// for a tower at (272, 208), so one is found from anywhere in the cell.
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

// A value that is not a string is no tile.
bool scr_building_is_tile(const eng::Value& name) {
  const std::string* s = name.string_ptr();
  return s && s->starts_with("tile_");
}

}  // namespace game
