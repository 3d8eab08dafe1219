// Ground-tile placement.
#include "construction/tile_placement.h"

#include "construction/build_commands.h"
#include "construction/build_mode.h"
#include "construction/building_costs.h"
#include "engine/assets.h"
#include "engine/collision.h"
#include "engine/input.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "engine/tiles.h"
#include "game/controller.h"
#include "game/sound.h"
#include "game/stock.h"
#include "hud/text_emitter.h"
#include "render/animated_water.h"
#include "render/path_tiles.h"
#include "world/deep_water.h"
#include "world/fish.h"

namespace game {
namespace {

// Lays one ground tile for each accepted click and answers which picture a tile kind uses. Names
// go through the build command table in one shared lookup, so laying and the two picture queries
// agree on a kind. Laying tests stock and barrier first, then clears the cell, adds the new tile
// and takes the price; a refusal leaves both cell and stock as they were.
constexpr double kCell = 32;
constexpr double kFishProbe = 4;  ///< pixels into the cell where a fish is looked for

/// A kind not in the table lays nothing, like grass.
constexpr GroundTile kNoTile = {};

// Returns a reference to the table's entry or to kNoTile itself, not a copy, because
// tile_kind_part recognises an unknown name by comparing addresses.
const GroundTile& tile_kind(const std::string& name) {
  const BuildCommand* c = find_build_command_placing(name);
  return c && c->mode == BuildMode::Tile ? c->tile : kNoTile;
}

/// The top-left corner of the cell under v along one axis; exactly on a boundary, the cell of even
/// index.
double tile_corner(double v) {
  // Halves round to the even number: 32 gives 0.5 and so corner 0, while 64 gives 1.5 and so
  // corner 64. Inside a cell it acts as a floor: 70 gives 1.69, corner 64.
  return kCell * eng::round((v - kCell / 2) / kCell);
}

// Removes at most one tile per call, and nothing when the layer is empty there.
void delete_tile_at(double depth, double x, double y) {
  const eng::TileId t = eng::tile_layer_find(depth, x, y);
  if (eng::tile_exists(t)) eng::tile_delete(t);
}

}  // namespace

eng::AssetIndex tile_kind_background(const std::string& name) {
  if (!tile_kind(name).biome) return eng::asset_get_index("bgd_EnvironmentTiles");
  const obj_Controller* c = eng::first<obj_Controller>();
  return c ? c->tileset : eng::asset_get_index("bgd_EnvironmentTiles");
}

// The outputs are written even when the result is false, so callers must test the result.
bool tile_kind_part(const std::string& name, double& left, double& top) {
  const GroundTile& k = tile_kind(name);
  left = k.left;
  top = k.top;
  return &k != &kNoTile;
}

void scr_build_tile_from_json(const std::string& name) {
  const double gold = building_cost(name, "gold").real();
  const double wood = building_cost(name, "wood").real();
  if (!stock_covers("gold", gold) || !stock_covers("wood", wood)) {
    scr_cant_build(kNotEnoughResources);
    return;
  }
  if (eng::collision_point(eng::mouse_x(), eng::mouse_y(), eng::objects().find("obj_Barrier"),
                           false, false) != eng::noone) {
    scr_cant_build(kInvalidLocation);
    return;
  }
  const double x0 = tile_corner(eng::mouse_x()), y0 = tile_corner(eng::mouse_y());
  const GroundTile& kind = tile_kind(name);

  scr_remove_water_tile(x0, y0);
  const eng::ObjectIndex fish = eng::object_index_of<obj_Fish>();
  if (eng::collision_point(x0 + kFishProbe, y0 + kFishProbe, fish, false, false) != eng::noone)
    eng::instance_destroy(eng::instance_nearest(x0, y0, fish));
  // The old tiles must go before the new one is added, since the search by depth and position
  // could otherwise find and delete the tile just bought.
  delete_tile_at(kFloorLayerDepth, x0, y0);
  delete_tile_at(kFloorLayerDepth, x0, y0);  // a cell may hold two stacked floor tiles
  delete_tile_at(kPathLayerDepth, x0, y0);

  // A part at 0, 0 means there is nothing to lay, so no real tile kind can use that corner of its
  // background. The clearing above and the charge below still happen.
  if (kind.left != 0 || kind.top != 0)
    eng::tile_add(tile_kind_background(name), kind.left, kind.top, kCell, kCell, x0, y0,
                  kind.depth);
  if (name == "tile_Water") eng::instance_create<obj_WaterAnimationTile>(x0, y0);
  stock_take("gold", gold);
  stock_take("wood", wood);
  scr_cost_emitter(x0, y0, gold, wood, 0);
  scr_play_sound(sound_asset("sfx_BuildingPlaced"), false);
}

}  // namespace game
