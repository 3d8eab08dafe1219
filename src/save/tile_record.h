// A ground tile as one number, its tile code: which 32-pixel square of its background it shows,
// counted row by row from the top-left square 0. A square cut off the 32-pixel grid across gives
// a code with a fraction, which decoding keeps; one cut off the grid down does not come back.
#pragma once

#include "engine/ids.h"
#include "engine/tiles.h"

namespace game::save {

/// The tile code of a tile: left / 32 + (top / 32) x (its background's width / 32). -1 (no tile)
/// for an id that names no tile.
double scr_tile_encode(eng::TileId tile);
/// Lays a 32 x 32 tile showing square `code` of `background` with its corner at (x, y) on the
/// layer of `depth`; its id, or -1 with a debug line for a background of no width or a code that
/// is no finite number.
eng::TileId scr_add_tile_decode(eng::AssetIndex background, double x, double y, double depth,
                                double code);

}  // namespace game::save
