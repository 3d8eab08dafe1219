// The fog of war: one dark tile per 32-pixel cell that the player's units thin around themselves,
// and the grid of cells that block their sight.
#pragma once

#include <vector>

#include "engine/ids.h"
#include "engine/tiles.h"
#include "game/game_object.h"

namespace game {

/// The fog's state, laid anew by scr_FOW_Init in every play room; the save record reads it.
struct FogOfWar {
  double FOW_Depth = -1000;  ///< the tile layer of the fog tiles
  double FOW_TSize = 32;     ///< side of a fog cell and of its tile, in pixels
  double FOW_AreaW = 0;      ///< fog columns
  double FOW_AreaH = 0;      ///< fog rows
  /// A margin in cells round every scan window; above 0.5 it also lets the fog close again behind
  /// a revealer and keeps cleared tiles. 0 in the game.
  double FOW_Light = 0;
  double FOW_Alpha = 1;  ///< the density every fog tile starts with
  /// [column][row]: the cell's fog tile, or noone once a scan deleted it.
  std::vector<std::vector<eng::TileId>> FOW;
};

inline FogOfWar fog;

/// One per play room, created by the game controller before any placed instance: it lays the fog
/// and keeps the sight blockers' grid.
class obj_FoWController : public GameObject {
 public:
  /// One cell per 32-pixel square of the room: -1 open, 1 blocks sight (a sight blocker stands
  /// there), 0 open again (it went). Only 1 blocks.
  eng::DsId fowGrid = -1;

  void create() override;
  /// Frees the grid when the room ends (and should the controller ever go before).
  void cleanup() override;
};

/// What an instance that lifts the fog keeps: its sight radius in fog cells (a whole number), the
/// cell it last scanned from, and whether the density falls off cubed.
struct FowRevealer {
  double FOW_Radius = 0;
  double FOW_Xprev = 0, FOW_Yprev = 0;
  double FOW_Quad = 0;
};

/// Lays the fog over the room: a tile of bck_FOW_Tile (from its left 4, top 4) per whole cell of
/// width x height pixels at the given depth and alpha.
void scr_FOW_Init(double depth, double tileSize, double width, double height, double light,
                  double alpha);
/// Makes `self` a revealer. Seeding the last cell with a pixel position makes the next update scan.
void scr_FOW_Init_Instance(FowRevealer& self, double radius, double xprev, double yprev,
                           double quad);
/// When (x, y) lies in another cell than the last scan's, thins every fog tile of the sight circle
/// that the revealer sees to its distance over the radius (cubed for a quad revealer), never
/// thickening one; deletes tiles a scan finds clear.
void scr_FOW_Update(FowRevealer& self, double x, double y);
/// 1 when a cell on the line from cell (x1, y1) to cell (x2, y2) blocks sight in the controller's
/// grid, the start cell left out and the end cell tested; 0 when the line is clear.
double scr_FOW_Bresenhams(double x1, double y1, double x2, double y2, double tileSize);

}  // namespace game
