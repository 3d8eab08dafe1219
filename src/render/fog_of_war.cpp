// The fog of war: laying it, thinning it round the revealers, and their line of sight.
#include "render/fog_of_war.h"

#include <algorithm>
#include <cmath>

#include "engine/assets.h"
#include "engine/ds.h"
#include "engine/math.h"
#include "engine/rooms.h"
#include "engine/runtime.h"

namespace game {

namespace {

constexpr double kGridCell = 32;        ///< the sight grid's cells, fixed whatever the fog's tiles
constexpr double kTileSourceInset = 4;  ///< where the fog tile's square starts in its picture
/// More cells a side than any room has: the fog of a larger size is cut there, and a line walk
/// between points far off the map gives up after as many steps instead of running for ever.
constexpr double kMaxCells = 1 << 16;

/// The controller's sight grid, or -1 when there is none (a room without fog).
eng::DsId sight_grid() {
  const eng::DsId grid = eng::get(eng::object_index_of<obj_FoWController>(),
                                  &obj_FoWController::fowGrid, eng::DsId{-1});
  return eng::ds_exists(grid, eng::ds_type_grid) ? grid : -1;
}

bool blocks_sight(eng::DsId grid, double column, double row) {
  if (grid < 0) return false;
  const eng::Value v = eng::ds_grid_get(grid, column, row);
  return v.is_real() && eng::real_eq(v.real(), 1);
}

// Steps one cell at a time along the longer axis from (x1, y1) to (x2, y2), testing the cell
// nearest each point once it is nudged a pixel towards the end (so halfway points go that way).
bool line_blocked(eng::DsId grid, double x1, double y1, double x2, double y2, double tileSize) {
  if (eng::real_eq(x1, x2) && eng::real_eq(y1, y2)) return false;
  const double dx = x2 - x1, dy = y2 - y1;
  const bool steep = eng::real_gt(std::abs(dy) - std::abs(dx), 0);
  // The walk ends on the end point when both ends are whole cells; the count of steps stops it
  // just past the end when they are not, where the exact test would never be met.
  const double length = std::ceil(std::abs(steep ? dy : dx) - 1e-10);
  const int steps = static_cast<int>(length <= kMaxCells ? length : kMaxCells);
  double px = x1, py = y1;
  for (int s = 0; s < steps; ++s) {
    if (steep) {
      py += y1 < y2 ? 1 : -1;
      px = x1 + dx * (py - y1) / dy;
    } else {
      px += x1 < x2 ? 1 : -1;
      py = y1 + dy * (px - x1) / dx;
    }
    const double column = eng::floor((px * tileSize + tileSize / 2 + eng::sign(dx)) / tileSize);
    const double row = eng::floor((py * tileSize + tileSize / 2 + eng::sign(dy)) / tileSize);
    if (blocks_sight(grid, column, row)) return true;
    if (eng::real_eq(px, x2) && eng::real_eq(py, y2)) break;
  }
  return false;
}

}  // namespace

void scr_FOW_Init(double depth, double tileSize, double width, double height, double light,
                  double alpha) {
  fog.FOW_Depth = depth;
  fog.FOW_TSize = tileSize;
  // A tile size of nothing (or a size that is no number) lays no fog.
  auto cells = [tileSize](double pixels) {
    const double n = tileSize > 0 ? eng::floor(pixels / tileSize) : 0;
    return n > 0 ? std::min(n, kMaxCells) : 0;
  };
  fog.FOW_AreaW = cells(width);
  fog.FOW_AreaH = cells(height);
  fog.FOW_Light = light;
  fog.FOW_Alpha = alpha;
  const int columns = static_cast<int>(fog.FOW_AreaW), rows = static_cast<int>(fog.FOW_AreaH);
  const eng::AssetIndex picture = eng::assets().find(eng::AssetKind::Background, "bck_FOW_Tile");
  fog.FOW.assign(columns, std::vector<eng::TileId>(rows, eng::noone));
  for (int i = 0; i < columns; ++i) {
    for (int j = 0; j < rows; ++j) {
      const eng::TileId t = eng::tile_add(picture, kTileSourceInset, kTileSourceInset, tileSize,
                                          tileSize, i * tileSize, j * tileSize, depth);
      fog.FOW[i][j] = t;
      eng::tile_set_alpha(t, alpha);
    }
  }
  // The fog changes a few cells at a time: the frame draws it from a picture of the view, drawn
  // again only where a tile thinned or went and where the view moves on.
  eng::tile_layer_compose(depth, true);
  // Most of an unexplored map's view lies under fog at full density. Such a tile is laid over the
  // world opaque (its picture has no see-through texel, the fog is drawn with the normal blending
  // through the colour grading, which keeps alpha as drawn, and it changes only in steps, never
  // while the world draws), so what the world draws wholly under it is never seen: left out.
  eng::tile_layer_cover(depth, true);
}

void obj_FoWController::create() {
  scr_FOW_Init(-1000, 32, eng::room_width, eng::room_height, 0, 1);
  fowGrid = eng::ds_grid_create(eng::floor(eng::room_width / kGridCell),
                                eng::floor(eng::room_height / kGridCell));
  eng::ds_grid_clear(fowGrid, -1);
}

void obj_FoWController::cleanup() {
  if (eng::ds_exists(fowGrid, eng::ds_type_grid)) eng::ds_grid_destroy(fowGrid);
  fowGrid = -1;
}

void scr_FOW_Init_Instance(FowRevealer& self, double radius, double xprev, double yprev,
                           double quad) {
  self.FOW_Radius = radius;
  self.FOW_Xprev = xprev;
  self.FOW_Yprev = yprev;
  self.FOW_Quad = quad;
}

void scr_FOW_Update(FowRevealer& self, double x, double y) {
  if (!(fog.FOW_TSize > 0)) return;
  const double cx = eng::floor(x / fog.FOW_TSize), cy = eng::floor(y / fog.FOW_TSize);
  if (eng::real_eq(self.FOW_Xprev, cx) && eng::real_eq(self.FOW_Yprev, cy)) return;
  const double r = self.FOW_Radius, m = fog.FOW_Light;
  const bool light_mode = eng::real_gt(m, 0.5);
  const bool quad = eng::real_gt(self.FOW_Quad, 0.5);
  const eng::DsId grid = sight_grid();
  // The end of the window is counted from its clamped start, so at the left and top edges the
  // window shifts rather than shrinks.
  const double c1 = std::max(0.0, cx - r - m), r1 = std::max(0.0, cy - r - m);
  const double c2 = std::min(fog.FOW_AreaW, c1 + 2 * r + 2 * m);
  const double r2 = std::min(fog.FOW_AreaH, r1 + 2 * r + 2 * m);
  for (double i = c1; i < c2; i += 1) {
    for (double j = r1; j < r2; j += 1) {
      eng::TileId& t = fog.FOW[static_cast<int>(i)][static_cast<int>(j)];
      if (t == eng::noone || !eng::tile_exists(t)) continue;
      if (light_mode) eng::tile_set_alpha(t, fog.FOW_Alpha);
      if (!eng::point_in_circle(i, j, cx, cy, r)) continue;
      const double a = eng::tile_get_alpha(t);
      if (!eng::real_gt(a, 0)) {
        if (!light_mode) {
          eng::tile_delete(t);
          t = eng::noone;
        }
        continue;
      }
      // A radius of nothing sees only its own cell, which it clears.
      double d = r > 0 ? eng::point_distance(i, j, cx, cy) / r : 0;
      if (quad) d = d * d * d;
      if (!eng::real_lt(d, a)) continue;
      // A blocker's own cell shows when the line from it back to the revealer is clear.
      if (!line_blocked(grid, cx, cy, i, j, fog.FOW_TSize) ||
          (blocks_sight(grid, i, j) && !line_blocked(grid, i, j, cx, cy, fog.FOW_TSize)))
        eng::tile_set_alpha(t, d);
    }
  }
  self.FOW_Xprev = cx;
  self.FOW_Yprev = cy;
}

double scr_FOW_Bresenhams(double x1, double y1, double x2, double y2, double tileSize) {
  return line_blocked(sight_grid(), x1, y1, x2, y2, tileSize) ? 1 : 0;
}

}  // namespace game
