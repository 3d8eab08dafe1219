// The cover of a view's Draw event: the cells given, the target they were given for, and the checks
// every quad, tile and picture cell drawn into the application surface makes against them.
#include "gfx/cover.h"

#include <algorithm>
#include <cmath>

#include "engine/debug.h"
#include "engine/rooms.h"
#include "engine/surfaces.h"
#include "gfx/gfx_module.h"

namespace eng::gfx {

namespace {

struct Cover {
  bool on = false;
  CoverCells cells;
  int view = -1;
  TextureId texture = -1;  ///< the application surface's, when given
  Matrix view_matrix{}, projection{};
  Viewport viewport;
};

Cover& cover() {
  static Cover c;
  return c;
}

std::function<void()>& source() {
  static std::function<void()> s;
  return s;
}

// How far from a room pixel's edge a pixel's centre must fall for the texel it takes not to hang
// on the rounding of the rectangle it is drawn in: far more than the rasteriser's sub-pixel steps
// (a 256th) and its interpolation's error.
constexpr double kEdgeMargin = 1.0 / 32;

// More cells than a cover holds: a rectangle reaching past this is not covered.
constexpr double kMostCells = 1 << 20;

bool same(const Viewport& a, const Viewport& b) {
  return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

}  // namespace

void set_cover_source(std::function<void()> s) {
  source() = std::move(s);
}

void cover_begin_draw() {
  cover_end();
  const Module& mod = m();
  if (!source() || !mod.caching || !mod.backend || !mod.backend->has_pixels() ||
      !mod.frame_pixels || !mod.target_stack.empty() || mod.base.surface != application_surface)
    return;
  const int v = view_current;
  if (!view_enabled || v < 0 || v >= kViewCount || !view_visible[v] || view_angle[v] != 0) return;
  source()();
}

void cover_set(CoverCells cells) {
  const Module& mod = m();
  Cover& c = cover();
  c = {};
  if (cells.columns <= 0 || cells.rows <= 0 || !(cells.cell > 0) ||
      cells.covered.size() != static_cast<std::size_t>(cells.columns) * cells.rows ||
      !mod.target_stack.empty() || mod.base.surface != application_surface)
    return;
  c.on = true;
  c.cells = std::move(cells);
  c.view = view_current;
  c.texture = mod.base.texture;
  c.view_matrix = mod.base.view;
  c.projection = mod.base.projection;
  c.viewport = mod.base.viewport;
}

void cover_end() {
  Cover& c = cover();
  c.on = false;
  c.cells.covered.clear();
}

bool cover_in_force() {
  return cover().on;
}

bool cover_applies() {
  const Cover& c = cover();
  if (!c.on) return false;
  const Module& mod = m();
  return mod.target_stack.empty() && mod.base.surface == application_surface &&
         mod.base.texture == c.texture && view_current == c.view && mod.base.view == c.view_matrix &&
         mod.base.projection == c.projection && same(mod.base.viewport, c.viewport) &&
         mod.state.world == identity();
}

bool covered(double x0, double y0, double x1, double y1) {
  const CoverCells& k = cover().cells;
  if (!(x1 > x0 && y1 > y0)) return false;
  const double a0 = x0 / k.cell, b0 = y0 / k.cell, a1 = x1 / k.cell, b1 = y1 / k.cell;
  if (!(std::abs(a0) < kMostCells && std::abs(b0) < kMostCells && std::abs(a1) < kMostCells &&
        std::abs(b1) < kMostCells))
    return false;
  // The cells the rectangle reaches into; an edge on a cell's edge does not reach past it.
  const std::int64_t c0 = static_cast<std::int64_t>(std::floor(a0)) - k.c0;
  const std::int64_t r0 = static_cast<std::int64_t>(std::floor(b0)) - k.r0;
  const std::int64_t c1 = static_cast<std::int64_t>(std::ceil(a1)) - 1 - k.c0;
  const std::int64_t r1 = static_cast<std::int64_t>(std::ceil(b1)) - 1 - k.r0;
  if (c0 < 0 || r0 < 0 || c1 >= k.columns || r1 >= k.rows) return false;
  for (std::int64_t r = r0; r <= r1; ++r) {
    const std::uint8_t* row = k.covered.data() + r * k.columns;
    for (std::int64_t col = c0; col <= c1; ++col)
      if (!row[col]) return false;
  }
  return true;
}

bool cover_cuts_exactly() {
  const Cover& c = cover();
  return c.on && view_draws_texel_for_pixel(c.view, c.viewport);
}

bool view_draws_texel_for_pixel(int v, const Viewport& viewport) {
  if (v < 0 || v >= kViewCount) return false;
  if (view_wview[v] != viewport.w || view_hview[v] != viewport.h) return false;
  // A pixel's centre lies half a pixel on from the view's corner.
  const auto clear_of_edges = [](double corner) {
    const double in = corner + 0.5 - std::floor(corner + 0.5);
    return in >= kEdgeMargin && in <= 1 - kEdgeMargin;
  };
  return clear_of_edges(view_xview[v]) && clear_of_edges(view_yview[v]);
}

bool quad_covered(const std::array<double, 8>& c) {
  if (!cover().on || !cover_applies()) return false;
  const double x0 = std::min({c[0], c[2], c[4], c[6]}), x1 = std::max({c[0], c[2], c[4], c[6]});
  const double y0 = std::min({c[1], c[3], c[5], c[7]}), y1 = std::max({c[1], c[3], c[5], c[7]});
  // Upright: corners 0 and 1 share a row, 1 and 2 a column (or, turned a quarter, the other way).
  const bool upright = (c[1] == c[3] && c[2] == c[4] && c[5] == c[7] && c[6] == c[0]) ||
                       (c[0] == c[2] && c[3] == c[5] && c[4] == c[6] && c[7] == c[1]);
  const double margin = upright ? 0 : 1;
  return covered(x0 - margin, y0 - margin, x1 + margin, y1 + margin);
}

bool draw_replaces_opaque() {
  const DrawState& st = m().state;
  const bool takes_it = st.blend_src == bm_one || st.blend_src == bm_src_alpha;
  const bool drops_what_was = st.blend_dst == bm_zero || st.blend_dst == bm_inv_src_alpha;
  return cover_applies() && (!st.blend || (takes_it && drops_what_was)) &&
         st.colour_mask == std::array<bool, 4>{true, true, true, true} &&
         (!st.alpha_test || st.alpha_ref < 255);
}

void cover_before_read(TextureId texture) {
  Cover& c = cover();
  if (!c.on || texture != c.texture || texture == -1) return;
  cover_end();
  show_debug_message(
      "drawing: the application surface was read while a cover was in force; what the cover left "
      "out may show");
}

}  // namespace eng::gfx
