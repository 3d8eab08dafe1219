// Path-planning grids: free or blocked cells over a rectangle of the room, and the A* search over
// them.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/motion.h"

namespace eng::planner {

struct Grid {
  double left = 0, top = 0, cellw = 1, cellh = 1;
  int w = 0, h = 0;
  std::vector<std::uint8_t> blocked;  ///< row by row, 1 for blocked

  bool inside(int cx, int cy) const { return cx >= 0 && cy >= 0 && cx < w && cy < h; }
  bool is_blocked(int cx, int cy) const { return blocked[static_cast<std::size_t>(cy) * w + cx]; }
  void set(int cx, int cy, bool b) {
    if (inside(cx, cy)) blocked[static_cast<std::size_t>(cy) * w + cx] = b;
  }
  /// The column / row holding a room coordinate (outside the grid when out of range).
  int column(double x) const;
  int row(double y) const;
};

/// The grid with this id, or nullptr.
Grid* find(MpGridId id);

/// Cells of the shortest route from (sx, sy) to (gx, gy), both ends included, into `out`; false
/// when there is none. Both cells must lie inside the grid. Reuses its buffers between calls.
bool search(const Grid& g, int sx, int sy, int gx, int gy, bool diagonal,
            std::vector<std::int32_t>& out);

}  // namespace eng::planner
