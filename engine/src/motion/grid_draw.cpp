// mp_grid_draw: the debug view of a planning grid. Kept apart from the planner so that only a
// game that draws grids needs the drawing module.
#include "engine/colour.h"
#include "engine/gfx.h"
#include "engine/motion.h"
#include "motion/grid_planner.h"

namespace eng {

void mp_grid_draw(MpGridId grid) {
  const planner::Grid* g = planner::find(grid);
  if (!g) return;
  const double colour = draw_get_colour();
  draw_set_colour(c_red);
  for (int r = 0; r < g->h; ++r) {
    for (int c = 0; c < g->w; ++c) {
      if (!g->is_blocked(c, r)) continue;
      const double x = g->left + c * g->cellw, y = g->top + r * g->cellh;
      draw_rectangle(x, y, x + g->cellw - 1, y + g->cellh - 1, false);
    }
  }
  draw_set_colour(colour);
}

}  // namespace eng
