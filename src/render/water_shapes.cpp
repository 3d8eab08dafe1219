// Water-block shapes and the river walk.
#include "render/water_shapes.h"

#include <cstdint>
#include <iterator>
#include <utility>

#include "engine/math.h"
#include "engine/rooms.h"
#include "game/instance_helpers.h"

namespace game {

namespace {
constexpr double kBlock = 96;        // pixels; three cells
constexpr double kBlocksAround = 2;  // blocks beyond the room the river may still take
constexpr int kRiverKind = 2;

struct ShapeEntry {
  int kind, shape;
  WaterBlock tiles;
};
constexpr ShapeEntry kShapes[] = {
    {0, 0, {4, 4, 4, 4, 4, 4, 4, 4, 4}},      {0, 1, {6, 11, 4, 13, 6, 11, 13, 13, 6}},
    {0, 2, {4, 9, 8, 9, 8, 13, 8, 13, 13}},   {0, 3, {13, 13, 0, 13, 0, 17, 0, 17, 4}},
    {0, 4, {2, 13, 13, 15, 2, 13, 4, 15, 2}}, {0, 5, {15, 2, 13, 4, 15, 2, 4, 4, 15}},
    {0, 6, {13, 0, 17, 0, 17, 4, 17, 4, 4}},  {0, 7, {4, 4, 9, 4, 9, 8, 9, 8, 13}},
    {0, 8, {11, 4, 4, 6, 11, 4, 13, 6, 11}},  {1, 0, {1, 1, 1, 4, 4, 4, 4, 4, 4}},
    {1, 1, {3, 4, 4, 3, 4, 4, 3, 4, 4}},      {1, 2, {4, 4, 4, 4, 4, 4, 7, 7, 7}},
    {1, 3, {4, 4, 12, 4, 4, 12, 4, 4, 12}},   {2, 0, {3, 4, 5, 3, 4, 5, 3, 4, 5}},
    {2, 1, {1, 1, 1, 4, 4, 4, 7, 7, 7}},      {2, 2, {3, 4, 15, 6, 11, 4, 13, 6, 7}},
    {2, 3, {17, 4, 5, 4, 9, 8, 7, 8, 13}},    {2, 4, {1, 2, 13, 4, 15, 2, 11, 4, 5}},
    {2, 5, {13, 0, 1, 0, 17, 4, 3, 4, 9}},
};

/// The fixed lake's blocks: kind, shape and the block's place from its top-left block.
struct LakeBlock {
  int kind, shape, dbx, dby;
};
constexpr LakeBlock kLakeBlocks[] = {{0, 3, 0, 0}, {1, 0, 1, 0}, {0, 4, 2, 0},
                                     {0, 1, 0, 1}, {1, 2, 1, 1}, {0, 2, 2, 1}};

/// A river step by the direction it comes in with: the draw R(range) picks the shape, which is
/// also the next step's direction, and the walk moves by (dbx, dby) blocks.
struct RiverTurn {
  double range;
  int shapes[3];
  int dbx, dby;
};
constexpr RiverTurn kRiverTurns[] = {
    {2, {0, 2, 3}, 0, 1}, {1, {1, 4, 0}, 1, 0}, {1, {1, 4, 0}, 0, 0},
    {1, {1, 5, 0}, 1, 0}, {1, {0, 2, 0}, 0, 1}, {2, {0, 2, 3}, 0, 1},
};

WatersetObserver& observer() {
  static WatersetObserver o;
  return o;
}

bool river_may_take(double bx, double by) {
  return eng::real_ge(bx, -kBlocksAround) &&
         eng::real_le(bx, eng::room_width / kBlock + kBlocksAround) &&
         eng::real_ge(by, -kBlocksAround) &&
         eng::real_le(by, eng::room_height / kBlock + kBlocksAround);
}
}  // namespace

std::optional<WaterBlock> water_shape(double kind, double shape) {
  const std::int64_t k = eng::int64(kind), s = eng::int64(shape);
  for (const ShapeEntry& e : kShapes) {
    if (e.kind == k && e.shape == s) return e.tiles;
  }
  return std::nullopt;
}

double tile_get_water_shape(double kind, double shape, double bx, double by) {
  if (const std::optional<WaterBlock> tiles = water_shape(kind, shape)) {
    tile_get_waterset(*tiles, kBlock * bx, kBlock * by);
  }
  return 0;
}

double tile_get_waterset(const WaterBlock& tiles, double x, double y) {
  if (observer()) observer()(tiles, x, y);
  return 0;
}

void set_waterset_observer(WatersetObserver o) {
  observer() = std::move(o);
}

double lake_create_pre(double a, double b, double bx, double by) {
  if (eng::int64(a) != 0 || eng::int64(b) != 0) return 0;
  for (const LakeBlock& l : kLakeBlocks)
    tile_get_water_shape(l.kind, l.shape, bx + l.dbx, by + l.dby);
  return 0;
}

double generate_river(double kind, double direction, double bx, double by) {
  // Each step hands on to the next as its last act, so the walk is a loop: a long river in a
  // large room cannot run out of stack.
  while (river_may_take(bx, by) && eng::int64(kind) == kRiverKind) {
    const std::int64_t d = eng::int64(direction);
    if (d < 0 || d >= static_cast<std::int64_t>(std::size(kRiverTurns))) break;
    const RiverTurn& turn = kRiverTurns[d];
    const int shape = turn.shapes[eng::int64(rounded_random(turn.range))];
    tile_get_water_shape(kRiverKind, shape, bx, by);
    direction = shape;
    bx += turn.dbx;
    by += turn.dby;
  }
  return 0;
}

}  // namespace game
