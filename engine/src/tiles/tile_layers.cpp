// Tile layers: every tile by id, each layer's draw order and 32-pixel cell index, the quads a layer
// draws (rebuilt only after one of its tiles changed), and the room's tiles at room start.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/assets.h"
#include "engine/colour.h"
#include "engine/debug.h"
#include "engine/gfx.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "engine/tiles.h"
#include "engine/view_cache.h"
#include "gfx/cover.h"
#include "gfx/gfx_module.h"
#include "gfx/texture_quads.h"
#include "tiles/tiles_module.h"

namespace eng {

namespace tiles {

namespace {

constexpr double kCell = 32;
/// The alpha of a quad whose tile is no longer drawn, until the layer is rebuilt.
constexpr float kDroppedQuad = -1;
// A tile over more cells than this is kept in its layer's list of large tiles instead, which every
// search looks through: a room-sized backdrop tile need not fill thousands of cells.
constexpr long long kMaxCellsPerTile = 1024;

struct Tile {
  AssetIndex background = -1;
  double left = 0, top = 0, width = 0, height = 0;
  double x = 0, y = 0;
  double xscale = 1, yscale = 1;
  double alpha = 1;
  double blend = c_white;
  bool visible = true;
  double depth = 0;
  std::uint64_t seq = 0;  ///< when it joined its layer: later draws on top
  bool large = false;
  /// Its quad in its layer's cache since the last rebuild, or -1 when it has none there.
  int quad = -1;

  double x0() const { return std::min(x, x + width * xscale); }
  double x1() const { return std::max(x, x + width * xscale); }
  double y0() const { return std::min(y, y + height * yscale); }
  double y1() const { return std::max(y, y + height * yscale); }
};

std::int64_t cell_key(long long cx, long long cy) {
  return static_cast<std::int64_t>((static_cast<std::uint64_t>(cx) << 32) ^
                                   (static_cast<std::uint64_t>(cy) & 0xffffffffu));
}

// A layer's tiles by cell. The room's cells, as the room is sized when the layer gets its first
// tile, are a flat grid, so asking for a unit's ground reads one slot: a cell's one tile sits in
// its slot (most cells hold one), more go to a list the slot names; cells outside the grid (a
// layer shifted off the room, a room without a size) are kept by key.
class CellIndex {
 public:
  /// The tiles listed in a cell, in the order they were listed; empty for none.
  std::span<const TileId> find(long long cx, long long cy) const {
    if (in_grid(cx, cy)) {
      const std::size_t i = slot(cx, cy);
      if (!listed(i)) return {};
      const TileId& k = m_grid[i];
      if (k >= 0) return {&k, 1};
      return m_lists[list_of(k)];
    }
    auto it = m_outside.find(cell_key(cx, cy));
    if (it == m_outside.end()) return {};
    return it->second;
  }

  void add(long long cx, long long cy, TileId id) {
    if (!m_sized) take_room_size();
    if (!in_grid(cx, cy)) {
      m_outside[cell_key(cx, cy)].push_back(id);
      return;
    }
    const std::size_t i = slot(cx, cy);
    TileId& k = m_grid[i];
    if (k == kNone) {
      m_listed[i / 64] |= std::uint64_t{1} << (i % 64);
      k = id;
      return;
    }
    if (k >= 0) {
      const TileId first = k;
      std::size_t list = 0;
      if (m_free.empty()) {
        list = m_lists.size();
        m_lists.emplace_back();
      } else {
        list = m_free.back();
        m_free.pop_back();
      }
      m_lists[list].push_back(first);
      k = slot_of(list);
    }
    m_lists[list_of(k)].push_back(id);
  }

  void remove(long long cx, long long cy, TileId id) {
    if (!in_grid(cx, cy)) {
      auto it = m_outside.find(cell_key(cx, cy));
      if (it == m_outside.end()) return;
      std::erase(it->second, id);
      if (it->second.empty()) m_outside.erase(it);
      return;
    }
    const std::size_t i = slot(cx, cy);
    TileId& k = m_grid[i];
    if (k >= 0) {
      if (k != id) return;
      k = kNone;
      m_listed[i / 64] &= ~(std::uint64_t{1} << (i % 64));
      return;
    }
    if (k == kNone) return;
    const std::size_t list = list_of(k);
    std::vector<TileId>& ids = m_lists[list];
    std::erase(ids, id);
    if (ids.size() > 1) return;
    // One left goes back into the slot; none empties the cell.
    k = ids.empty() ? kNone : ids.front();
    if (ids.empty()) m_listed[i / 64] &= ~(std::uint64_t{1} << (i % 64));
    ids.clear();
    m_free.push_back(list);
  }

  /// Whether some cell lists two tiles or more.
  bool shares_cells() const {
    if (m_lists.size() > m_free.size()) return true;
    for (const auto& [key, ids] : m_outside)
      if (ids.size() > 1) return true;
    return false;
  }

  /// Lists nothing; the grid keeps its size.
  void clear() {
    std::fill(m_grid.begin(), m_grid.end(), kNone);
    std::fill(m_listed.begin(), m_listed.end(), 0);
    m_lists.clear();
    m_free.clear();
    m_outside.clear();
  }

 private:
  // The widest room a room file may name, in cells.
  static constexpr long long kMaxSide = 32768 / static_cast<long long>(kCell);
  // A slot holds a tile id (never negative), kNone, or a list number n as -2 - n.
  static constexpr TileId kNone = -1;
  static std::size_t list_of(TileId k) { return static_cast<std::size_t>(-2 - k); }
  static TileId slot_of(std::size_t list) { return -2 - static_cast<TileId>(list); }

  bool in_grid(long long cx, long long cy) const {
    return cx >= 0 && cy >= 0 && cx < m_w && cy < m_h;
  }
  std::size_t slot(long long cx, long long cy) const {
    return static_cast<std::size_t>(cy * m_w + cx);
  }
  bool listed(std::size_t i) const { return (m_listed[i / 64] >> (i % 64)) & 1; }
  void take_room_size() {
    const auto side = [](double pixels) {
      return std::clamp(static_cast<long long>(std::ceil(pixels / kCell)), 0LL, kMaxSide);
    };
    m_sized = true;
    m_w = side(room_width);
    m_h = side(room_height);
    m_grid.assign(static_cast<std::size_t>(m_w * m_h), kNone);
    m_listed.assign(static_cast<std::size_t>((m_w * m_h + 63) / 64), 0);
  }

  bool m_sized = false;
  long long m_w = 0, m_h = 0;
  std::vector<TileId> m_grid;  ///< per cell its tile or its list in m_lists (see kNone)
  /// A bit per cell, set while the cell has a tile: a unit on an empty cell of a sparse layer
  /// (the roads) reads this small map, not the grid.
  std::vector<std::uint64_t> m_listed;
  std::vector<std::vector<TileId>> m_lists;  ///< cells of two tiles or more
  std::vector<std::size_t> m_free;           ///< lists emptied, to be used again
  std::unordered_map<std::int64_t, std::vector<TileId>> m_outside;
};

// A run of quads sharing one background, drawn in one call.
struct Run {
  AssetIndex background;
  int first, count;
};

struct Layer {
  double depth = 0;
  bool visible = true;
  /// Draw order. An entry whose seq no longer matches its tile's is stale (the tile was deleted
  /// or moved) and is skipped, so deleting costs no search; compact() drops them.
  std::vector<std::pair<TileId, std::uint64_t>> order;
  std::size_t live = 0;
  CellIndex cells;
  std::vector<TileId> large;
  int drawer = 0;
  bool dirty = true;
  std::vector<gfx::QuadVertex> quads;
  std::vector<Run> runs;
  /// Set by tile_layer_compose: the layer's picture of the view, kept between frames.
  std::unique_ptr<ViewCache> composed;
  /// Since the last rebuild: every tile drawn covers one cell exactly, alone, so the layer can be
  /// drawn from its picture.
  bool one_tile_a_cell = false;
  /// Quads of tiles gone or faded out since the last rebuild (their alpha is kDroppedQuad).
  int dropped = 0;
  /// Set by tile_layer_cover: its opaque tiles cover what the view's Draw event draws before it.
  bool covers = false;
};

struct TileState {
  std::unordered_map<TileId, Tile> tiles;
  std::map<double, std::unique_ptr<Layer>> layers;
  TileId next_id = kFirstTileId;
  std::uint64_t next_seq = 1;
  /// The tile found last, while it lives: a unit asks for its ground and then reads the tile's
  /// fields one call at a time.
  TileId found_id = -1;
  Tile* found = nullptr;
  /// The layers found last, while they stand: a unit asks for its road, then for its ground.
  std::array<std::pair<double, Layer*>, 2> recent{};
  /// The layer whose cover is in force (gfx/cover.h), until its turn to draw comes.
  const Layer* covering = nullptr;
};

TileState& ts() {
  static TileState s;
  return s;
}

long long cell_of(double v) {
  return static_cast<long long>(std::floor(v / kCell));
}

// The cells a tile covers: from its top-left cell to the cell just inside its right and bottom
// edges, which it does not cover.
struct CellSpan {
  long long cx0, cy0, cx1, cy1;
  long long count() const { return (cx1 - cx0 + 1) * (cy1 - cy0 + 1); }
};

CellSpan span_of(const Tile& t) {
  const double x1 = std::max(t.x0(), std::nextafter(t.x1(), -INFINITY));
  const double y1 = std::max(t.y0(), std::nextafter(t.y1(), -INFINITY));
  return {cell_of(t.x0()), cell_of(t.y0()), cell_of(x1), cell_of(y1)};
}

template <class F>
void each_cell(const CellSpan& s, F f) {
  for (long long cy = s.cy0; cy <= s.cy1; ++cy)
    for (long long cx = s.cx0; cx <= s.cx1; ++cx) f(cx, cy);
}

void index_tile(Layer& l, TileId id, Tile& t) {
  const CellSpan s = span_of(t);
  t.large = s.count() > kMaxCellsPerTile;
  if (t.large) {
    l.large.push_back(id);
    return;
  }
  each_cell(s, [&](long long cx, long long cy) { l.cells.add(cx, cy, id); });
}

void unindex_tile(Layer& l, TileId id, const Tile& t) {
  if (t.large) {
    std::erase(l.large, id);
    return;
  }
  each_cell(span_of(t), [&](long long cx, long long cy) { l.cells.remove(cx, cy, id); });
}

// The cover the layer gave is not to be trusted any more: what it left out so far may show.
void break_cover(const Layer& l, const char* what) {
  if (ts().covering != &l) return;
  ts().covering = nullptr;
  if (!gfx::cover_in_force()) return;
  gfx::cover_end();
  show_debug_message("tile layer " + std::to_string(l.depth) + ": " + what +
                     " after the layer covered the view's drawing; what it left out may show");
}

// A tile's area changed in its layer's picture, if the layer keeps one.
void touch(const Layer& l, const Tile& t) {
  if (l.composed) l.composed->invalidate(t.x0(), t.y0(), t.x1(), t.y1());
  if (ts().covering == &l) break_cover(l, "a tile changed");
}

void draw_layer(Layer& l);

Layer& layer_at(double depth) {
  auto& slot = ts().layers[depth];
  if (!slot) {
    slot = std::make_unique<Layer>();
    slot->depth = depth;
    Layer* lp = slot.get();
    DepthDrawer d;
    d.depth = [lp] { return lp->depth; };
    d.draw = [lp] {
      if (lp->visible) draw_layer(*lp);
    };
    d.order = 0;
    slot->drawer = add_depth_drawer(std::move(d));
  }
  return *slot;
}

Layer* find_layer(double depth) {
  TileState& s = ts();
  for (const auto& [d, l] : s.recent)
    if (l && d == depth) return l;
  auto it = s.layers.find(depth);
  if (it == s.layers.end()) return nullptr;
  s.recent[1] = s.recent[0];
  s.recent[0] = {depth, it->second.get()};
  return it->second.get();
}

Tile* find_tile(TileId id) {
  TileState& s = ts();
  if (id == s.found_id) return s.found;
  auto it = s.tiles.find(id);
  if (it == s.tiles.end()) return nullptr;
  s.found_id = id;
  s.found = &it->second;
  return s.found;
}

// Every tile leaves the store through here, so the tile found last is never a freed one.
void erase_tile(TileId id) {
  TileState& s = ts();
  if (id == s.found_id) {
    s.found_id = -1;
    s.found = nullptr;
  }
  s.tiles.erase(id);
}

void compact(Layer& l) {
  std::erase_if(l.order, [](const std::pair<TileId, std::uint64_t>& e) {
    const Tile* t = find_tile(e.first);
    return !t || t->seq != e.second;
  });
}

void join_layer(TileId id, Tile& t, double depth) {
  Layer& l = layer_at(depth);
  t.depth = depth;
  t.seq = ts().next_seq++;
  l.order.emplace_back(id, t.seq);
  ++l.live;
  index_tile(l, id, t);
  l.dirty = true;
  touch(l, t);
}

// A tile that stops being drawn while its layer's quads are current has its own quad there marked
// as dropped (the draw leaves it out), so a layer whose tiles go one by one (the fog of war) is
// not rebuilt whole for each of them. The next rebuild leaves the quad out.
void drop_quad(Layer& l, Tile& t) {
  if (t.quad < 0) return;
  gfx::QuadVertex* q = l.quads.data() + static_cast<std::ptrdiff_t>(t.quad) * 4;
  for (int c = 0; c < 4; ++c) q[c].alpha = kDroppedQuad;
  ++l.dropped;
  t.quad = -1;
}

void leave_layer(TileId id, Tile& t) {
  Layer* l = find_layer(t.depth);
  if (!l) return;
  unindex_tile(*l, id, t);
  --l->live;
  // A tile without a quad in the layer's current build (hidden, see-through, or faded out and
  // dropped since) leaves those quads as they are: the fog of war deletes its cells once they
  // have faded to nothing, a few every frame, and would otherwise rebuild its whole layer for each.
  if (!l->dirty && t.quad >= 0) drop_quad(*l, t);
  touch(*l, t);
  if (l->order.size() > 2 * l->live + 64) {
    t.seq = 0;  // its own entry goes too
    compact(*l);
  }
}

// Live tiles of a layer in draw order.
template <class F>
void each_in_layer(const Layer& l, F f) {
  for (const auto& [id, seq] : l.order) {
    Tile* t = find_tile(id);
    if (t && t->seq == seq) f(id, *t);
  }
}

// Applies a change of a tile's covered area, keeping the cell index right.
template <class F>
void reshape(TileId id, F change) {
  Tile* t = find_tile(id);
  if (!t) return;
  Layer* l = find_layer(t->depth);
  if (l) {
    unindex_tile(*l, id, *t);
    touch(*l, *t);
  }
  change(*t);
  if (l) {
    index_tile(*l, id, *t);
    l->dirty = true;
    touch(*l, *t);
  }
}

// Applies a change of how a tile looks.
template <class F>
void restyle(TileId id, F change) {
  Tile* t = find_tile(id);
  if (!t) return;
  change(*t);
  if (Layer* l = find_layer(t->depth)) {
    l->dirty = true;
    touch(*l, *t);
  }
}

void rebuild(Layer& l) {
  l.quads.clear();
  l.runs.clear();
  l.dropped = 0;
  if (l.order.size() > 2 * l.live + 64) compact(l);
  l.one_tile_a_cell = l.large.empty() && !l.cells.shares_cells();
  each_in_layer(l, [&](TileId, Tile& t) {
    t.quad = -1;
    if (!t.visible || t.alpha <= 0) return;
    if (t.width != kCell || t.height != kCell || t.xscale != 1 || t.yscale != 1 ||
        std::fmod(t.x, kCell) != 0 || std::fmod(t.y, kCell) != 0)
      l.one_tile_a_cell = false;
    const double bw = background_get_width(t.background);
    const double bh = background_get_height(t.background);
    if (bw <= 0 || bh <= 0) return;
    const float u0 = static_cast<float>(t.left / bw), v0 = static_cast<float>(t.top / bh);
    const float u1 = static_cast<float>((t.left + t.width) / bw);
    const float v1 = static_cast<float>((t.top + t.height) / bh);
    const float x0 = static_cast<float>(t.x), y0 = static_cast<float>(t.y);
    const float x1 = static_cast<float>(t.x + t.width * t.xscale);
    const float y1 = static_cast<float>(t.y + t.height * t.yscale);
    const std::uint32_t bgr = colour_bits(t.blend);
    const float a = static_cast<float>(t.alpha);
    l.quads.insert(l.quads.end(), {{x0, y0, u0, v0, bgr, a},
                                   {x1, y0, u1, v0, bgr, a},
                                   {x1, y1, u1, v1, bgr, a},
                                   {x0, y1, u0, v1, bgr, a}});
    t.quad = static_cast<int>(l.quads.size() / 4) - 1;
    if (l.runs.empty() || l.runs.back().background != t.background) {
      l.runs.push_back({t.background, static_cast<int>(l.quads.size() / 4) - 1, 0});
    }
    ++l.runs.back().count;
  });
  l.dirty = false;
}

// The room rectangle the view being drawn shows, when it is an unturned view: tiles wholly
// outside it are left out of the draw. Without views, or through a turned one, every tile draws.
struct Shown {
  bool culls = false;
  float left = 0, top = 0, right = 0, bottom = 0;
};

Shown shown_by_view() {
  const int v = view_current;
  if (!view_enabled || v < 0 || v >= kViewCount || !view_visible[v] || view_angle[v] != 0)
    return {};
  return {true, static_cast<float>(view_xview[v]), static_cast<float>(view_yview[v]),
          static_cast<float>(view_xview[v] + view_wview[v]),
          static_cast<float>(view_yview[v] + view_hview[v])};
}

// A quad's corners 0 and 2 are opposite (a negative scale may swap them).
bool outside(const gfx::QuadVertex* q, const Shown& s) {
  return std::max(q[0].x, q[2].x) <= s.left || std::min(q[0].x, q[2].x) >= s.right ||
         std::max(q[0].y, q[2].y) <= s.top || std::min(q[0].y, q[2].y) >= s.bottom;
}

// Whether a tile's quad lies wholly inside the cells the cover in force covers.
bool covered(const gfx::QuadVertex* q) {
  return gfx::covered(std::min(q[0].x, q[2].x), std::min(q[0].y, q[2].y), std::max(q[0].x, q[2].x),
                      std::max(q[0].y, q[2].y));
}

// Whether the tile is drawn over the whole of cell (cx, cy) wholly opaque: shown, at full alpha,
// from a background whose every texel is opaque (`opaque` answers for a background, and keeps
// what it found for the next cell).
template <class Opaque>
bool opaque_over(const Tile& t, long long cx, long long cy, Opaque& opaque) {
  return t.visible && t.alpha >= 1 && t.quad >= 0 && t.x0() <= cx * kCell &&
         t.x1() >= (cx + 1) * kCell && t.y0() <= cy * kCell && t.y1() >= (cy + 1) * kCell &&
         opaque(t.background);
}

// When a view's Draw event starts: the covering layer drawn first gives the cells of the view
// that one of its tiles covers wholly opaque.
void give_cover() {
  TileState& s = ts();
  s.covering = nullptr;
  Layer* l = nullptr;
  for (auto it = s.layers.rbegin(); it != s.layers.rend() && !l; ++it)
    if (it->second->covers && it->second->visible) l = it->second.get();
  if (!l) return;
  if (l->dirty) rebuild(*l);
  const int v = view_current;
  gfx::CoverCells cells;
  cells.cell = kCell;
  cells.c0 = cell_of(view_xview[v]);
  cells.r0 = cell_of(view_yview[v]);
  const long long c1 = static_cast<long long>(std::ceil((view_xview[v] + view_wview[v]) / kCell));
  const long long r1 = static_cast<long long>(std::ceil((view_yview[v] + view_hview[v]) / kCell));
  if (c1 <= cells.c0 || r1 <= cells.r0 || c1 - cells.c0 > 4096 || r1 - cells.r0 > 4096) return;
  cells.columns = static_cast<int>(c1 - cells.c0);
  cells.rows = static_cast<int>(r1 - cells.r0);
  cells.covered.assign(static_cast<std::size_t>(cells.columns) * cells.rows, 0);
  bool any = false;
  std::vector<std::pair<AssetIndex, bool>> backgrounds;
  auto opaque = [&backgrounds](AssetIndex b) {
    for (const auto& [index, is] : backgrounds)
      if (index == b) return is;
    return backgrounds.emplace_back(b, gfx::background_opaque(b)).second;
  };
  for (int r = 0; r < cells.rows; ++r) {
    for (int c = 0; c < cells.columns; ++c) {
      for (TileId id : l->cells.find(cells.c0 + c, cells.r0 + r)) {
        const Tile* t = find_tile(id);
        if (t && opaque_over(*t, cells.c0 + c, cells.r0 + r, opaque)) {
          cells.covered[static_cast<std::size_t>(r) * cells.columns + c] = 1;
          any = true;
          break;
        }
      }
    }
  }
  if (!any) return;
  gfx::cover_set(std::move(cells));
  s.covering = l;
}

// The layer from its picture of the view: the cells whose tile changed drawn into it again, then
// the cells that hold a tile drawn from it.
void draw_composed(Layer& l) {
  l.composed->refresh([&l](const ViewCache::Area& a) {
    std::vector<std::pair<AssetIndex, std::vector<gfx::QuadVertex>>> by_background;
    for (long long cy = cell_of(a.top); cy < cell_of(a.bottom); ++cy) {
      for (long long cx = cell_of(a.left); cx < cell_of(a.right); ++cx) {
        for (TileId id : l.cells.find(cx, cy)) {
          const Tile* t = find_tile(id);
          if (!t || t->quad < 0) continue;
          auto it = std::find_if(by_background.begin(), by_background.end(),
                                 [t](const auto& b) { return b.first == t->background; });
          if (it == by_background.end()) it = by_background.insert(it, {t->background, {}});
          const gfx::QuadVertex* q = l.quads.data() + static_cast<std::ptrdiff_t>(t->quad) * 4;
          it->second.insert(it->second.end(), q, q + 4);
        }
      }
    }
    for (const auto& [background, quads] : by_background)
      gfx::draw_quads(background_get_texture(background), quads.data(),
                      static_cast<int>(quads.size() / 4));
  });
  // A cell whose tile is sent at alpha 0 (a faded tile not yet deleted) holds alpha 0 in the
  // picture, its shader multiplying by the draw colour: under a state that keeps what is there
  // for such a texel it changes no pixel.
  const bool faded_leaves_nothing = gfx::source_alpha_zero_leaves_target();
  auto faded = [&l](std::int64_t cx, std::int64_t cy) {
    for (TileId id : l.cells.find(cx, cy)) {
      const Tile* t = find_tile(id);
      if (t && t->quad >= 0 &&
          gfx::alpha_byte(l.quads[static_cast<std::size_t>(t->quad) * 4].alpha) > 0)
        return false;
    }
    return true;
  };
  l.composed->draw(
      [&l](std::int64_t cx, std::int64_t cy) {
        for (TileId id : l.cells.find(cx, cy)) {
          const Tile* t = find_tile(id);
          if (t && t->quad >= 0) return true;
        }
        return false;
      },
      c_white, 1, faded_leaves_nothing ? ViewCache::CellTest(faded) : nullptr);
}

void draw_layer(Layer& l) {
  if (ts().covering == &l) {
    ts().covering = nullptr;
    // The draw below is the one the cover stood for: it lays its opaque tiles over their cells
    // wholly only under a state that replaces what is there.
    if (gfx::cover_in_force() && !gfx::draw_replaces_opaque())
      show_debug_message("tile layer " + std::to_string(l.depth) +
                         ": drawn under a state that does not replace what it covered; what it "
                         "left out may show");
    gfx::cover_end();
  }
  if (l.dirty) rebuild(l);
  if (l.composed && l.one_tile_a_cell && !gfx::draws_leave_nothing() && l.composed->begin()) {
    draw_composed(l);
    return;
  }
  const Shown shown = shown_by_view();
  // Tiles a layer drawn later covers wholly are left out.
  const bool cover = gfx::cover_applies();
  // Where the draw leaves nothing only the backgrounds' textures are made, as a seen draw would.
  const bool unseen = gfx::draws_leave_nothing();
  static std::vector<gfx::QuadVertex> in_view;
  for (const Run& r : l.runs) {
    const TextureId tex = background_get_texture(r.background);
    if (tex < 0 || unseen) continue;
    const gfx::QuadVertex* first = l.quads.data() + static_cast<std::ptrdiff_t>(r.first) * 4;
    if (!shown.culls && l.dropped == 0 && !cover) {
      gfx::draw_quads(tex, first, r.count);
      continue;
    }
    in_view.clear();
    for (const gfx::QuadVertex* q = first; q != first + static_cast<std::ptrdiff_t>(r.count) * 4;
         q += 4)
      if (q->alpha != kDroppedQuad && !(shown.culls && outside(q, shown)) &&
          !(cover && covered(q)))
        in_view.insert(in_view.end(), q, q + 4);
    gfx::draw_quads(tex, in_view.data(), static_cast<int>(in_view.size() / 4));
  }
}

void drop_all() {
  TileState& s = ts();
  if (s.covering) break_cover(*s.covering, "the room's tiles went");
  for (auto& [depth, l] : s.layers) remove_depth_drawer(l->drawer);
  s.layers.clear();
  s.recent = {};
  s.tiles.clear();
  s.found_id = -1;
  s.found = nullptr;
}

void drop_layer(double depth) {
  Layer* l = find_layer(depth);
  if (!l) return;
  break_cover(*l, "the layer was deleted");
  each_in_layer(*l, [](TileId id, const Tile&) { erase_tile(id); });
  remove_depth_drawer(l->drawer);
  ts().recent = {};
  ts().layers.erase(depth);
}

void enter_room(const RoomData& room) {
  drop_all();
  for (const TileLayer& layer : room.tile_layers) {
    for (const TilePlacement& p : layer.tiles) {
      const AssetIndex bg = assets().find(AssetKind::Background, p.background);
      if (bg < 0) {
        show_debug_message("room " + room.name + ": a tile names no background \"" + p.background +
                           "\"");
        continue;
      }
      const TileId id = tile_add(bg, p.left, p.top, p.width, p.height, p.x, p.y, layer.depth);
      if (id < 0) continue;
      tile_set_scale(id, p.xscale, p.yscale);
      tile_set_alpha(id, p.alpha);
    }
  }
}

}  // namespace

}  // namespace tiles

namespace detail {

void install_tiles() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  on_room_enter(tiles::enter_room);
  on_room_leave(tiles::drop_all);
}

void reset_tiles() {
  tiles::drop_all();
  tiles::ts().next_id = kFirstTileId;
  tiles::ts().next_seq = 1;
}

}  // namespace detail

using namespace tiles;

TileId tile_add(AssetIndex background, double left, double top, double width, double height,
                double x, double y, double depth) {
  if (!background_exists(background)) {
    show_debug_message("tile_add: no background " + std::to_string(background));
    return -1;
  }
  if (!(width > 0 && height > 0) || !std::isfinite(x) || !std::isfinite(y) ||
      !std::isfinite(depth)) {
    show_debug_message("tile_add: a tile needs a size and a place");
    return -1;
  }
  const TileId id = ts().next_id++;
  Tile& t = ts().tiles[id];
  t.background = background;
  t.left = left;
  t.top = top;
  t.width = width;
  t.height = height;
  t.x = x;
  t.y = y;
  join_layer(id, t, depth);
  return id;
}

void tile_delete(TileId tile) {
  Tile* t = find_tile(tile);
  if (!t) return;
  leave_layer(tile, *t);
  erase_tile(tile);
}

bool tile_exists(TileId tile) {
  return find_tile(tile) != nullptr;
}

TileId tile_layer_find(double depth, double x, double y) {
  const Layer* l = find_layer(depth);
  if (!l) return -1;
  TileId best = -1;
  double best_d2 = 0;
  std::uint64_t best_seq = 0;
  auto consider = [&](TileId id) {
    const Tile* t = find_tile(id);
    if (!t || x < t->x0() || x >= t->x1() || y < t->y0() || y >= t->y1()) return;
    const double cx = (t->x0() + t->x1()) / 2 - x, cy = (t->y0() + t->y1()) / 2 - y;
    const double d2 = cx * cx + cy * cy;
    if (best < 0 || d2 < best_d2 || (d2 == best_d2 && t->seq > best_seq)) {
      best = id;
      best_d2 = d2;
      best_seq = t->seq;
    }
  };
  for (TileId id : l->cells.find(cell_of(x), cell_of(y))) consider(id);
  for (TileId id : l->large) consider(id);
  return best;
}

void tile_layer_delete(double depth) {
  drop_layer(depth);
}

void tile_layer_delete_at(double depth, double x, double y) {
  for (TileId id = tile_layer_find(depth, x, y); id >= 0; id = tile_layer_find(depth, x, y))
    tile_delete(id);
}

void tile_layer_compose(double depth, bool on) {
  Layer& l = layer_at(depth);
  if (!on) {
    l.composed.reset();
  } else if (!l.composed) {
    l.composed = std::make_unique<ViewCache>(kCell);
  }
}

bool tile_layer_composed(double depth) {
  const Layer* l = find_layer(depth);
  return l && l->composed;
}

void tile_layer_cover(double depth, bool on) {
  Layer& l = layer_at(depth);
  if (!on) break_cover(l, "its cover was taken off");
  l.covers = on;
  if (on) gfx::set_cover_source(give_cover);
}

void tile_layer_hide(double depth) {
  if (Layer* l = find_layer(depth)) {
    l->visible = false;
    break_cover(*l, "the layer was hidden");
  }
}

void tile_layer_show(double depth) {
  if (Layer* l = find_layer(depth)) l->visible = true;
}

void tile_layer_shift(double depth, double dx, double dy) {
  Layer* l = find_layer(depth);
  if (!l) return;
  l->cells.clear();
  l->large.clear();
  each_in_layer(*l, [&](TileId id, Tile& t) {
    t.x += dx;
    t.y += dy;
    index_tile(*l, id, t);
  });
  l->dirty = true;
  if (l->composed) l->composed->invalidate_all();
  break_cover(*l, "the layer moved");
}

void tile_layer_depth(double depth, double new_depth) {
  if (depth == new_depth || !find_layer(depth)) return;
  std::vector<TileId> moving;
  each_in_layer(*find_layer(depth), [&](TileId id, const Tile&) { moving.push_back(id); });
  for (TileId id : moving) tile_set_depth(id, new_depth);
  drop_layer(depth);
}

void tile_set_alpha(TileId tile, double alpha) {
  const double a = std::clamp(alpha, 0.0, 1.0);
  // A tile drawn since the layer's last rebuild changes only its own corners in the layer's cache
  // (or loses its quad when it fades out), so a layer whose tiles fade one by one (the fog of
  // war) is not rebuilt whole for each of them.
  Tile* t = find_tile(tile);
  Layer* l = t ? find_layer(t->depth) : nullptr;
  if (l && !l->dirty && t->quad >= 0) {
    t->alpha = a;
    if (a > 0) {
      for (int c = 0; c < 4; ++c)
        l->quads[static_cast<std::size_t>(t->quad) * 4 + c].alpha = static_cast<float>(a);
    } else {
      drop_quad(*l, *t);
    }
    touch(*l, *t);
    return;
  }
  restyle(tile, [&](Tile& tt) { tt.alpha = a; });
}

void tile_set_visible(TileId tile, bool visible) {
  restyle(tile, [&](Tile& t) { t.visible = visible; });
}

void tile_set_position(TileId tile, double x, double y) {
  if (!std::isfinite(x) || !std::isfinite(y)) return;
  reshape(tile, [&](Tile& t) {
    t.x = x;
    t.y = y;
  });
}

void tile_set_region(TileId tile, double left, double top, double width, double height) {
  if (!(width > 0 && height > 0)) return;
  reshape(tile, [&](Tile& t) {
    t.left = left;
    t.top = top;
    t.width = width;
    t.height = height;
  });
}

void tile_set_scale(TileId tile, double xscale, double yscale) {
  if (!std::isfinite(xscale) || !std::isfinite(yscale)) return;
  reshape(tile, [&](Tile& t) {
    t.xscale = xscale;
    t.yscale = yscale;
  });
}

void tile_set_background(TileId tile, AssetIndex background) {
  if (!background_exists(background)) return;
  restyle(tile, [&](Tile& t) { t.background = background; });
}

void tile_set_depth(TileId tile, double depth) {
  Tile* t = find_tile(tile);
  if (!t || t->depth == depth || !std::isfinite(depth)) return;
  leave_layer(tile, *t);
  join_layer(tile, *t, depth);
}

void tile_set_blend(TileId tile, double colour) {
  restyle(tile, [&](Tile& t) { t.blend = colour; });
}

namespace {
template <class M>
M get_or(TileId tile, M Tile::*member, M def) {
  const Tile* t = find_tile(tile);
  return t ? t->*member : def;
}
}  // namespace

double tile_get_x(TileId tile) {
  return get_or(tile, &Tile::x, 0.0);
}
double tile_get_y(TileId tile) {
  return get_or(tile, &Tile::y, 0.0);
}
double tile_get_left(TileId tile) {
  return get_or(tile, &Tile::left, 0.0);
}
double tile_get_top(TileId tile) {
  return get_or(tile, &Tile::top, 0.0);
}
double tile_get_width(TileId tile) {
  return get_or(tile, &Tile::width, 0.0);
}
double tile_get_height(TileId tile) {
  return get_or(tile, &Tile::height, 0.0);
}
double tile_get_depth(TileId tile) {
  return get_or(tile, &Tile::depth, 0.0);
}
double tile_get_alpha(TileId tile) {
  return get_or(tile, &Tile::alpha, 0.0);
}
bool tile_get_visible(TileId tile) {
  return get_or(tile, &Tile::visible, false);
}
AssetIndex tile_get_background(TileId tile) {
  return get_or(tile, &Tile::background, -1);
}
double tile_get_xscale(TileId tile) {
  return get_or(tile, &Tile::xscale, 0.0);
}
double tile_get_yscale(TileId tile) {
  return get_or(tile, &Tile::yscale, 0.0);
}
double tile_get_blend(TileId tile) {
  return get_or(tile, &Tile::blend, 0.0);
}

std::vector<TileId> tile_get_ids() {
  std::vector<TileId> ids;
  // Layers draw from the highest depth down.
  for (auto it = ts().layers.rbegin(); it != ts().layers.rend(); ++it)
    each_in_layer(*it->second, [&](TileId id, const Tile&) { ids.push_back(id); });
  return ids;
}

std::vector<TileId> tile_get_ids_at_depth(double depth) {
  std::vector<TileId> ids;
  if (const Layer* l = find_layer(depth))
    each_in_layer(*l, [&](TileId id, const Tile&) { ids.push_back(id); });
  return ids;
}

int tile_get_count() {
  return static_cast<int>(ts().tiles.size());
}

}  // namespace eng
