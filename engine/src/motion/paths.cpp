// Paths made at run time: their store, the line through their points, and the path_* built-ins.
#include "motion/paths.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/assets.h"
#include "engine/motion.h"

namespace eng {

namespace paths {

namespace {

// Indices follow the path names of the asset lists, so a made path never takes a named index.
std::vector<std::unique_ptr<Path>>& store() {
  static std::vector<std::unique_ptr<Path>> s;
  return s;
}

Sample lerp(const Sample& a, const Sample& b, double t) {
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.speed + (b.speed - a.speed) * t,
          a.dist + (b.dist - a.dist) * t};
}

Sample mid(const PathPoint& a, const PathPoint& b) {
  return {(a.x + b.x) / 2, (a.y + b.y) / 2, (a.speed + b.speed) / 2, 0};
}

Sample sample_of(const PathPoint& p) {
  return {p.x, p.y, p.speed, 0};
}

}  // namespace

Path* find(AssetIndex path) {
  auto& s = store();
  return path >= 0 && path < static_cast<AssetIndex>(s.size()) ? s[path].get() : nullptr;
}

void Path::add(PathPoint p) {
  m_points.push_back(p);
  m_dirty = true;
}

void Path::clear() {
  m_points.clear();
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
  m_precision = std::clamp(precision, 1, 8);
  m_dirty = true;
}

// The drawn line. A smooth path runs through the midpoints of its segments, curving around each
// point as a quadratic Bezier with that point as control; an open one keeps its two end points.
void Path::rebuild() const {
  m_dirty = false;
  m_line.clear();
  const std::size_t n = m_points.size();
  if (m_kind == 0 || n < 3) {
    for (const PathPoint& p : m_points) m_line.push_back(sample_of(p));
    if (m_closed && n > 1) m_line.push_back(sample_of(m_points[0]));
  } else {
    const int segments = 1 << m_precision;
    auto corner = [&](std::size_t prev, std::size_t at, std::size_t next) {
      const Sample a = mid(m_points[prev], m_points[at]), b = mid(m_points[at], m_points[next]);
      const Sample c = sample_of(m_points[at]);
      for (int k = 0; k <= segments; ++k) {
        const double t = static_cast<double>(k) / segments, u = 1 - t;
        m_line.push_back({u * u * a.x + 2 * u * t * c.x + t * t * b.x,
                          u * u * a.y + 2 * u * t * c.y + t * t * b.y,
                          u * u * a.speed + 2 * u * t * c.speed + t * t * b.speed, 0});
      }
    };
    if (m_closed) {
      for (std::size_t i = 0; i < n; ++i) corner((i + n - 1) % n, i, (i + 1) % n);
      m_line.push_back(m_line.front());
    } else {
      m_line.push_back(sample_of(m_points.front()));
      for (std::size_t i = 1; i + 1 < n; ++i) corner(i - 1, i, i + 1);
      m_line.push_back(sample_of(m_points.back()));
    }
  }
  for (std::size_t i = 1; i < m_line.size(); ++i)
    m_line[i].dist = m_line[i - 1].dist +
                     std::hypot(m_line[i].x - m_line[i - 1].x, m_line[i].y - m_line[i - 1].y);
}

double Path::length() const {
  if (m_dirty) rebuild();
  return m_line.empty() ? 0 : m_line.back().dist;
}

Sample Path::at(double pos) const {
  if (m_dirty) rebuild();
  if (m_line.empty()) return {0, 0, 100, 0};
  const double total = m_line.back().dist;
  if (!(total > 0)) return m_line.front();
  const double d = std::clamp(pos, 0.0, 1.0) * total;
  auto it = std::upper_bound(m_line.begin(), m_line.end(), d,
                             [](double v, const Sample& s) { return v < s.dist; });
  if (it == m_line.end()) return m_line.back();
  if (it == m_line.begin()) return m_line.front();
  const Sample& b = *it;
  const Sample& a = *(it - 1);
  const double span = b.dist - a.dist;
  return span > 0 ? lerp(a, b, (d - a.dist) / span) : a;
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
  auto& s = paths::store();
  const auto index = std::max<std::size_t>(s.size(), assets().count(AssetKind::Path));
  s.resize(index + 1);
  s[index] = std::make_unique<paths::Path>();
  return static_cast<AssetIndex>(index);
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
  if (paths::find(path)) paths::store()[path].reset();
}

AssetIndex path_duplicate(AssetIndex path) {
  const paths::Path* p = paths::find(path);
  if (!p) return -1;
  const paths::Path copy = *p;
  const AssetIndex index = path_add();
  *paths::store()[index] = copy;
  return index;
}

bool path_exists(AssetIndex path) {
  return paths::find(path) != nullptr;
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
  return p ? p->at(pos).speed : -1;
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

}  // namespace eng
