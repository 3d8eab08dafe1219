// Water described in blocks of three by three cells: the catalogue of block shapes, the hook a
// finished block goes to, a fixed lake of six blocks and a river walked block by block. Blocks
// are described and handed on, never laid: the room, its tiles and its instances stay as they
// are, and only the random sequence moves on, one draw a river step.
#pragma once

#include <array>
#include <functional>
#include <optional>

namespace game {

/// The nine tile numbers (0 to 17) of a block: three rows from the top, each left to right.
using WaterBlock = std::array<int, 9>;

/// The catalogue's block of (kind, shape), both truncated toward zero: kind 0 has shapes 0 to 8,
/// kind 1 shapes 0 to 3 and kind 2, the river's, shapes 0 to 5. Empty for any other pair.
std::optional<WaterBlock> water_shape(double kind, double shape);

/// Hands the block of (kind, shape) and its top-left pixel (96 bx, 96 by) to tile_get_waterset;
/// does nothing for a pair the catalogue lacks. Returns 0.
double tile_get_water_shape(double kind, double shape, double bx, double by);

/// Where a finished block goes, with its top-left pixel: it lays nothing. Returns 0.
double tile_get_waterset(const WaterBlock& tiles, double x, double y);

/// What tile_get_waterset is handed, for tests; the game sets none. An empty function ends it.
using WatersetObserver = std::function<void(const WaterBlock& tiles, double x, double y)>;
void set_waterset_observer(WatersetObserver observer);

/// When a and b, truncated, are both 0: the six blocks of a lake three blocks across and two
/// down whose top-left block is (bx, by), the top row left to right, then the bottom row.
/// Otherwise nothing. Returns 0.
double lake_create_pre(double a, double b, double bx, double by);

/// Walks a river from block (bx, by): while the block lies within two blocks of the room (bounds
/// included) and kind, truncated, is 2, one draw picks the block's shape from those that follow
/// the direction (truncated; 0 to 5, the shape of the block before), the block is handed on, and
/// the walk goes one block right or down, or stays once after direction 2. Any other kind or
/// direction makes no draw. Returns 0.
double generate_river(double kind, double direction, double bx, double by);

}  // namespace game
