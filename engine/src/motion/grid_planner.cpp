// Path-planning grids and the mp_grid_* built-ins. The search is A* with a binary heap over flat
// arrays kept between calls, so planning a route allocates nothing once the buffers have grown to
// the largest grid.
#include "motion/grid_planner.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <memory>
#include <string>

#include "collision/targets.h"
#include "engine/debug.h"
#include "motion/paths.h"

namespace eng {

namespace planner {

namespace {

// Step costs in thousandths of a cell: straight 1, diagonal close to the square root of 2.
constexpr std::uint32_t kStraight = 1000;
constexpr std::uint32_t kDiagonal = 1414;
// A grid larger than this is refused: it would not fit a room and only wastes memory.
constexpr std::int64_t kMaxCells = std::int64_t{1} << 24;
// The kept routes start over past this many of their cells or of changes to check them against.
constexpr std::size_t kMaxKeptCells = std::size_t{1} << 22;
constexpr std::size_t kMaxChanges = std::size_t{1} << 16;

std::vector<std::unique_ptr<Grid>>& grids() {
  static std::vector<std::unique_ptr<Grid>> g;
  return g;
}

// The steps out of a cell, in the order the search tries them: the four straight ones, then the
// diagonals. Bit d of a cell's step mask allows step d.
constexpr int kDx[8] = {1, -1, 0, 0, 1, 1, -1, -1};
constexpr int kDy[8] = {0, 0, 1, -1, 1, -1, 1, -1};
constexpr std::uint8_t kStraightSteps = 0x0f;

// An open-list entry. The heap's top is the lowest f; among equals the deepest node (highest g),
// which walks straight across open ground instead of widening a front; then the lowest cell, so
// routes never depend on anything but the grid. f and g share one key, f above the complement of
// g, so the first two rules are one comparison.
struct Open {
  std::uint64_t key;
  std::int32_t cell;
};

std::uint64_t open_key(std::uint32_t f, std::uint32_t g) {
  return (std::uint64_t{f} << 32) | (~g);
}
std::uint32_t key_g(std::uint64_t key) {
  return ~static_cast<std::uint32_t>(key);
}

struct Worse {
  bool operator()(const Open& a, const Open& b) const {
    return a.key != b.key ? a.key > b.key : a.cell > b.cell;
  }
};

// What one search knows of a cell, in eight bytes so a visit reads one place and the records of
// a whole grid stay small. `state` holds the search's stamp with whether the cell was only
// reached or already expanded (above kStepBits), and the step that reached it (below): a state
// of an earlier search means "not seen", so no search clears the records.
constexpr int kStepBits = 3;
struct Node {
  std::uint32_t state;
  std::uint32_t cost;  // best cost so far
};

struct Scratch {
  std::vector<Node> nodes;
  std::vector<Open> heap;
  std::uint32_t stamp = 0;  // the search's number, below 2^(31 - kStepBits)

  void prepare(std::size_t cells) {
    if (nodes.size() < cells) {
      nodes.assign(cells, Node{0, 0});
      stamp = 0;
    }
    if (++stamp == std::uint32_t{1} << (31 - kStepBits)) {  // old states could match again
      for (Node& n : nodes) n.state = 0;
      stamp = 1;
    }
    heap.clear();
  }
};

Scratch& scratch() {
  static Scratch s;
  return s;
}

std::uint32_t estimate(int dx, int dy) {
  dx = std::abs(dx);
  dy = std::abs(dy);
  const int diag = std::min(dx, dy);
  return kStraight * static_cast<std::uint32_t>(std::max(dx, dy) - diag) +
         kDiagonal * static_cast<std::uint32_t>(diag);
}

int cell_of(double v, double origin, double size) {
  const double c = std::floor((v - origin) / size);
  if (!(c > -1e9)) return -1;  // also NaN
  return c < 1e9 ? static_cast<int>(c) : 1 << 30;
}

}  // namespace

void Grid::reset(int width, int height) {
  w = width;
  h = height;
  m_blocked.assign(static_cast<std::size_t>(w) * h, 0);
  m_regions.reset();
  m_steps.reset();
  forget_routes();
}

void Grid::clear_all() {
  std::fill(m_blocked.begin(), m_blocked.end(), 0);
  m_regions.reset();
  m_steps.reset();
  forget_routes();
}

void Grid::forget_routes() const {
  m_kept.clear();
  m_keptCells = 0;
  m_changed.clear();
}

bool Grid::still_holds(const Kept& k, std::size_t from) const {
  for (std::size_t i = from; i < m_changed.size(); ++i) {
    const int cx = m_changed[i] % w, cy = m_changed[i] / w;
    // The changed cell is read by the masks of itself and its neighbours.
    if (cx + 1 < k.left || cx - 1 > k.right || cy + 1 < k.top || cy - 1 > k.bottom) continue;
    for (int ny = std::max(0, cy - 1); ny <= std::min(h - 1, cy + 1); ++ny)
      for (int nx = std::max(0, cx - 1); nx <= std::min(w - 1, cx + 1); ++nx)
        if (std::binary_search(k.read.begin(), k.read.end(), ny * w + nx)) return false;
  }
  return true;
}

std::size_t Grid::KeptRoutes::home(std::uint64_t key) const {
  // Keys differ mostly in their low bits of each cell: a multiplier spreads them over the slots.
  return static_cast<std::size_t>((key * 0x9e3779b97f4a7c15u) >> 32) & (m_slots.size() - 1);
}

std::size_t Grid::KeptRoutes::slot_of(std::uint64_t key) const {
  std::size_t i = home(key);
  while (m_slots[i].key != key && m_slots[i].key != kEmpty) i = (i + 1) & (m_slots.size() - 1);
  return i;
}

Grid::KeptRoutes::Slot* Grid::KeptRoutes::find(std::uint64_t key) {
  if (m_routes.empty()) return nullptr;
  Slot& s = m_slots[slot_of(key)];
  return s.key == key ? &s : nullptr;
}

void Grid::KeptRoutes::grow() {
  std::vector<Slot> old = std::move(m_slots);
  m_slots.assign(std::max<std::size_t>(16, old.size() * 2), Slot{kEmpty, 0, 0, nullptr, 0});
  for (const Slot& s : old)
    if (s.key != kEmpty) m_slots[slot_of(s.key)] = s;
}

const Grid::KeptRoutes::Slot& Grid::KeptRoutes::add(Kept&& k, std::size_t checked) {
  if (2 * (m_routes.size() + 1) > m_slots.size()) grow();
  Slot& s = m_slots[slot_of(k.key)];
  m_routes.push_back(std::move(k));
  const Kept& kept = m_routes.back();
  s = {kept.key, static_cast<std::uint32_t>(m_routes.size() - 1), static_cast<std::uint32_t>(checked),
       kept.cells.data(), kept.cells.size()};
  return s;
}

void Grid::KeptRoutes::erase(std::uint64_t key) {
  if (m_routes.empty()) return;
  std::size_t hole = slot_of(key);
  if (m_slots[hole].key != key) return;
  // The last route takes the place of the one erased.
  const std::uint32_t route = m_slots[hole].route;
  if (route + 1 != m_routes.size()) {
    m_routes[route] = std::move(m_routes.back());
    m_slots[slot_of(m_routes[route].key)].route = route;
  }
  m_routes.pop_back();
  // Later slots of the run move back into the hole unless that would put one before its home.
  const std::size_t mask = m_slots.size() - 1;
  for (std::size_t i = (hole + 1) & mask; m_slots[i].key != kEmpty; i = (i + 1) & mask) {
    if (((i - home(m_slots[i].key)) & mask) < ((i - hole) & mask)) continue;
    m_slots[hole] = m_slots[i];
    hole = i;
  }
  m_slots[hole].key = kEmpty;
}

void Grid::KeptRoutes::clear() {
  if (m_routes.empty()) return;
  m_routes.clear();
  m_slots.clear();
}

std::span<const std::int32_t> Grid::route(int sx, int sy, int gx, int gy, bool diagonal) const {
  const std::uint64_t key = static_cast<std::uint64_t>(sy * w + sx) << 25 |
                            static_cast<std::uint64_t>(gy * w + gx) << 1 | (diagonal ? 1 : 0);
  if (KeptRoutes::Slot* kept = m_kept.find(key)) {
    if (kept->checked == m_changed.size() || still_holds(m_kept.route(*kept), kept->checked)) {
      kept->checked = static_cast<std::uint32_t>(m_changed.size());
      return {kept->cells, kept->count};
    }
    const Kept& k = m_kept.route(*kept);
    m_keptCells -= k.cells.size() + k.read.size();
    m_kept.erase(key);
  }
  static std::vector<std::int32_t> cells, read;
  read.clear();
  if (!search(*this, sx, sy, gx, gy, diagonal, cells, &read)) return {};
  if (read.size() < kSmallestKept) return cells;
  if (m_keptCells + cells.size() + read.size() > kMaxKeptCells) forget_routes();
  Kept k{key, cells, read, w, h, -1, -1};
  std::sort(k.read.begin(), k.read.end());
  for (const std::int32_t c : k.read) {
    k.left = std::min(k.left, c % w);
    k.right = std::max(k.right, c % w);
  }
  k.top = k.read.front() / w;
  k.bottom = k.read.back() / w;
  m_keptCells += k.cells.size() + k.read.size();
  const KeptRoutes::Slot& s = m_kept.add(std::move(k), m_changed.size());
  return {s.cells, s.count};
}

std::uint8_t Grid::steps_of(int cx, int cy) const {
  const auto free = [&](int x, int y) { return inside(x, y) && !is_blocked(x, y); };
  const bool right = free(cx + 1, cy), left = free(cx - 1, cy);
  const bool down = free(cx, cy + 1), up = free(cx, cy - 1);
  // A diagonal step may not cut the corner of a blocked cell.
  const bool down_right = right && down && free(cx + 1, cy + 1);
  const bool up_right = right && up && free(cx + 1, cy - 1);
  const bool down_left = left && down && free(cx - 1, cy + 1);
  const bool up_left = left && up && free(cx - 1, cy - 1);
  return static_cast<std::uint8_t>(right | left << 1 | down << 2 | up << 3 | down_right << 4 |
                                   up_right << 5 | down_left << 6 | up_left << 7);
}

void Grid::set(int cx, int cy, bool b) {
  if (!inside(cx, cy)) return;
  const std::int32_t cell = cy * w + cx;
  if (m_blocked[cell] == b) return;
  m_blocked[cell] = b;
  if (!m_kept.empty()) {
    if (m_changed.size() == kMaxChanges)
      forget_routes();
    else
      m_changed.push_back(cell);
  }
  if (m_steps) {
    if (m_steps.use_count() > 1) m_steps = std::make_shared<std::vector<std::uint8_t>>(*m_steps);
    // The cell is a step's end or the corner beside a diagonal step only for its neighbours.
    for (int ny = std::max(0, cy - 1); ny <= std::min(h - 1, cy + 1); ++ny)
      for (int nx = std::max(0, cx - 1); nx <= std::min(w - 1, cx + 1); ++nx)
        (*m_steps)[static_cast<std::size_t>(ny) * w + nx] = steps_of(nx, ny);
  }
  if (!m_regions) return;
  if (b) {
    m_regions.reset();
    return;
  }
  if (m_regions.use_count() > 1) m_regions = std::make_shared<Regions>(*m_regions);
  std::vector<std::int32_t>& region = m_regions->region;
  std::vector<std::int32_t>& parent = m_regions->parent;
  // A freed cell joins every free neighbour's region.
  std::int32_t label = -1;
  for (int d = 0; d < 4; ++d) {  // the straight steps
    const int nx = cx + kDx[d], ny = cy + kDy[d];
    if (!inside(nx, ny) || is_blocked(nx, ny)) continue;
    const std::int32_t r = root(region[ny * w + nx]);
    if (label < 0) {
      label = r;
    } else if (r != label) {
      parent[r] = label;
    }
  }
  if (label < 0) {
    label = static_cast<std::int32_t>(parent.size());
    parent.push_back(label);
  }
  region[cell] = label;
}

std::int32_t Grid::root(std::int32_t label) const {
  // Halving the paths changes no root, so a shared set may be shortened too.
  std::vector<std::int32_t>& parent = m_regions->parent;
  while (parent[label] != label) {
    parent[label] = parent[parent[label]];
    label = parent[label];
  }
  return label;
}

void Grid::work_out() const {
  // The last layout worked out: a planner that makes a fresh grid and marks the same obstacles
  // for each plan pays for one comparison instead of walks over every cell.
  struct Layout {
    int w = 0;
    std::vector<std::uint8_t> blocked;
    std::shared_ptr<Regions> regions;
    std::shared_ptr<std::vector<std::uint8_t>> steps;
  };
  static Layout last;
  if (last.regions && last.w == w && last.blocked == m_blocked) {
    if (!m_regions) m_regions = last.regions;
    if (!m_steps) m_steps = last.steps;
    return;
  }
  if (!m_regions) label_regions();
  if (!m_steps) {
    auto steps = std::make_shared<std::vector<std::uint8_t>>(m_blocked.size());
    for (int cy = 0; cy < h; ++cy)
      for (int cx = 0; cx < w; ++cx)
        (*steps)[static_cast<std::size_t>(cy) * w + cx] = steps_of(cx, cy);
    m_steps = std::move(steps);
  }
  last = {w, m_blocked, m_regions, m_steps};
}

void Grid::label_regions() const {
  auto fresh = std::make_shared<Regions>();
  std::vector<std::int32_t>& region = fresh->region;
  std::vector<std::int32_t>& parent = fresh->parent;
  region.assign(m_blocked.size(), -1);
  std::vector<std::int32_t> stack;
  for (std::int32_t start = 0; start < static_cast<std::int32_t>(m_blocked.size()); ++start) {
    if (m_blocked[start] || region[start] >= 0) continue;
    const auto label = static_cast<std::int32_t>(parent.size());
    parent.push_back(label);
    region[start] = label;
    stack.push_back(start);
    while (!stack.empty()) {
      const std::int32_t c = stack.back();
      stack.pop_back();
      const int cx = c % w, cy = c / w;
      auto visit = [&](int nx, int ny) {
        if (!inside(nx, ny)) return;
        const std::int32_t n = ny * w + nx;
        if (m_blocked[n] || region[n] >= 0) return;
        region[n] = label;
        stack.push_back(n);
      };
      visit(cx + 1, cy);
      visit(cx - 1, cy);
      visit(cx, cy + 1);
      visit(cx, cy - 1);
    }
  }
  m_regions = std::move(fresh);
}

bool Grid::connected(std::int32_t a, std::int32_t b) const {
  if (!m_regions) work_out();
  return root(m_regions->region[a]) == root(m_regions->region[b]);
}

int Grid::column(double x) const {
  return cell_of(x, left, cellw);
}
int Grid::row(double y) const {
  return cell_of(y, top, cellh);
}

Grid* find(MpGridId id) {
  auto& g = grids();
  return id >= 0 && id < static_cast<MpGridId>(g.size()) ? g[id].get() : nullptr;
}

bool search(const Grid& g, int sx, int sy, int gx, int gy, bool diagonal,
            std::vector<std::int32_t>& out, std::vector<std::int32_t>* visited) {
  const std::int32_t start = sy * g.w + sx, goal = gy * g.w + gx;
  if (!g.connected(start, goal)) return false;  // no search floods a region to learn that
  Scratch& s = scratch();
  s.prepare(static_cast<std::size_t>(g.w) * g.h);
  const std::uint32_t reached = s.stamp << 1, expanded = reached | 1;
  Node* const nodes = s.nodes.data();
  const std::int32_t offset[8] = {1, -1, g.w, -g.w, g.w + 1, -g.w + 1, g.w - 1, -g.w - 1};
  const std::uint8_t* const step_mask = g.steps();
  const std::uint8_t allowed = diagonal ? 0xff : kStraightSteps;
  nodes[start] = {reached << kStepBits, 0};
  // The best entry pushed by the last expansions waits beside the heap: across open ground it is
  // the next taken nearly every time, so most steps of a route skip the heap's sifting. The
  // entries come out in the same order, the best of the held one and the heap's top first.
  Open held{open_key(estimate(gx - sx, gy - sy), 0), start};
  bool holding = true;
  const auto push = [&](const Open& e) {
    s.heap.push_back(e);
    std::push_heap(s.heap.begin(), s.heap.end(), Worse{});
  };
  while (holding || !s.heap.empty()) {
    Open cur;
    if (holding && (s.heap.empty() || Worse{}(s.heap.front(), held))) {
      cur = held;
      holding = false;
    } else {
      std::pop_heap(s.heap.begin(), s.heap.end(), Worse{});
      cur = s.heap.back();
      s.heap.pop_back();
    }
    Node& at = nodes[cur.cell];
    const std::uint32_t g_cur = key_g(cur.key);
    if ((at.state >> kStepBits) == expanded || g_cur != at.cost) continue;  // a stale entry
    at.state |= 1u << kStepBits;
    if (visited) visited->push_back(cur.cell);
    if (cur.cell == goal) {
      out.clear();
      for (std::int32_t c = goal;; c -= offset[nodes[c].state & ((1u << kStepBits) - 1)]) {
        out.push_back(c);
        if (c == start) break;
      }
      std::reverse(out.begin(), out.end());
      return true;
    }
    const int cx = cur.cell % g.w, cy = cur.cell / g.w;
    for (unsigned steps = step_mask[cur.cell] & allowed; steps; steps &= steps - 1) {
      const int d = std::countr_zero(steps);
      const std::int32_t n = cur.cell + offset[d];
      Node& next = nodes[n];
      const std::uint32_t seen = next.state >> kStepBits;
      if (seen == expanded) continue;
      const std::uint32_t cost = g_cur + (d >= 4 ? kDiagonal : kStraight);
      if (seen == reached && next.cost <= cost) continue;
      next = {reached << kStepBits | static_cast<std::uint32_t>(d), cost};
      const Open e{open_key(cost + estimate(gx - cx - kDx[d], gy - cy - kDy[d]), cost), n};
      if (!holding) {
        held = e;
        holding = true;
      } else if (Worse{}(held, e)) {
        push(held);
        held = e;
      } else {
        push(e);
      }
    }
  }
  return false;
}

}  // namespace planner

// ---- the built-ins ----

namespace {

planner::Grid* grid_or_report(MpGridId id, const char* what) {
  planner::Grid* g = planner::find(id);
  if (!g) show_debug_message(std::string(what) + ": " + std::to_string(id) + " is not a grid");
  return g;
}

// Marks (or frees) the cells between two room points, edges included; cells off the grid are
// skipped.
void set_area(planner::Grid& g, double x1, double y1, double x2, double y2, bool blocked) {
  const int c0 = std::max(0, g.column(std::min(x1, x2))),
            c1 = std::min(g.w - 1, g.column(std::max(x1, x2)));
  const int r0 = std::max(0, g.row(std::min(y1, y2))),
            r1 = std::min(g.h - 1, g.row(std::max(y1, y2)));
  for (int r = r0; r <= r1; ++r)
    for (int c = c0; c <= c1; ++c) g.set(c, r, blocked);
}

}  // namespace

MpGridId mp_grid_create(double left, double top, double hcells, double vcells, double cellw,
                        double cellh) {
  const double w = std::trunc(hcells), h = std::trunc(vcells);
  if (!(w >= 1 && h >= 1 && cellw > 0 && cellh > 0) ||
      w * h > static_cast<double>(planner::kMaxCells)) {
    show_debug_message("mp_grid_create: no grid of " + std::to_string(hcells) + " x " +
                       std::to_string(vcells) + " cells of " + std::to_string(cellw) + " x " +
                       std::to_string(cellh));
    return -1;
  }
  auto g = std::make_unique<planner::Grid>();
  g->left = left;
  g->top = top;
  g->cellw = cellw;
  g->cellh = cellh;
  g->reset(static_cast<int>(w), static_cast<int>(h));
  planner::grids().push_back(std::move(g));
  return static_cast<MpGridId>(planner::grids().size() - 1);
}

void mp_grid_destroy(MpGridId grid) {
  if (grid_or_report(grid, "mp_grid_destroy")) planner::grids()[grid].reset();
}

void mp_grid_clear_all(MpGridId grid) {
  if (planner::Grid* g = grid_or_report(grid, "mp_grid_clear_all")) g->clear_all();
}

void mp_grid_clear_cell(MpGridId grid, double h, double v) {
  if (planner::Grid* g = grid_or_report(grid, "mp_grid_clear_cell"))
    g->set(static_cast<int>(std::floor(h)), static_cast<int>(std::floor(v)), false);
}

void mp_grid_add_cell(MpGridId grid, double h, double v) {
  if (planner::Grid* g = grid_or_report(grid, "mp_grid_add_cell"))
    g->set(static_cast<int>(std::floor(h)), static_cast<int>(std::floor(v)), true);
}

void mp_grid_clear_rectangle(MpGridId grid, double x1, double y1, double x2, double y2) {
  if (planner::Grid* g = grid_or_report(grid, "mp_grid_clear_rectangle"))
    set_area(*g, x1, y1, x2, y2, false);
}

void mp_grid_add_rectangle(MpGridId grid, double x1, double y1, double x2, double y2) {
  if (planner::Grid* g = grid_or_report(grid, "mp_grid_add_rectangle"))
    set_area(*g, x1, y1, x2, y2, true);
}

void mp_grid_add_instances(MpGridId grid, InstanceId target, bool prec) {
  planner::Grid* g = grid_or_report(grid, "mp_grid_add_instances");
  if (!g) return;
  // A listed instance's record holds its box already worked out: marking by boxes reads no
  // sprite. Marking changes no box, so the records stay current throughout.
  collision::BroadPhase& bp = collision::broad_phase();
  bp.flush();
  collision::for_each_named(collision::resolve(target), [&](Instance& inst) {
    const collision::Entry* e = bp.entry_of(inst);
    if (e && (!prec || e->exact)) {
      set_area(*g, e->box.l, e->box.t, e->box.r, e->box.b, true);
      return;
    }
    const collision::Mask m = collision::mask_at(inst, inst.x, inst.y);
    if (!prec || m.exact) {
      set_area(*g, m.box.l, m.box.t, m.box.r, m.box.b, true);
      return;
    }
    const int c0 = std::max(0, g->column(m.box.l)), c1 = std::min(g->w - 1, g->column(m.box.r));
    const int r0 = std::max(0, g->row(m.box.t)), r1 = std::min(g->h - 1, g->row(m.box.b));
    for (int r = r0; r <= r1; ++r) {
      // The pixels whose cell is (c, r): from the cell's first whole pixel to the next cell's.
      const int top = collision::ceil_pixel(g->top + r * g->cellh);
      const int bottom = collision::ceil_pixel(g->top + (r + 1) * g->cellh) - 1;
      for (int c = c0; c <= c1; ++c) {
        const collision::Span cols{collision::ceil_pixel(g->left + c * g->cellw),
                                   collision::ceil_pixel(g->left + (c + 1) * g->cellw) - 1};
        if (collision::mask_meets_rows(m, top, bottom, [&](int) { return cols; }))
          g->set(c, r, true);
      }
    }
  });
}

double mp_grid_get_cell(MpGridId grid, double h, double v) {
  const planner::Grid* g = grid_or_report(grid, "mp_grid_get_cell");
  if (!g) return -1;
  const int c = static_cast<int>(std::floor(h)), r = static_cast<int>(std::floor(v));
  return g->inside(c, r) && !g->is_blocked(c, r) ? 0 : -1;
}

bool mp_grid_path(MpGridId grid, AssetIndex path, double xstart, double ystart, double xgoal,
                  double ygoal, bool allowdiag) {
  const planner::Grid* g = grid_or_report(grid, "mp_grid_path");
  paths::Path* p = paths::find(path);
  if (!g) return false;
  if (!p) {
    show_debug_message("mp_grid_path: " + std::to_string(path) + " is not a path");
    return false;
  }
  const int sx = g->column(xstart), sy = g->row(ystart);
  const int gx = g->column(xgoal), gy = g->row(ygoal);
  if (!g->inside(sx, sy) || !g->inside(gx, gy) || g->is_blocked(sx, sy) || g->is_blocked(gx, gy))
    return false;
  const std::span<const std::int32_t> route = g->route(sx, sy, gx, gy, allowdiag);
  if (route.empty()) return false;
  p->clear();
  p->add({xstart, ystart, 100});
  for (std::size_t i = 1; i + 1 < route.size(); ++i) {
    const int c = route[i] % g->w, r = route[i] / g->w;
    p->add({g->left + (c + 0.5) * g->cellw, g->top + (r + 0.5) * g->cellh, 100});
  }
  p->add({xgoal, ygoal, 100});
  return true;
}

}  // namespace eng
