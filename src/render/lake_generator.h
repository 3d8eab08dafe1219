// Lakes laid as water tiles with a dirt rim on the floor layer, and the scatter of lakes, trees
// and fish over a whole room.
#pragma once

namespace game {

/// The extent of the last lake a caller laid, in cells: columns 0 to pondWidth, rows 0 to
/// pondHeight. Carried by whatever instance lays lakes; generate_lake writes it and leaves it.
struct PondFields {
  double pondWidth = 0;
  double pondHeight = 0;
};

/// Works the room in squares of 2112 pixels from (0, 0): each gets 2 to 6 lakes with their first
/// cell on its 96-pixel block grid and an obj_TreeParent on one point in 10 to 30 of its 64-pixel
/// grid, by the square's kind drawn first; then an obj_Fish goes on one cell in ten of the whole
/// room's 32-pixel grid, water or not. Nothing avoids anything, and a square near the room's far
/// edge fills past it. Returns 0.
double terraform(PondFields& self);

/// Lays a lake whose cell (0, 0) is at pixel (x, y), cell (j, i) 32 j, 32 i pixels from it, in
/// water and rim tiles of bgd_EnvironmentTiles on the floor layer, whatever the room's biome:
/// draws pondWidth and pondHeight (10 to 45 each), lays one run of water in row 0, grows it row
/// by row from the row above, fills one-cell gaps, then lays the rim above row 0 and, reading
/// the layer as it changes, on every empty cell right of or below a tile up to column
/// pondWidth + 1 and row pondHeight. Water of the first two passes and the top rim go on top of
/// whatever the cell holds. Returns 0.
double generate_lake(PondFields& self, double x, double y);

/// The growth pass of generate_lake for the cell at pixel (x, y), from the three cells above it
/// (UL, U, UR), each rule with its own coin: U without UR, or UL without U, lays water on heads;
/// all three lay it always; U and UR without UL toss two coins, each laying a tile. Coins are
/// tossed only for a rule whose pattern holds. Returns the number of water tiles laid (0 to 2).
int grow_lake_cell(double x, double y);

/// 1 when the floor layer holds any tile at the neighbour of (x, y) that direction names
/// (truncated toward zero): 0 up-left, 1 up, 2 up-right, 3 left, 4 the cell itself, 5 right,
/// each 32 pixels away; 0 for any other direction.
double check_upper_tiles(double x, double y, double direction);

}  // namespace game
