// Paths made at run time: their store, the line through their points, and the path_* built-ins.
#include "motion/paths.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <memory>
#include <unordered_map>
#include <utility>

#include "core/slabs.h"
#include "engine/assets.h"
#include "engine/motion.h"
#include "motion/motion_module.h"

namespace eng {

namespace paths {

namespace {

// Paths by index. Indices follow the path names of the asset lists, so a made path never takes
// a named index, and are never reused; a horde makes millions over a night and frees most within
// a few steps. The indices are kept in pages, and a page whose paths are all freed is given
// back, so the store grows with the paths alive rather than with every index handed out.
class Store {
 public:
  Path* find(AssetIndex path) const {
    if (path < 0 || static_cast<std::size_t>(path) >= m_next) return nullptr;
    const Page* page = m_pages[static_cast<std::size_t>(path) / kPage].get();
    return page ? page->slots[static_cast<std::size_t>(path) % kPage].get() : nullptr;
  }
  /// Where find(path) looks last, for a prefetch; nullptr when nowhere.
  const void* entry(AssetIndex path) const {
    if (path < 0 || static_cast<std::size_t>(path) >= m_next) return nullptr;
    const Page* page = m_pages[static_cast<std::size_t>(path) / kPage].get();
    return page ? &page->slots[static_cast<std::size_t>(path) % kPage] : nullptr;
  }
  /// A path as path_add makes it: one freed before when there is one, keeping what it had
  /// allocated, since a horde frees a path for nearly every one it makes.
  std::unique_ptr<Path> fresh() {
    if (m_spare.empty()) return std::make_unique<Path>();
    std::unique_ptr<Path> p = std::move(m_spare.back());
    m_spare.pop_back();
    return p;
  }
  AssetIndex add(std::unique_ptr<Path> p) {
    const std::size_t i = std::max<std::size_t>(m_next, assets().count(AssetKind::Path));
    m_next = i + 1;
    if (m_pages.size() <= i / kPage) m_pages.resize(i / kPage + 1);
    std::unique_ptr<Page>& page = m_pages[i / kPage];
    if (!page) page = std::make_unique<Page>();
    page->slots[i % kPage] = std::move(p);
    ++page->live;
    return static_cast<AssetIndex>(i);
  }
  /// Frees a path that find() gives.
  void erase(AssetIndex path) {
    ++m_frees;
    const auto i = static_cast<std::size_t>(path);
    std::unique_ptr<Page>& page = m_pages[i / kPage];
    std::unique_ptr<Path>& slot = page->slots[i % kPage];
    if (m_spare.size() < kSpare && slot->reset()) m_spare.push_back(std::move(slot));
    slot.reset();
    // The page that new paths go into stays, so a path made and freed again and again (a
    // scratch path) does not make and free its page each time.
    if (--page->live == 0 && i / kPage != (m_next - 1) / kPage) page.reset();
  }
  std::uint64_t frees() const { return m_frees; }
  /// Frees every path, which counts as a free, and hands out indices from the first again.
  void clear() {
    m_pages.clear();
    m_next = 0;
    m_spare.clear();
    ++m_frees;
  }

 private:
  static constexpr std::size_t kPage = 256;
  struct Page {
    std::array<std::unique_ptr<Path>, kPage> slots;
    int live = 0;
  };
  static constexpr std::size_t kSpare = 4096;
  std::vector<std::unique_ptr<Page>> m_pages;
  std::size_t m_next = 0;
  std::uint64_t m_frees = 0;
  std::vector<std::unique_ptr<Path>> m_spare;  ///< freed paths, made as new
};

Store& store() {
  static Store s;
  return s;
}

Sample lerp(const Sample& a, const Sample& b, double t) {
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.speed + (b.speed - a.speed) * t};
}

Sample mid(const PathPoint& a, const PathPoint& b) {
  return {(a.x + b.x) / 2, (a.y + b.y) / 2, (a.speed + b.speed) / 2};
}

Sample sample_of(const PathPoint& p) {
  return {p.x, p.y, p.speed};
}

// A smooth path's curve round one point: a quadratic Bezier from the midpoint of the segment
// before to the midpoint of the segment after, with the point as control.
struct Corner {
  Corner(const PathPoint& prev, const PathPoint& at, const PathPoint& next)
      : a(mid(prev, at)), b(mid(at, next)), c(sample_of(at)) {}
  /// Sample k of the curve's segments + 1.
  Sample at(int k, int segments) const {
    const double t = static_cast<double>(k) / segments, u = 1 - t;
    return {u * u * a.x + 2 * u * t * c.x + t * t * b.x,
            u * u * a.y + 2 * u * t * c.y + t * t * b.y,
            u * u * a.speed + 2 * u * t * c.speed + t * t * b.speed};
  }
  Sample a, b, c;
};

// Whether a corner's samples are worked out without rounding: every coordinate of its two ends
// and its control point a whole number of 32nds below 2^24 (as the cell centres of a planned
// route are). Then each step between two samples is exactly the curve's, which depends only on
// where the ends lie from the control point, and not on where the corner lies in the room.
bool exact(const Corner& c) {
  constexpr double kBelow = 16777216;  // 2^24
  const auto whole_32nds = [](double v) {
    return std::abs(v) < kBelow && v * 32 == std::trunc(v * 32);
  };
  return whole_32nds(c.a.x) && whole_32nds(c.a.y) && whole_32nds(c.b.x) && whole_32nds(c.b.y) &&
         whole_32nds(c.c.x) && whole_32nds(c.c.y);
}

// The lengths of the steps between the samples of exact corners, by shape: a planned route
// turns the same few ways at every cell, so a horde's thousands of routes measure most of their
// corners with additions instead of curve points and square roots. The steps are the ones the
// corner itself would give, bit for bit, so what the cache holds never changes a length.
class CornerSteps {
 public:
  /// The corner's steps, sample 0 to 1 first; nullptr when the corner is not exact.
  const double* of(const Corner& c, int segments) {
    if (!exact(c)) return nullptr;
    const Shape s{c.a.x - c.c.x, c.a.y - c.c.y, c.b.x - c.c.x, c.b.y - c.c.y, segments};
    if (m_last && m_last->first == s) return m_last->second.data();
    auto at = m_steps.find(s);
    if (at == m_steps.end()) {
      // Shapes of paths drawn by hand are many more than a grid's: start over past a bound.
      if (m_steps.size() == kMaxShapes) m_steps.clear();
      std::vector<double> steps(static_cast<std::size_t>(segments));
      Sample last = c.at(0, segments);
      for (int k = 1; k <= segments; ++k) {
        const Sample next = c.at(k, segments);
        steps[static_cast<std::size_t>(k - 1)] = std::hypot(next.x - last.x, next.y - last.y);
        last = next;
      }
      at = m_steps.emplace(s, std::move(steps)).first;
    }
    m_last = &*at;
    return at->second.data();
  }

 private:
  struct Shape {
    double ax, ay, bx, by;
    int segments;
    bool operator==(const Shape&) const = default;
  };
  struct Hash {
    std::size_t operator()(const Shape& s) const {
      std::uint64_t h = static_cast<std::uint64_t>(s.segments);
      for (double v : {s.ax, s.ay, s.bx, s.by}) {
        std::uint64_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        h = (h ^ bits) * 0x100000001b3ull;
        h ^= h >> 29;
      }
      return static_cast<std::size_t>(h);
    }
  };
  static constexpr std::size_t kMaxShapes = 4096;
  std::unordered_map<Shape, std::vector<double>, Hash> m_steps;
  const std::pair<const Shape, std::vector<double>>* m_last = nullptr;
};

CornerSteps& corner_steps() {
  static CornerSteps c;
  return c;
}

/// Corner j of a smooth path of three points or more: round point j of a closed one, round
/// point j + 1 of an open one.
Corner corner_of(const PointList& p, bool closed, std::size_t j) {
  const std::size_t n = p.size();
  return closed ? Corner(p[(j + n - 1) % n], p[j], p[(j + 1) % n])
                : Corner(p[j], p[j + 1], p[j + 2]);
}

constexpr std::size_t kFirstPoints = 4;

// The corners whose samples a path keeps from the start; a few cells of a planned route.
constexpr std::size_t kKeptCorners = 2;

// A look-up walks this many samples on from where the last one ended before it searches.
constexpr int kHintWalk = 8;

}  // namespace

static_assert(sizeof(Path) == 128, "a path's record is two cache lines");

void* Path::operator new(std::size_t size) {
  return slabs::allocate(size);
}

void Path::operator delete(void* p, std::size_t size) {
  slabs::release(p, size);
}

Path* find(AssetIndex path) {
  return store().find(path);
}

std::uint64_t frees() {
  return store().frees();
}

void prefetch_entry(AssetIndex path) {
  if (const void* entry = store().entry(path)) __builtin_prefetch(entry);
}

void Path::add(PathPoint p) {
  // Most paths the horde plans are a few points long: one allocation serves them.
  if (m_points.capacity() == 0) m_points.reserve(kFirstPoints);
  m_points.push_back(p);
  m_plain_speed = m_plain_speed && p.speed == 100;
  m_dirty = true;
}

bool Path::reset() {
  // A long route's buffers are not worth keeping for the short ones most paths are.
  constexpr std::size_t kKeptPoints = 64, kKeptSamples = 1024;
  if (m_points.capacity() > kKeptPoints || m_dist.capacity() > kKeptSamples ||
      m_later.capacity() > kKeptPoints)
    return false;
  PointList points = std::move(m_points);
  DistanceList dist = std::move(m_dist), later = std::move(m_later);
  *this = Path();
  m_points = std::move(points);
  m_dist = std::move(dist);
  m_later = std::move(later);
  m_points.clear();
  m_dist.clear();
  m_later.clear();
  return true;
}

void Path::clear() {
  m_points.clear();
  m_plain_speed = true;
  m_dirty = true;
}

void Path::set_closed(bool closed) {
  m_closed = closed;
  m_dirty = true;
}

void Path::set_kind(int kind) {
  m_kind = kind == 1 ? 1 : 0;
  m_dirty = true;
}

void Path::set_precision(int precision) {
  m_precision = static_cast<std::uint8_t>(std::clamp(precision, 1, 8));
  m_dirty = true;
}

// The samples, in order along the line. A smooth path runs through the midpoints of its
// segments, curving round each point; an open one keeps its two end points, a closed one comes
// back to its first sample.
Sample Path::sample(std::size_t i) const {
  const std::size_t n = m_points.size();
  if (m_kind == 0 || n < 3) return sample_of(m_points[i < n ? i : 0]);
  const int segments = 1 << m_precision;
  const std::size_t per = static_cast<std::size_t>(segments) + 1;
  if (m_closed) {
    if (i == n * per) i = 0;
    const std::size_t at = i / per;
    return Corner(m_points[(at + n - 1) % n], m_points[at], m_points[(at + 1) % n])
        .at(static_cast<int>(i % per), segments);
  }
  if (i == 0) return sample_of(m_points.front());
  if (i == 1 + (n - 2) * per) return sample_of(m_points.back());
  const std::size_t at = (i - 1) / per + 1;
  return Corner(m_points[at - 1], m_points[at], m_points[at + 1])
      .at(static_cast<int>((i - 1) % per), segments);
}

std::size_t Path::corners() const {
  const std::size_t n = m_points.size();
  if (m_kind == 0 || n < 3) return 0;
  return m_closed ? n : n - 2;
}

std::size_t Path::samples() const {
  const std::size_t n = m_points.size();
  if (m_kind == 0 || n < 3) return n + (m_closed && n > 1 ? 1 : 0);
  return corners() * ((std::size_t{1} << m_precision) + 1) + (m_closed ? 1 : 2);
}

template <class Out>
double Path::walk_corner(std::size_t j, double from, Out&& out) const {
  const Corner c = corner_of(m_points, m_closed, j);
  const int segments = 1 << m_precision;
  double d = from;
  out(d);
  if (const double* steps = corner_steps().of(c, segments)) {
    for (int k = 0; k < segments; ++k) out(d += steps[k]);
    return d;
  }
  Sample last = c.at(0, segments);
  for (int k = 1; k <= segments; ++k) {
    const Sample s = c.at(k, segments);
    out(d += std::hypot(s.x - last.x, s.y - last.y));
    last = s;
  }
  return d;
}

void Path::measure() const {
  m_dirty = false;
  m_has_read = false;
  m_dist.clear();
  m_later.clear();
  m_hint = 0;
  const std::size_t n = m_points.size();
  const std::size_t corners = this->corners();
  if (corners == 0) {
    m_dist.reserve(n + 1);
    Sample last;
    auto next = [&](const Sample& s) {
      m_dist.push_back(m_dist.empty() ? 0 : m_dist.back() + std::hypot(s.x - last.x, s.y - last.y));
      last = s;
    };
    for (const PathPoint& p : m_points) next(sample_of(p));
    if (m_closed && n > 1) next(sample_of(m_points[0]));
    m_length = m_dist.empty() ? 0 : m_dist.back();
    return;
  }
  // The whole line is walked for its length, but only the first corners' samples are kept: a
  // horde's leader is planned afresh before it has gone much further. The corners after them
  // keep where they start, and their samples are worked out again, the same, when read.
  const int segments = 1 << m_precision;
  const std::size_t kept = std::min(corners, kKeptCorners);
  m_dist.reserve(kept * (static_cast<std::size_t>(segments) + 1) + 2);
  if (corners > kept) m_later.reserve(corners - kept);
  const auto keep = [this](double d) { m_dist.push_back(d); };
  const auto skip = [](double) {};
  double d = 0;
  Sample last = sample_of(m_points.front());
  if (!m_closed) m_dist.push_back(0);
  for (std::size_t j = 0; j < corners; ++j) {
    const Corner c = corner_of(m_points, m_closed, j);
    const Sample first = c.at(0, segments);
    // A corner starts where the one before it ended (both the midpoint of the segment between
    // them): the gap, nothing, needs no square root.
    const double gx = first.x - last.x, gy = first.y - last.y;
    if ((j > 0 || !m_closed) && (gx != 0 || gy != 0)) d += std::hypot(gx, gy);
    if (j < kept) {
      d = walk_corner(j, d, keep);
    } else {
      m_later.push_back(d);
      d = walk_corner(j, d, skip);
    }
    last = c.at(segments, segments);
  }
  const Sample end = m_closed ? sample(0) : sample_of(m_points.back());
  m_length = d + std::hypot(end.x - last.x, end.y - last.y);
  if (corners == kept) m_dist.push_back(m_length);
}

std::size_t Path::head_samples() const {
  if (corners() <= kKeptCorners) return m_dist.size();
  return (m_closed ? 0 : 1) + kKeptCorners * ((std::size_t{1} << m_precision) + 1);
}

void Path::hold_corner(std::size_t j, std::size_t head) const {
  if (m_dist.size() > head && m_dist.back() == static_cast<double>(j)) return;
  m_dist.resize(head);
  walk_corner(j, m_later[j - kKeptCorners], [this](double v) { m_dist.push_back(v); });
  m_dist.push_back(static_cast<double>(j));
}

std::size_t Path::sample_after(double d, double& before, double& after) const {
  // As a search of the whole line would: no sample lies further than a distance that is not a
  // number.
  if (std::isnan(d)) return kNoSample;
  // Whether the path has corners after its first, and the samples it keeps from the start.
  const bool longer = corners() > kKeptCorners;
  const std::size_t head = longer ? head_samples() : m_dist.size();
  // The stretch of m_dist searched, and the sample index of its first entry.
  std::size_t from = 0, to = head, first_index = 0;
  // Which stretch, from m_dist alone while d lies before the first corners' last sample or
  // inside the corner held, as a follower's reads nearly always do: where the later corners
  // start is read only when d moves on to another.
  const bool held = m_dist.size() > head;
  std::size_t j = held ? static_cast<std::size_t>(m_dist.back()) : 0;
  bool later = false;
  if (longer && !(d < m_dist[head - 1])) {
    if (held && m_dist[head] <= d && d < m_dist[m_dist.size() - 2]) {
      later = true;
    } else if (d >= m_later.front()) {
      // The last corner that starts at or before d.
      later = true;
      j = kKeptCorners +
          static_cast<std::size_t>(std::upper_bound(m_later.begin(), m_later.end(), d) -
                                   m_later.begin()) -
          1;
      hold_corner(j, head);
    }
  }
  if (later) {
    from = head;
    to = m_dist.size() - 1;
    first_index = (m_closed ? 0 : 1) + j * ((std::size_t{1} << m_precision) + 1);
  }
  std::size_t at = from;
  if (m_hint > first_index && m_hint - first_index <= to - from &&
      m_dist[from + (m_hint - first_index) - 1] <= d) {
    // Every sample before the hint lies at or before d: the answer is at the hint or after it.
    at = from + (m_hint - first_index);
    for (int k = 0; k < kHintWalk && at < to && m_dist[at] <= d; ++k) ++at;
  }
  if (!(at < to && d < m_dist[at]))
    at = static_cast<std::size_t>(std::upper_bound(m_dist.begin() + static_cast<std::ptrdiff_t>(at),
                                                   m_dist.begin() + static_cast<std::ptrdiff_t>(to), d) -
                                  m_dist.begin());
  std::size_t i = first_index + (at - from);
  // The first sample always lies at or before d, so there is one before the answer.
  before = m_dist[at - 1];
  if (at < to) {
    after = m_dist[at];
  } else if (!later) {
    // Past the first corners: the next corner's first sample (a short path has no more).
    if (!longer) return kNoSample;
    after = m_later.front();
  } else if (j + 1 < corners()) {
    after = m_later[j + 1 - kKeptCorners];
  } else {
    // Past the last corner, the line's end lies beyond d unless d is the whole length.
    after = m_length;
    if (!(m_length > d)) return kNoSample;
  }
  m_hint = static_cast<std::uint32_t>(i);
  return i;
}

void Path::prefetch() const {
  const std::size_t n = m_points.size();
  if (n == 0) return;
  __builtin_prefetch(m_points.data());
  // The last look-up ended between samples hint - 1 and hint: on a straight path the points
  // themselves, on a smooth one the corner round the point after `at`.
  std::size_t at = m_hint > 0 ? m_hint - 1 : 0;
  if (corners() > 0) {
    const std::size_t lead = m_closed ? 0 : 1;
    at = at >= lead ? (at - lead) / ((std::size_t{1} << m_precision) + 1) : 0;
  }
  __builtin_prefetch(&m_points[std::min(at, n - 1)]);
  __builtin_prefetch(&m_points[std::min(at + 2, n - 1)]);
  if (const std::size_t kept = m_dist.size(); kept > 0) {
    // Past the first corners the hint lies in the corner held, after them in m_dist.
    std::size_t hint = m_hint;
    if (const std::size_t head = head_samples(); hint >= head && kept > head)
      hint = head + (hint - (m_closed ? 0 : 1)) % ((std::size_t{1} << m_precision) + 1);
    __builtin_prefetch(&m_dist[std::min<std::size_t>(hint > 0 ? hint - 1 : 0, kept - 1)]);
    __builtin_prefetch(&m_dist[std::min<std::size_t>(hint, kept - 1)]);
  }
}

Sample Path::at(double pos) const {
  if (m_dirty) measure();
  // The same bits read the same point: a look-up is worked out from the position alone.
  if (m_has_read && std::bit_cast<std::uint64_t>(pos) == std::bit_cast<std::uint64_t>(m_read_pos))
    return m_read;
  m_read = look_up(pos);
  m_read_pos = pos;
  m_has_read = true;
  return m_read;
}

Sample Path::at_once(double pos) const {
  if (m_dirty) measure();
  return look_up(pos);
}

Sample Path::look_up(double pos) const {
  if (m_dist.empty()) return {0, 0, 100};
  if (!(m_length > 0)) return sample(0);
  const double d = std::clamp(pos, 0.0, 1.0) * m_length;
  // The first sample lies at 0, never after d.
  double before = 0, after = 0;
  const std::size_t i = sample_after(d, before, after);
  if (i == kNoSample) return sample(samples() - 1);
  const double span = after - before;
  if (!(span > 0)) return sample(i - 1);
  const auto [a, b] = samples_to(i);
  return lerp(a, b, (d - before) / span);
}

std::pair<Sample, Sample> Path::samples_to(std::size_t i) const {
  // Two samples of one corner (a follower reads between them at nearly every step) come from
  // the corner worked out once.
  if (const std::size_t lead = m_closed ? 0 : 1; corners() > 0 && i - 1 >= lead) {
    const std::size_t per = (std::size_t{1} << m_precision) + 1, j = (i - 1 - lead) / per;
    const auto k = static_cast<int>((i - 1 - lead) % per);
    const int segments = 1 << m_precision;
    if (j < corners() && k < segments) {
      const Corner c = corner_of(m_points, m_closed, j);
      return {c.at(k, segments), c.at(k + 1, segments)};
    }
  }
  return {sample(i - 1), sample(i)};
}

}  // namespace paths

// ---- the built-ins ----

namespace {

const paths::PathPoint* point_of(AssetIndex path, double n) {
  const paths::Path* p = paths::find(path);
  if (!p || !(n >= 0) || n >= static_cast<double>(p->points().size())) return nullptr;
  return &p->points()[static_cast<std::size_t>(n)];
}

}  // namespace

AssetIndex path_add() {
  return paths::store().add(paths::store().fresh());
}

void path_add_point(AssetIndex path, double x, double y, double speed) {
  if (paths::Path* p = paths::find(path)) p->add({x, y, speed});
}

void path_clear_points(AssetIndex path) {
  if (paths::Path* p = paths::find(path)) p->clear();
}

void path_set_closed(AssetIndex path, bool closed) {
  if (paths::Path* p = paths::find(path)) p->set_closed(closed);
}

void path_set_kind(AssetIndex path, double kind) {
  if (paths::Path* p = paths::find(path)) p->set_kind(static_cast<int>(kind));
}

void path_set_precision(AssetIndex path, double precision) {
  if (paths::Path* p = paths::find(path)) p->set_precision(static_cast<int>(precision));
}

void path_delete(AssetIndex path) {
  if (paths::find(path)) paths::store().erase(path);
}

AssetIndex path_duplicate(AssetIndex path) {
  const paths::Path* p = paths::find(path);
  if (!p) return -1;
  return paths::store().add(std::make_unique<paths::Path>(*p));
}

bool path_exists(AssetIndex path) {
  return paths::find(path) != nullptr;
}

void path_prefetch(AssetIndex path) {
  if (const paths::Path* p = paths::find(path))
    for (std::size_t line = 0; line < sizeof(paths::Path); line += 64)
      __builtin_prefetch(reinterpret_cast<const char*>(p) + line);
}

double path_get_x(AssetIndex path, double pos) {
  const paths::Path* p = paths::find(path);
  return p ? p->at(pos).x : -1;
}

double path_get_y(AssetIndex path, double pos) {
  const paths::Path* p = paths::find(path);
  return p ? p->at(pos).y : -1;
}

double path_get_speed(AssetIndex path, double pos) {
  const paths::Path* p = paths::find(path);
  return p ? p->speed_at(pos) : -1;
}

double path_get_length(AssetIndex path) {
  const paths::Path* p = paths::find(path);
  return p ? p->length() : -1;
}

double path_get_number(AssetIndex path) {
  const paths::Path* p = paths::find(path);
  return p ? static_cast<double>(p->points().size()) : -1;
}

double path_get_point_x(AssetIndex path, double n) {
  const paths::PathPoint* pt = point_of(path, n);
  return pt ? pt->x : -1;
}

double path_get_point_y(AssetIndex path, double n) {
  const paths::PathPoint* pt = point_of(path, n);
  return pt ? pt->y : -1;
}

double path_get_point_speed(AssetIndex path, double n) {
  const paths::PathPoint* pt = point_of(path, n);
  return pt ? pt->speed : -1;
}

bool path_get_closed(AssetIndex path) {
  const paths::Path* p = paths::find(path);
  return p && p->closed();
}

namespace detail {
void reset_paths() {
  paths::store().clear();
}
}  // namespace detail

}  // namespace eng
