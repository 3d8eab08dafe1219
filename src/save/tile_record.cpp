// The tile-layer record: the two ground layers cell by cell, each cell's tile kept as its
// background and its tile code, in four grid texts of section "tiles".
#include "save/tile_record.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "enemy_command/deep_dwellers.h"
#include "engine/assets.h"
#include "engine/debug.h"
#include "engine/math.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "game/layer_depths.h"
#include "save/fixed_records.h"
#include "save/grid_text.h"

namespace game::save {
namespace {

constexpr double kCell = 32;  // side of a ground tile and of a grid cell, in pixels
constexpr double kNoTile = -1;
constexpr double kMaxCells = 1 << 16;  // more cells a side than any room has
constexpr std::string_view kSection = "tiles";

/// A ground layer as the file names it: its "floor" is what lies on the ground (roads, paths, the
/// tiles the build mode lays), its "dirt" the ground itself.
struct GroundLayer {
  std::string_view code_key;
  std::string_view background_key;
  double depth;
};
constexpr std::array<GroundLayer, 2> kLayers = {{
    {"floor", "floorBgd", kPathLayerDepth},
    {"dirt", "dirtBgd", kFloorLayerDepth},
}};
const GroundLayer& kFloor = kLayers[0];
const GroundLayer& kDirt = kLayers[1];

/// Cells across a side of the room. A part cell at the right or bottom edge counts as a cell, so
/// the ground under it is kept too.
int cells(double pixels) {
  return pixels > 0 ? static_cast<int>(std::min(std::ceil(pixels / kCell), kMaxCells)) : 0;
}

/// A background as a cell holds it: -1 for a value that is no whole index.
eng::AssetIndex background_of(double v) {
  return v >= 0 && v <= std::numeric_limits<eng::AssetIndex>::max() && std::floor(v) == v
             ? static_cast<eng::AssetIndex>(v)
             : -1;
}

struct Square {
  double left, top;
};
/// Where square `code` of `background` is cut.
std::optional<Square> square_of(eng::AssetIndex background, double code) {
  const double columns = eng::background_get_width(background) / kCell;
  if (!(columns > 0) || !std::isfinite(code)) return std::nullopt;
  return Square{std::fmod(code, columns) * kCell, std::floor(code / columns) * kCell};
}

/// A layer's two grids: the cells' codes and their backgrounds.
struct LayerGrids {
  LayerGrids(const GroundLayer& l, int w, int h)
      : layer(l), codes(w, h, kNoTile), backgrounds(w, h, 0) {}
  /// Both grids from the file; false when either is missing or refused.
  bool read(const eng::IniFile& f) {
    const bool has_codes = codes.read(f, kSection, layer.code_key);
    return backgrounds.read(f, kSection, layer.background_key) && has_codes;
  }
  const GroundLayer& layer;
  ScratchGrid codes;
  ScratchGrid backgrounds;
};

void write(eng::IniFile& f) {
  const int w = cells(eng::room_width), h = cells(eng::room_height);
  LayerGrids grids[] = {{kFloor, w, h}, {kDirt, w, h}};
  for (int j = 0; j < h; ++j) {
    for (int i = 0; i < w; ++i) {
      for (LayerGrids& g : grids) {
        const eng::TileId t = eng::tile_layer_find(g.layer.depth, i * kCell, j * kCell);
        if (t < 0) continue;
        g.codes.set(i, j, scr_tile_encode(t));
        g.backgrounds.set(i, j, eng::tile_get_background(t));
      }
    }
  }
  const LayerGrids& floor = grids[0];
  const LayerGrids& dirt = grids[1];
  f.section_delete(kSection);
  dirt.codes.write(f, kSection, kDirt.code_key);
  floor.codes.write(f, kSection, kFloor.code_key);
  dirt.backgrounds.write(f, kSection, kDirt.background_key);
  floor.backgrounds.write(f, kSection, kFloor.background_key);
}

/// The ground tile a deep dwellers' spreading noted at its spot went with the old ground: it
/// notes the tile laid there now.
void refind_spreading_tile(GrowthSpreading& s) {
  if (s.tile >= 0) s.tile = eng::tile_layer_find(kFloorLayerDepth, s.spawnX, s.spawnY);
}

void read(const eng::IniFile& f) {
  const int w = cells(eng::room_width), h = cells(eng::room_height);
  // One tile per layer and cell goes: where two cover a corner, the other stays.
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i)
      for (const GroundLayer& layer : kLayers)
        if (const eng::TileId t = eng::tile_layer_find(layer.depth, i * kCell, j * kCell); t >= 0)
          eng::tile_delete(t);
  LayerGrids grids[] = {{kFloor, w, h}, {kDirt, w, h}};
  // A layer whose codes or backgrounds are missing gets no tiles, rather than the first square
  // of background 0 on every cell.
  const bool lay[] = {grids[0].read(f), grids[1].read(f)};
  for (int j = 0; j < h; ++j) {
    for (int i = 0; i < w; ++i) {
      for (int l = 0; l < 2; ++l) {
        if (!lay[l]) continue;
        const double code = grids[l].codes.real(i, j, kNoTile);
        if (eng::real_eq(code, kNoTile)) continue;
        scr_add_tile_decode(background_of(grids[l].backgrounds.real(i, j, 0)), i * kCell,
                            j * kCell, grids[l].layer.depth, code);
      }
    }
  }
  eng::each<obj_DeepDwellerTree>(refind_spreading_tile);
  eng::each<obj_DeepDwellerGrowth>(refind_spreading_tile);
}

/// Notes the first cell of a layer whose tile the reader could not lay as saved: a code below 0
/// that is not -1, a background that names none, or a square below its background's picture.
void check_cells(const LayerGrids& grids, int w, int h, Problems& p) {
  for (int j = 0; j < h; ++j) {
    for (int i = 0; i < w; ++i) {
      const double code = grids.codes.real(i, j, kNoTile);
      if (eng::real_eq(code, kNoTile)) continue;
      const double background = grids.backgrounds.real(i, j, -1);
      const eng::AssetIndex bg = background_of(background);
      const std::optional<Square> square =
          eng::background_exists(bg) ? square_of(bg, code) : std::nullopt;
      if (code >= 0 && square && square->top < eng::background_get_height(bg)) continue;
      p.add("[tiles] " + std::string(grids.layer.code_key) + " cell (" + std::to_string(i) + ", " +
            std::to_string(j) + "): no tile " + eng::string(code) + " of background " +
            eng::string(background));
      return;
    }
  }
}

void check(const eng::IniFile& f, Problems& p) {
  const RoomSize room = saved_room_size(f);
  const int w = cells(room.width), h = cells(room.height);
  for (const GroundLayer& layer : kLayers) {
    LayerGrids grids(layer, w, h);
    const bool codes = check_grid_text(f, kSection, layer.code_key, w, h, grids.codes, p);
    const bool backgrounds =
        check_grid_text(f, kSection, layer.background_key, w, h, grids.backgrounds, p);
    if (codes && backgrounds) check_cells(grids, w, h, p);
  }
}

std::vector<SectionKeys> keys() {
  return {{std::string(kSection),
           {std::string(kDirt.code_key), std::string(kFloor.code_key),
            std::string(kDirt.background_key), std::string(kFloor.background_key)}}};
}

}  // namespace

double scr_tile_encode(eng::TileId tile) {
  if (!eng::tile_exists(tile)) return kNoTile;
  const double columns = eng::background_get_width(eng::tile_get_background(tile)) / kCell;
  return eng::tile_get_left(tile) / kCell + (eng::tile_get_top(tile) / kCell) * columns;
}

eng::TileId scr_add_tile_decode(eng::AssetIndex background, double x, double y, double depth,
                                double code) {
  const std::optional<Square> square = square_of(background, code);
  if (!square) {
    eng::show_debug_message("scr_add_tile_decode: no square " + eng::string(code) +
                            " in background " + std::to_string(background));
    return -1;
  }
  return eng::tile_add(background, square->left, square->top, kCell, kCell, x, y, depth);
}

FixedRecord tile_record() { return {write, read, check, keys}; }

}  // namespace game::save
