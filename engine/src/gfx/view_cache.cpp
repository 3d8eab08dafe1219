// View caches: a ring of cells round the view in a private texture, drawn into only where a cell
// is new to it or changed, and drawn from every frame.
#include "engine/view_cache.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/colour.h"
#include "engine/rooms.h"
#include "engine/surfaces.h"
#include "gfx/cover.h"
#include "gfx/gfx_module.h"

namespace eng {

using gfx::m;

namespace {

// Where a cell lies in a ring of `n` cells.
int ring(std::int64_t v, int n) {
  const std::int64_t r = v % n;
  return static_cast<int>(r < 0 ? r + n : r);
}

// More cells than a picture of any view holds: a rectangle past this is walked slot by slot.
constexpr double kMostCells = 1 << 20;

std::int64_t cell_floor(double v, double cell) {
  return static_cast<std::int64_t>(std::floor(std::clamp(v / cell, -kMostCells, kMostCells)));
}

void mix(std::uint64_t& h, const void* data, std::size_t n) {
  const auto* p = static_cast<const unsigned char*>(data);
  for (std::size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
}

// What refresh() draws through: the current shader with its settings and its other stages.
std::uint64_t shader_key() {
  const gfx::DrawState& st = m().state;
  std::uint64_t h = 14695981039346656037ull;
  mix(h, &st.shader, sizeof st.shader);
  if (const gfx::ShaderEntry* sh = gfx::current_shader()) {
    for (const gfx::UniformSlot& u : sh->uniforms) {
      mix(h, &u.set, sizeof u.set);
      if (!u.values.empty()) mix(h, u.values.data(), u.values.size() * sizeof(float));
    }
  }
  for (int s = 1; s < gfx::kStageCount; ++s) {
    mix(h, &st.stage_texture[s], sizeof st.stage_texture[s]);
    const bool flags[2] = {st.repeat[s], st.linear[s]};
    mix(h, flags, sizeof flags);
  }
  return h;
}

struct Rect {
  std::int64_t c0, c1, r0, r1;
};

// The cells of columns c0..c1 and rows r0..r1 that `in` picks, as rectangles: runs along each row,
// cut where the ring of `columns` wraps, then runs of equal extent in the rows below joined into
// one (cut where the ring of `rows` wraps).
template <class In>
std::vector<Rect> rectangles(std::int64_t c0, std::int64_t c1, std::int64_t r0, std::int64_t r1,
                             int columns, int rows, In in) {
  std::vector<Rect> rects;
  std::vector<Rect> open;  // the rectangles the row above ended with
  std::vector<Rect> row, next;
  for (std::int64_t r = r0; r <= r1; ++r) {
    row.clear();
    for (std::int64_t c = c0; c <= c1;) {
      if (!in(c, r)) {
        ++c;
        continue;
      }
      const std::int64_t start = c++;
      while (c <= c1 && in(c, r) && ring(c, columns) != 0) ++c;
      row.push_back({start, c - 1, r, r});
    }
    next.clear();
    for (Rect& run : row) {
      auto above = std::find_if(open.begin(), open.end(), [&](const Rect& o) {
        return o.c0 == run.c0 && o.c1 == run.c1 && ring(r, rows) != 0;
      });
      if (above != open.end()) {
        above->r1 = r;
        next.push_back(*above);
        above->c0 = 1, above->c1 = 0;  // taken
      } else {
        next.push_back(run);
      }
    }
    for (const Rect& o : open)
      if (o.c0 <= o.c1) rects.push_back(o);
    std::swap(open, next);
  }
  rects.insert(rects.end(), open.begin(), open.end());
  return rects;
}

}  // namespace

ViewCache::ViewCache(double cell, int margin) : m_cell(cell > 0 ? cell : 32), m_margin(margin) {}

ViewCache::~ViewCache() {
  release();
}

void ViewCache::release() {
  if (m_texture != -1 && !m_life.expired()) gfx::texture_release(m_texture);
  m_texture = -1;
  m_slots.clear();
  m_columns = m_rows = 0;
}

ViewCache::Slot& ViewCache::slot_of(std::int64_t column, std::int64_t row) {
  return m_slots[static_cast<std::size_t>(ring(row, m_rows)) * m_columns + ring(column, m_columns)];
}

bool ViewCache::fit(double left, double top, double width, double height) {
  gfx::Module& mod = m();
  if (!(width > 0 && height > 0) || !std::isfinite(left) || !std::isfinite(top)) return false;
  const int columns = static_cast<int>(std::ceil(width / m_cell)) + 1 + 2 * m_margin;
  const int rows = static_cast<int>(std::ceil(height / m_cell)) + 1 + 2 * m_margin;
  const bool gone = m_texture == -1 || m_life.expired() || !gfx::texture_at(m_texture);
  if (gone || columns != m_columns || rows != m_rows) {
    release();
    m_texture = gfx::texture_add_private(static_cast<int>(columns * m_cell),
                                         static_cast<int>(rows * m_cell));
    if (m_texture == -1) return false;
    m_life = mod.life;
    m_columns = columns;
    m_rows = rows;
    m_slots.assign(static_cast<std::size_t>(columns) * rows, Slot{});
  }
  m_v0 = cell_floor(left, m_cell);
  m_w0 = cell_floor(top, m_cell);
  // The cell just past the view's far edge shows nothing of it.
  m_v1 = static_cast<std::int64_t>(std::ceil((left + width) / m_cell)) - 1;
  m_w1 = static_cast<std::int64_t>(std::ceil((top + height) / m_cell)) - 1;
  m_c0 = m_v0 - m_margin;
  m_r0 = m_w0 - m_margin;
  m_c1 = m_v1 + m_margin;
  m_r1 = m_w1 + m_margin;
  return true;
}

bool ViewCache::begin() {
  gfx::Module& mod = m();
  if (!mod.caching || !mod.backend || !mod.backend->has_pixels() || !mod.frame_pixels) return false;
  if (!mod.target_stack.empty() || mod.base.surface != application_surface) return false;
  const int v = view_current;
  if (!view_enabled || v < 0 || v >= kViewCount || !view_visible[v] || view_angle[v] != 0)
    return false;
  if (mod.state.world != gfx::identity() || mod.state.linear[0]) return false;
  if (!fit(view_xview[v], view_yview[v], view_wview[v], view_hview[v])) return false;
  const std::uint64_t key = shader_key();
  if (key != m_shader_key) {
    invalidate_all();
    m_shader_key = key;
  }
  return true;
}

void ViewCache::invalidate(double x0, double y0, double x1, double y1) {
  if (m_slots.empty() || !(x1 > x0 && y1 > y0)) return;
  const std::int64_t c0 = cell_floor(x0, m_cell), r0 = cell_floor(y0, m_cell);
  const std::int64_t c1 =
      static_cast<std::int64_t>(std::ceil(std::clamp(x1 / m_cell, -kMostCells, kMostCells))) - 1;
  const std::int64_t r1 =
      static_cast<std::int64_t>(std::ceil(std::clamp(y1 / m_cell, -kMostCells, kMostCells))) - 1;
  if (static_cast<double>(c1 - c0 + 1) * static_cast<double>(r1 - r0 + 1) >
      static_cast<double>(m_slots.size())) {
    for (Slot& s : m_slots)
      if (s.column >= c0 && s.column <= c1 && s.row >= r0 && s.row <= r1) s.valid = false;
    return;
  }
  for (std::int64_t r = r0; r <= r1; ++r) {
    for (std::int64_t c = c0; c <= c1; ++c) {
      Slot& s = slot_of(c, r);
      if (s.column == c && s.row == r) s.valid = false;
    }
  }
}

void ViewCache::invalidate_all() {
  for (Slot& s : m_slots) s.valid = false;
}

void ViewCache::refresh(const std::function<void(const Area&)>& paint) {
  if (m_slots.empty()) return;
  auto stale = [&](std::int64_t c, std::int64_t r) {
    const Slot& s = slot_of(c, r);
    return !(s.valid && s.column == c && s.row == r);
  };
  const std::vector<Rect> rects = rectangles(m_c0, m_c1, m_r0, m_r1, m_columns, m_rows, stale);
  if (rects.empty()) return;

  gfx::Module& mod = m();
  gfx::flush();
  const gfx::DrawState saved = mod.state;
  const int w = static_cast<int>(m_cell);
  // One target for every rectangle, its view and viewport set for each in turn: the picture is
  // bound once, so the rasteriser does not take the frame's drawing up and back for each one.
  gfx::TargetFrame picture;
  picture.texture = m_texture;
  picture.surface = -2;
  mod.target_stack.push_back(picture);
  for (const Rect& rc : rects) {
    const double left = rc.c0 * m_cell, top = rc.r0 * m_cell;
    const int cols = static_cast<int>(rc.c1 - rc.c0 + 1),
              rows = static_cast<int>(rc.r1 - rc.r0 + 1);
    const double width = cols * m_cell, height = rows * m_cell;
    gfx::TargetFrame& frame = mod.target_stack.back();
    frame.view = gfx::ortho_view(left, top, width, height, 0);
    frame.projection = gfx::ortho_projection(width, height);
    frame.viewport = {ring(rc.c0, m_columns) * w, ring(rc.r0, m_rows) * w, cols * w, rows * w};
    mod.state.world = gfx::identity();
    mod.state.blend = true;
    mod.state.blend_src = bm_one;
    mod.state.blend_dst = bm_zero;
    mod.state.alpha_test = false;
    mod.state.cull = false;
    mod.state.colour_mask = {true, true, true, true};
    mod.state.linear[0] = false;
    mod.state.shader = -1;
    gfx::quad(-1, {left, top, left + width, top, left + width, top + height, left, top + height}, 0,
              0, 1, 1, {c_black, c_black, c_black, c_black}, 0);
    gfx::flush();
    mod.state.shader = saved.shader;
    paint({left, top, left + width, top + height});
    gfx::flush();
    for (std::int64_t r = rc.r0; r <= rc.r1; ++r)
      for (std::int64_t c = rc.c0; c <= rc.c1; ++c) slot_of(c, r) = {c, r, true};
  }
  mod.target_stack.pop_back();
  mod.state = saved;
}

void ViewCache::draw(const CellTest& shown, double colour, double alpha, const CellTest& clear) {
  if (m_slots.empty()) return;
  gfx::Module& mod = m();
  gfx::flush();
  const int shader = mod.state.shader;
  mod.state.shader = -1;
  const double tw = m_columns * m_cell, th = m_rows * m_cell;
  const bool cut = gfx::cover_applies() && gfx::cover_cuts_exactly();
  const bool leave_clear =
      clear && gfx::view_draws_texel_for_pixel(view_current, mod.base.viewport);
  auto ready = [&](std::int64_t c, std::int64_t r) {
    const Slot& s = slot_of(c, r);
    return s.valid && s.column == c && s.row == r && shown(c, r) &&
           !(leave_clear && clear(c, r)) &&
           !(cut && gfx::covered(c * m_cell, r * m_cell, (c + 1) * m_cell, (r + 1) * m_cell));
  };
  // Whole rectangles of cells, not a strip a row: the rasteriser fills the insides of large
  // triangles fastest. One that a later draw of the view covers wholly is left out by the quad's
  // own check (gfx/cover.h). Covered cells are cut out of the rectangles only where that draws the
  // same texels: where pixels' centres fall on texels' edges, a rectangle cut otherwise may take
  // the texel on the other side.
  for (const Rect& rc : rectangles(m_v0, m_v1, m_w0, m_w1, m_columns, m_rows, ready)) {
    const double left = rc.c0 * m_cell, right = (rc.c1 + 1) * m_cell;
    const double top = rc.r0 * m_cell, bottom = (rc.r1 + 1) * m_cell;
    const double u0 = ring(rc.c0, m_columns) * m_cell / tw, u1 = u0 + (right - left) / tw;
    const double v0 = ring(rc.r0, m_rows) * m_cell / th, v1 = v0 + (bottom - top) / th;
    gfx::quad(m_texture, {left, top, right, top, right, bottom, left, bottom}, u0, v0, u1, v1,
              {colour, colour, colour, colour}, alpha);
  }
  gfx::flush();
  mod.state.shader = shader;
}

}  // namespace eng
