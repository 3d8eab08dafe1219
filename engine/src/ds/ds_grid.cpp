// Grids: w x h cells in one flat vector, row by row.
#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

#include "ds/shuffle.h"
#include "ds/store.h"
#include "ds/text.h"
#include "engine/debug.h"

namespace eng {

using ds::Grid;
using ds::grid_of;
using ds::to_index;

namespace {

enum class Op { set, add, multiply };

/// Writes one cell; false when the cell and the value are of kinds the operation cannot combine.
bool apply(Value& cell, const Value& v, Op op) {
  // Kinds are never converted: a set fits any cell, an add needs two reals or two strings, a
  // multiply two reals. On false the cell keeps its old value.
  switch (op) {
    case Op::set:
      cell = v;
      return true;
    case Op::add:
      if (cell.is_real() && v.is_real()) {
        cell = cell.real() + v.real();
        return true;
      }
      // Adding strings appends, so a cell "ab" plus "c" becomes "abc".
      if (cell.is_string() && v.is_string()) {
        cell = cell.str() + v.str();
        return true;
      }
      return false;
    case Op::multiply:
      if (cell.is_real() && v.is_real()) {
        cell = cell.real() * v.real();
        return true;
      }
      return false;
  }
  return false;
}

// Takes the count for a whole call, so a region with many unfit cells gives one debug line rather
// than one per cell.
void report_mismatch(const char* fn, int failures) {
  if (failures > 0) {
    show_debug_message(std::string(fn) + ": left " + std::to_string(failures) +
                       " cell(s) whose kind does not fit the value");
  }
}

/// Cells [x1, x2] x [y1, y2] after clipping; empty when x1 > x2 or y1 > y2.
struct Rect {
  // The defaults already describe an empty rectangle (x2 below x1), so returning {} makes each_in
  // visit nothing.
  long long x1 = 0, y1 = 0, x2 = -1, y2 = -1;
};

/// A corner coordinate: its whole part, held just outside the grid when beyond it.
long long corner(double d, int size) {
  // Clamping comes before the cast because converting a double that long long cannot hold is
  // undefined. With size 5, 7.9 gives 5 and -3 gives -1, both outside, while 4.9 gives 4 and -0.5
  // truncates to 0, inside. NaN would pass through the clamp, so callers must rule it out.
  return static_cast<long long>(std::trunc(std::clamp(d, -1.0, static_cast<double>(size))));
}

// The corners may come in either order. A span wholly outside turns out empty: with w = 5, columns
// 7 to 9 both become 5, giving x1 = 5 and x2 = 4; columns -3 to -2 give x1 = 0 and x2 = -1.
Rect region(const Grid& g, double x1, double y1, double x2, double y2) {
  if (std::isnan(x1) || std::isnan(y1) || std::isnan(x2) || std::isnan(y2)) return {};
  const long long ax = corner(x1, g.w), bx = corner(x2, g.w);
  const long long ay = corner(y1, g.h), by = corner(y2, g.h);
  return {std::max(0LL, std::min(ax, bx)), std::max(0LL, std::min(ay, by)),
          std::min<long long>(g.w - 1, std::max(ax, bx)),
          std::min<long long>(g.h - 1, std::max(ay, by))};
}

/// Calls fn(x, y, cell) for every cell of the rectangle, row by row; fn returns false to stop.
template <class F>
void each_in(Grid& g, const Rect& r, F&& fn) {
  // Row order is what makes "first match" in find mean lowest y, then lowest x, and what keeps
  // block in apply_grid_region in step with its second loop.
  for (long long y = r.y1; y <= r.y2; ++y) {
    for (long long x = r.x1; x <= r.x2; ++x) {
      if (!fn(x, y, g.cells[x + y * g.w])) return;
    }
  }
}

/// The same over the disk of radius r around (xm, ym).
template <class F>
void each_in_disk(Grid& g, double xm, double ym, double r, F&& fn) {
  // Written as !(r >= 0) so that a NaN radius is refused along with a negative one.
  if (!(r >= 0) || std::isnan(xm) || std::isnan(ym)) return;
  const Rect box =
      region(g, std::ceil(xm - r), std::ceil(ym - r), std::floor(xm + r), std::floor(ym + r));
  // The box only narrows the search; the distance test decides. For a tiny disk the rounded
  // corners can cross (xm = 2.5, r = 0.2 gives 3 and 2), region puts them back in order, and the
  // test then rejects both columns.
  const double r2 = r * r;
  each_in(g, box, [&](long long x, long long y, Value& cell) {
    const double dx = x - xm, dy = y - ym;
    // A cell counts as the point (x, y), border included. Cells outside yield true, which
    // continues the walk without calling fn. With r = 1 around (2, 2) the box has 9 cells and 5
    // pass, since the corners lie at squared distance 2.
    return dx * dx + dy * dy > r2 || fn(x, y, cell);
  });
}

void apply_region(DsId id, double x1, double y1, double x2, double y2, const Value& v, Op op,
                  const char* fn) {
  Grid* g = grid_of(id, fn);
  if (!g) return;
  int failures = 0;
  each_in(*g, region(*g, x1, y1, x2, y2), [&](long long, long long, Value& cell) {
    // A cell that does not fit is counted and the walk goes on, so the fitting cells are still
    // changed.
    failures += !apply(cell, v, op);
    return true;
  });
  report_mismatch(fn, failures);
}

void apply_disk(DsId id, double xm, double ym, double r, const Value& v, Op op, const char* fn) {
  Grid* g = grid_of(id, fn);
  if (!g) return;
  int failures = 0;
  each_in_disk(*g, xm, ym, r, [&](long long, long long, Value& cell) {
    failures += !apply(cell, v, op);
    return true;
  });
  report_mismatch(fn, failures);
}

void apply_grid_region(DsId id, DsId source, double x1, double y1, double x2, double y2,
                       double xpos, double ypos, Op op, const char* fn) {
  Grid* g = grid_of(id, fn);
  Grid* s = grid_of(source, fn);
  if (!g || !s) return;
  const Rect r = region(*s, x1, y1, x2, y2);
  // This also shields the casts below: a NaN among x1 to y2 has already made the region empty, and
  // a NaN target is caught here.
  if (r.x1 > r.x2 || r.y1 > r.y2 || std::isnan(xpos) || std::isnan(ypos)) return;
  // The region's unclipped corner lands on (xpos, ypos).
  auto whole = [](double d) {
    // The bound keeps the cast defined and leaves the sums and differences below far from
    // overflow.
    return static_cast<long long>(std::trunc(std::clamp(d, -1e15, 1e15)));
  };
  // The offset comes from the corner as given, not as clipped. With x1 = -2 and xpos = 0, dx is 2,
  // so source column 0 lands in column 2 and columns 0 and 1 stay untouched.
  const long long dx = whole(xpos) - whole(std::min(x1, x2));
  const long long dy = whole(ypos) - whole(std::min(y1, y2));
  // Copied first, since source and destination may overlap (or be one grid).
  std::vector<Value> block;
  block.reserve((r.x2 - r.x1 + 1) * (r.y2 - r.y1 + 1));
  each_in(*s, r, [&](long long, long long, Value& cell) {
    block.push_back(cell);
    return true;
  });
  int failures = 0;
  std::size_t k = 0;
  for (long long y = r.y1; y <= r.y2; ++y) {
    // k advances in the loop header, so the continue for a cell landing outside the destination
    // still steps over its entry in block. Such cells are dropped without counting as failures.
    for (long long x = r.x1; x <= r.x2; ++x, ++k) {
      const long long tx = x + dx, ty = y + dy;
      if (tx < 0 || ty < 0 || tx >= g->w || ty >= g->h) continue;
      failures += !apply(g->cells[tx + ty * g->w], block[k], op);
    }
  }
  report_mismatch(fn, failures);
}

enum class Reduce { max, min, sum, mean };

/// Folds the real cells that `walk` visits; 0 when there are none.
template <class Walk>
double reduce(Reduce how, Walk&& walk) {
  double acc = 0;
  long long n = 0;
  walk([&](long long, long long, Value& cell) {
    // Cells that are not real count neither in the sum nor in n: 2, "a", 4 has the mean 6 / 2 = 3.
    if (!cell.is_real()) return true;
    const double d = cell.real();
    // The first real cell seeds the result. Starting from 0 instead would give 0 as the maximum of
    // -5 and -2.
    if (n == 0) {
      acc = d;
    } else if (how == Reduce::max) {
      acc = std::max(acc, d);
    } else if (how == Reduce::min) {
      acc = std::min(acc, d);
    } else {
      acc += d;
    }
    ++n;
    return true;
  });
  return how == Reduce::mean && n > 0 ? acc / n : acc;
}

double reduce_region(DsId id, double x1, double y1, double x2, double y2, Reduce how,
                     const char* fn) {
  Grid* g = grid_of(id, fn);
  if (!g) return 0;
  // The region is bound into the walk here, so the same fold serves rectangles and disks. A
  // missing grid gives 0, just as a region without real cells does.
  return reduce(how, [&](auto&& f) { each_in(*g, region(*g, x1, y1, x2, y2), f); });
}

double reduce_disk(DsId id, double xm, double ym, double r, Reduce how, const char* fn) {
  Grid* g = grid_of(id, fn);
  if (!g) return 0;
  return reduce(how, [&](auto&& f) { each_in_disk(*g, xm, ym, r, f); });
}

struct Found {
  // Regions are clipped to coordinates of 0 and up, so -1 can only mean "not found"; the callers
  // rely on this when they test x >= 0.
  long long x = -1, y = -1;
};

/// The first cell equal to v that `walk` visits.
template <class Walk>
Found find(const Value& v, Walk&& walk) {
  Found found;
  walk([&](long long x, long long y, Value& cell) {
    if (!(cell == v)) return true;
    found = {x, y};
    // False ends the walk through each_in; in a disk it passes through the || of the distance test
    // unchanged.
    return false;
  });
  return found;
}

Found find_region(DsId id, double x1, double y1, double x2, double y2, const Value& v,
                  const char* fn) {
  Grid* g = grid_of(id, fn);
  if (!g) return {};
  return find(v, [&](auto&& f) { each_in(*g, region(*g, x1, y1, x2, y2), f); });
}

Found find_disk(DsId id, double xm, double ym, double r, const Value& v, const char* fn) {
  Grid* g = grid_of(id, fn);
  if (!g) return {};
  return find(v, [&](auto&& f) { each_in_disk(*g, xm, ym, r, f); });
}

/// The whole part of a size, or -1 when it is negative, NaN or holds too many cells.
bool size_of(double w, double h, int& iw, int& ih, const char* fn) {
  const long long a = to_index(w), b = to_index(h);
  // Each side is bounded before the product is formed, as || stops at the first hit. A side of 0
  // is accepted and gives a grid without cells.
  if (a < 0 || b < 0 || a > kDsMaxCells || b > kDsMaxCells || a * b > kDsMaxCells) {
    show_debug_message(std::string(fn) + ": refused the size " + std::to_string(w) + " x " +
                       std::to_string(h));
    return false;
  }
  // iw and ih are written only on success, so a caller must return on false before reading them.
  iw = static_cast<int>(a);
  ih = static_cast<int>(b);
  return true;
}

Value* cell_at(Grid& g, double x, double y) {
  const long long i = to_index(x), j = to_index(y);
  // Single cells are not clipped as regions are: a position outside gives null, which apply_cell
  // turns into no change and ds_grid_get into a default Value.
  if (i < 0 || j < 0 || i >= g.w || j >= g.h) return nullptr;
  return &g.cells[i + j * g.w];
}

void apply_cell(DsId id, double x, double y, const Value& v, Op op, const char* fn) {
  Grid* g = grid_of(id, fn);
  Value* cell = g ? cell_at(*g, x, y) : nullptr;
  // The bool becomes a count of 0 or 1, so a cell that fits reports nothing.
  if (cell) report_mismatch(fn, !apply(*cell, v, op));
}

}  // namespace

DsId ds_grid_create(double w, double h) {
  int iw, ih;
  if (!size_of(w, h, iw, ih, __func__)) return -1;
  const DsId id = ds::grids().create();
  Grid& g = *ds::grids().find(id);
  g.w = iw;
  g.h = ih;
  // New cells hold the real 0, so numbers can be added at once, while adding a string to a fresh
  // cell is a mismatch. The cast makes the product be computed in size_t rather than int.
  g.cells.assign(static_cast<std::size_t>(iw) * ih, Value(0.0));
  return id;
}

void ds_grid_destroy(DsId id) {
  // The lookup runs only when there was nothing to take, and its result is dropped: it is there so
  // a bad id is handled under this function's name, as in the other calls.
  if (!ds::grids().take(id)) grid_of(id, __func__);
}

int ds_grid_width(DsId id) {
  Grid* g = grid_of(id, __func__);
  return g ? g->w : 0;
}

int ds_grid_height(DsId id) {
  Grid* g = grid_of(id, __func__);
  return g ? g->h : 0;
}

void ds_grid_clear(DsId id, const Value& v) {
  if (Grid* g = grid_of(id, __func__)) std::fill(g->cells.begin(), g->cells.end(), v);
}

void ds_grid_resize(DsId id, double w, double h) {
  Grid* g = grid_of(id, __func__);
  int iw, ih;
  if (!g || !size_of(w, h, iw, ih, __func__)) return;
  // A new width moves every row after the first, so the cells cannot stay in place: going from
  // width 3 to 5, cell (1, 2) moves from index 7 to 11. Cells beyond the new size are lost and
  // added ones are 0.
  std::vector<Value> cells(static_cast<std::size_t>(iw) * ih, Value(0.0));
  for (int y = 0; y < std::min(ih, g->h); ++y) {
    for (int x = 0; x < std::min(iw, g->w); ++x) {
      cells[x + y * iw] = std::move(g->cells[x + y * g->w]);
    }
  }
  g->w = iw;
  g->h = ih;
  g->cells = std::move(cells);
}

Value ds_grid_get(DsId id, double x, double y) {
  Grid* g = grid_of(id, __func__);
  Value* cell = g ? cell_at(*g, x, y) : nullptr;
  return cell ? *cell : Value();
}

void ds_grid_set(DsId id, double x, double y, const Value& v) {
  apply_cell(id, x, y, v, Op::set, __func__);
}
void ds_grid_add(DsId id, double x, double y, const Value& v) {
  apply_cell(id, x, y, v, Op::add, __func__);
}
void ds_grid_multiply(DsId id, double x, double y, const Value& v) {
  apply_cell(id, x, y, v, Op::multiply, __func__);
}

void ds_grid_set_region(DsId id, double x1, double y1, double x2, double y2, const Value& v) {
  apply_region(id, x1, y1, x2, y2, v, Op::set, __func__);
}
void ds_grid_add_region(DsId id, double x1, double y1, double x2, double y2, const Value& v) {
  apply_region(id, x1, y1, x2, y2, v, Op::add, __func__);
}
void ds_grid_multiply_region(DsId id, double x1, double y1, double x2, double y2, const Value& v) {
  apply_region(id, x1, y1, x2, y2, v, Op::multiply, __func__);
}

void ds_grid_set_disk(DsId id, double xm, double ym, double r, const Value& v) {
  apply_disk(id, xm, ym, r, v, Op::set, __func__);
}
void ds_grid_add_disk(DsId id, double xm, double ym, double r, const Value& v) {
  apply_disk(id, xm, ym, r, v, Op::add, __func__);
}
void ds_grid_multiply_disk(DsId id, double xm, double ym, double r, const Value& v) {
  apply_disk(id, xm, ym, r, v, Op::multiply, __func__);
}

void ds_grid_set_grid_region(DsId id, DsId source, double x1, double y1, double x2, double y2,
                             double xpos, double ypos) {
  apply_grid_region(id, source, x1, y1, x2, y2, xpos, ypos, Op::set, __func__);
}
void ds_grid_add_grid_region(DsId id, DsId source, double x1, double y1, double x2, double y2,
                             double xpos, double ypos) {
  apply_grid_region(id, source, x1, y1, x2, y2, xpos, ypos, Op::add, __func__);
}
void ds_grid_multiply_grid_region(DsId id, DsId source, double x1, double y1, double x2, double y2,
                                  double xpos, double ypos) {
  apply_grid_region(id, source, x1, y1, x2, y2, xpos, ypos, Op::multiply, __func__);
}

double ds_grid_get_max(DsId id, double x1, double y1, double x2, double y2) {
  return reduce_region(id, x1, y1, x2, y2, Reduce::max, __func__);
}
double ds_grid_get_min(DsId id, double x1, double y1, double x2, double y2) {
  return reduce_region(id, x1, y1, x2, y2, Reduce::min, __func__);
}
double ds_grid_get_sum(DsId id, double x1, double y1, double x2, double y2) {
  return reduce_region(id, x1, y1, x2, y2, Reduce::sum, __func__);
}
double ds_grid_get_mean(DsId id, double x1, double y1, double x2, double y2) {
  return reduce_region(id, x1, y1, x2, y2, Reduce::mean, __func__);
}
double ds_grid_get_disk_max(DsId id, double xm, double ym, double r) {
  return reduce_disk(id, xm, ym, r, Reduce::max, __func__);
}
double ds_grid_get_disk_min(DsId id, double xm, double ym, double r) {
  return reduce_disk(id, xm, ym, r, Reduce::min, __func__);
}
double ds_grid_get_disk_sum(DsId id, double xm, double ym, double r) {
  return reduce_disk(id, xm, ym, r, Reduce::sum, __func__);
}
double ds_grid_get_disk_mean(DsId id, double xm, double ym, double r) {
  return reduce_disk(id, xm, ym, r, Reduce::mean, __func__);
}

bool ds_grid_value_exists(DsId id, double x1, double y1, double x2, double y2, const Value& v) {
  return find_region(id, x1, y1, x2, y2, v, __func__).x >= 0;
}
int ds_grid_value_x(DsId id, double x1, double y1, double x2, double y2, const Value& v) {
  // The same search as in ds_grid_value_y, so on an unchanged grid the two results name one cell.
  // Both are -1 when nothing matches.
  return static_cast<int>(find_region(id, x1, y1, x2, y2, v, __func__).x);
}
int ds_grid_value_y(DsId id, double x1, double y1, double x2, double y2, const Value& v) {
  return static_cast<int>(find_region(id, x1, y1, x2, y2, v, __func__).y);
}
bool ds_grid_value_disk_exists(DsId id, double xm, double ym, double r, const Value& v) {
  return find_disk(id, xm, ym, r, v, __func__).x >= 0;
}
int ds_grid_value_disk_x(DsId id, double xm, double ym, double r, const Value& v) {
  return static_cast<int>(find_disk(id, xm, ym, r, v, __func__).x);
}
int ds_grid_value_disk_y(DsId id, double xm, double ym, double r, const Value& v) {
  return static_cast<int>(find_disk(id, xm, ym, r, v, __func__).y);
}

void ds_grid_copy(DsId dest, DsId src) {
  Grid* d = grid_of(dest, __func__);
  Grid* s = grid_of(src, __func__);
  // Copies the size along with the cells, so whatever dest held, and its dimensions, are replaced.
  if (d && s && d != s) *d = *s;
}

void ds_grid_shuffle(DsId id) {
  // Cells are shuffled singly over the whole grid, so rows do not stay together.
  if (Grid* g = grid_of(id, __func__)) ds::shuffle(g->cells);
}

void ds_grid_sort(DsId id, double column, bool ascending) {
  Grid* g = grid_of(id, __func__);
  const long long c = to_index(column);
  if (!g || c < 0 || c >= g->w) return;
  // Row numbers are sorted first and whole rows moved afterwards, because key reads g->cells
  // during the sort and needs them intact.
  std::vector<int> rows(g->h);
  std::iota(rows.begin(), rows.end(), 0);
  auto key = [&](int row) -> const Value& { return g->cells[c + row * g->w]; };
  std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) {
    // Descending order swaps the arguments instead of negating the result, which would call equal
    // keys less than each other and break the sort's ordering rule. Ties keep their old order both
    // ways: keys 3, 1, 3 give rows 1, 0, 2 ascending and 0, 2, 1 descending.
    return ascending ? ds::value_less(key(a), key(b)) : ds::value_less(key(b), key(a));
  });
  std::vector<Value> cells;
  cells.reserve(g->cells.size());
  // rows holds each row number once, so no row is moved from twice.
  for (int row : rows) {
    auto first = g->cells.begin() + static_cast<std::ptrdiff_t>(row) * g->w;
    cells.insert(cells.end(), std::make_move_iterator(first),
                 std::make_move_iterator(first + g->w));
  }
  g->cells = std::move(cells);
}

std::string ds::write(const Grid& g) {
  // The tag, width and height come first because ds_grid_read needs the size before the cells,
  // which follow row by row in storage order.
  std::string out = "G1,";
  text::put_count(out, g.w);
  text::put_count(out, g.h);
  out.reserve(out.size() + g.cells.size() * 2);
  for (const Value& v : g.cells) text::put_value(out, v);
  return out;
}

std::string ds_grid_write(DsId id) {
  Grid* g = grid_of(id, __func__);
  return g ? ds::write(*g) : std::string();
}

bool ds_grid_read(DsId id, std::string_view t) {
  Grid* g = grid_of(id, __func__);
  if (!g) return false;
  ds::text::Reader r(t);
  long long w = 0, h = 0;
  // Everything is read into a separate grid and moved over at the very end, so refused text leaves
  // the existing grid as it was.
  Grid staged;
  if (r.tag("G1") && r.count(w, kDsMaxCells) && r.count(h, kDsMaxCells)) {
    // Every cell takes at least two characters: a damaged size is caught before allocating.
    if (w * h > std::min(kDsMaxCells, r.left() / 2)) {
      // For example, 3 x 2 cells with 10 characters left are refused, as 6 exceeds 10 / 2.
      show_debug_message("ds_grid_read: refused damaged text (" + std::to_string(w) + " x " +
                         std::to_string(h) + " cells cannot fit in it)");
      return false;
    }
    staged.w = static_cast<int>(w);
    staged.h = static_cast<int>(h);
    staged.cells.resize(static_cast<std::size_t>(w * h));
    for (Value& cell : staged.cells) {
      if (!r.value(cell)) break;
    }
  }
  // A bad tag, count or cell is not handled where it occurs; those paths all fall through to here,
  // where finish decides whether the text is accepted.
  if (!r.finish()) {
    show_debug_message("ds_grid_read: refused damaged text (" + r.error() + ")");
    return false;
  }
  *g = std::move(staged);
  return true;
}

}  // namespace eng
