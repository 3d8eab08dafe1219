// The collision and distance queries: the calling instance's (place_meeting, distance_to_object
// ...) and the free ones (collision_point, collision_rectangle ...).
#include <algorithm>
#include <cmath>

#include "collision/nearest.h"
#include "collision/targets.h"
#include "engine/collision.h"

namespace eng {

namespace collision {

Target resolve(InstanceId target) {
  Target t;
  Instance* one = nullptr;
  if (target >= kFirstInstanceId) {
    one = find_active(target);
  } else if (target == self) {
    one = self_instance();
  } else if (target == other) {
    one = other_instance();
  } else if (target == all) {
    t.kind = Target::Kind::All;
    return t;
  } else if (target >= 0) {
    t.kind = Target::Kind::Object;
    t.obj = target;
    return t;
  }
  if (detail::usable(one)) {
    t.kind = Target::Kind::One;
    t.one = one;
  }
  return t;
}

bool nearest_origin(double x, double y, ObjectIndex obj, InstanceId& found) {
  // Below this many, the scan reads fewer lines than the cells would.
  constexpr std::int64_t kFewToScan = 64;
  // Masks whose origins lie further outside their boxes than this leave the answer to the scan.
  constexpr double kMaxReach = 1024;
  constexpr double kRoomLimit = BroadPhase::kFarPixel / 2;
  BroadPhase& bp = broad_phase();
  bp.flush();
  if (!(std::abs(x) < kRoomLimit && std::abs(y) < kRoomLimit) || obj < 0 ||
      bp.family_count(obj) < kFewToScan || bp.family_far(obj) > 0 ||
      !(bp.origin_reach() <= kMaxReach))
    return false;
  // An instance whose box misses the square of half-side r around the point's pixel has its
  // origin further than r - reach from the point along one axis, so its distance squared (as
  // worked out below, rounding being monotonic) is at least (r - reach)^2. A box cut at the far
  // right or bottom (a unit parked out of every room) stands for an origin further out still;
  // one cut at the far top or left may stand for a position that is not a number, which makes
  // the scan's answer hang on its order, so such a family is scanned.
  const int reach = static_cast<int>(std::ceil(bp.origin_reach()));
  const int px = floor_pixel(x), py = floor_pixel(y);
  const Target t{Target::Kind::Object, nullptr, obj};
  for (int r = reach + (1 << BroadPhase::kCellShift) / 2;; r *= 2) {
    const Box q{px - r, py - r, px + r, py + r};
    const std::int64_t side =
        ((q.r >> BroadPhase::kCellShift) - (q.l >> BroadPhase::kCellShift) + 1);
    if (side * side > static_cast<std::int64_t>(bp.used_cells()) || r > kRoomLimit / 2)
      return false;
    const Instance* best = nullptr;
    double best_d = 0;
    std::uint64_t best_seq = 0;
    for_each_near(t, q, nullptr, [&](const Found& f) {
      const double dx = f.inst.x - x, dy = f.inst.y - y;
      const double d = dx * dx + dy * dy;
      if (!best || d < best_d || (d == best_d && f.seq < best_seq)) {
        best = &f.inst;
        best_d = d;
        best_seq = f.seq;
      }
      return true;
    });
    const double beyond = r - reach;
    if (best && best_d < beyond * beyond) {
      found = best->id;
      return true;
    }
  }
}

}  // namespace collision

namespace {

using collision::Box;
using collision::ceil_pixel;
using collision::floor_pixel;
using collision::Mask;
using collision::Span;
using collision::Target;

constexpr double kNoInstanceDistance = 1000000;

double gap(double lo, double hi, double v) {
  return std::max({0.0, lo - v, v - hi});
}

double box_gap(const Box& a, const Box& b) {
  const double dx = std::max({0, b.l - a.r, a.l - b.r});
  const double dy = std::max({0, b.t - a.b, a.t - b.b});
  return std::sqrt(dx * dx + dy * dy);
}

double point_gap(const Box& a, double px, double py) {
  const double dx = gap(a.l, a.r, px), dy = gap(a.t, a.b, py);
  return std::sqrt(dx * dx + dy * dy);
}

// Whether the segment meets the closed box (Liang-Barsky clipping).
bool segment_meets(const Box& b, double x1, double y1, double x2, double y2) {
  const double dx = x2 - x1, dy = y2 - y1;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {x1 - b.l, b.r - x1, y1 - b.t, b.b - y1};
  double t0 = 0, t1 = 1;
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0) {
      t0 = std::max(t0, t);
    } else {
      t1 = std::min(t1, t);
    }
    if (t0 > t1) return false;
  }
  return true;
}

// The pixels of a shaped mask that the segment passes, sampled every half pixel.
bool segment_meets_shape(const Mask& m, double x1, double y1, double x2, double y2) {
  const double len = std::max(std::abs(x2 - x1), std::abs(y2 - y1));
  const int n = std::clamp(static_cast<int>(std::ceil(len * 2)), 1, 1 << 20);
  for (int i = 0; i <= n; ++i) {
    const double t = static_cast<double>(i) / n;
    if (m.covers(floor_pixel(x1 + (x2 - x1) * t + 0.5), floor_pixel(y1 + (y2 - y1) * t + 0.5)))
      return true;
  }
  return false;
}

bool box_contains(const Box& b, double px, double py) {
  return px >= b.l && px <= b.r && py >= b.t && py <= b.b;
}

bool point_hits(const collision::Found& f, double px, double py, bool precise) {
  if (!box_contains(f.box, px, py)) return false;
  if (!precise || f.exact()) return true;
  return f.mask().covers(floor_pixel(px + 0.5), floor_pixel(py + 0.5));
}

// Whether the found instance's mask meets mine; two masks that fill their boxes meet without a
// closer look (the query found their boxes overlapping).
bool meets(const collision::Found& f, const Mask& me) {
  return (me.exact && f.exact()) || masks_meet(me, f.mask());
}

// A query region given by its box test and, for precise tests of shaped masks, its rows.
template <class BoxTest, class Rows>
InstanceId query(const Box& near, InstanceId target, bool precise, bool notme, BoxTest&& box_test,
                 int first_row, int last_row, Rows&& rows) {
  const Instance* skip = notme ? self_instance() : nullptr;
  Instance* hit =
      collision::first_hit(collision::resolve(target), near, skip, [&](const collision::Found& f) {
        if (!box_test(f.box)) return false;
        if (!precise || f.exact()) return true;
        return collision::mask_meets_rows(f.mask(), first_row, last_row, rows);
      });
  return hit ? hit->id : noone;
}

Box point_box(double px, double py) {
  return {floor_pixel(px), floor_pixel(py), ceil_pixel(px), ceil_pixel(py)};
}

InstanceId point_query(double x, double y, InstanceId target, bool precise, const Instance* skip) {
  Instance* hit =
      collision::first_hit(collision::resolve(target), point_box(x, y), skip,
                           [&](const collision::Found& f) { return point_hits(f, x, y, precise); });
  return hit ? hit->id : noone;
}

// Columns of the disc (or of an ellipse with radii rx, ry) on one pixel row.
Span ellipse_row(double cx, double cy, double rx, double ry, int row) {
  const double dy = (row - cy) / ry;
  if (std::abs(dy) > 1) return {};
  const double w = rx * std::sqrt(1 - dy * dy);
  return {ceil_pixel(cx - w), floor_pixel(cx + w)};
}

}  // namespace

// ---- the calling instance's queries ----

bool Instance::place_meeting(double px, double py, InstanceId target) const {
  const Mask me = collision::placed_mask(*this, px, py);
  return collision::any_hit(collision::resolve(target), me.box, this,
                            [&](const collision::Found& f) { return meets(f, me); });
}

// A crowd stepping round walls asks this several times an enemy a step: its own mask, when it
// fills its box, is only that box.
bool Instance::place_free(double px, double py) const {
  if (Box me; collision::broad_phase().kept_box_at(*this, px, py, me))
    return !collision::any_solid_filling(me, this);
  return !collision::any_solid(collision::mask_at(*this, px, py), this);
}

bool Instance::place_empty(double px, double py, InstanceId target) const {
  return !place_meeting(px, py, target);
}

InstanceId Instance::instance_place(double px, double py, InstanceId target) const {
  const Mask me = collision::placed_mask(*this, px, py);
  Instance* hit = collision::first_hit(collision::resolve(target), me.box, this,
                                       [&](const collision::Found& f) { return meets(f, me); });
  return hit ? hit->id : noone;
}

double Instance::distance_to_point(double px, double py) const {
  return point_gap(collision::box_at(*this, x, y), px, py);
}

double Instance::distance_to_object(InstanceId target) const {
  const Target t = collision::resolve(target);
  // A listed instance's record holds its box already worked out: a unit ranking every structure
  // against itself reads no sprite. Once the queued changes are applied the records are current.
  collision::BroadPhase& bp = collision::broad_phase();
  bp.flush_pending();
  const auto box_of = [&](const Instance& inst) {
    const collision::Entry* e = bp.entry_of(inst);
    return e ? e->box : collision::box_at(inst, inst.x, inst.y);
  };
  const Box me = box_of(*this);
  double best = kNoInstanceDistance;
  bool found = false;
  auto consider = [&](const Instance& inst) {
    if (&inst == this || (found && best == 0)) return;
    const double d = box_gap(me, box_of(inst));
    if (!found || d < best) best = d;
    found = true;
  };
  collision::for_each_named(t, consider);
  return best;
}

// ---- free queries ----

std::vector<Instance*> instances_within(const Instance& self, double range, ObjectIndex obj) {
  std::vector<Instance*> out;
  if (obj < 0 || range < 0) return out;
  // The search box is the caller's grown by the range, held inside what a box can name.
  constexpr double kFar = 1 << 29;
  const int grow = static_cast<int>(std::isnan(range) ? kFar : std::ceil(std::min(range, kFar)));
  const Box me = collision::box_at(self, self.x, self.y);
  const auto widen = [](std::int64_t v) {
    return static_cast<int>(std::clamp<std::int64_t>(v, -(1 << 30), 1 << 30));
  };
  const Box near{widen(std::int64_t{me.l} - grow), widen(std::int64_t{me.t} - grow),
                 widen(std::int64_t{me.r} + grow), widen(std::int64_t{me.b} + grow)};
  std::vector<std::pair<std::uint64_t, Instance*>> found;
  collision::broad_phase().query(near, [&](const collision::Entry& e) {
    if (e.inst != &self && objects().is_same_or_child(e.obj, obj) && !(box_gap(me, e.box) > range))
      found.emplace_back(e.seq, e.inst);
    return true;
  });
  std::sort(found.begin(), found.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  out.reserve(found.size());
  for (const auto& f : found) out.push_back(f.second);
  return out;
}

InstanceId instance_position(double x, double y, InstanceId target) {
  return point_query(x, y, target, true, nullptr);
}

bool position_meeting(double x, double y, InstanceId target) {
  // Whether any instance is there: the first that is ends the search, however late it is.
  return collision::any_hit(collision::resolve(target), point_box(x, y), nullptr,
                            [&](const collision::Found& f) { return point_hits(f, x, y, true); });
}

InstanceId collision_point(double x, double y, InstanceId target, bool precise, bool notme) {
  return point_query(x, y, target, precise, notme ? self_instance() : nullptr);
}

InstanceId collision_rectangle(double x1, double y1, double x2, double y2, InstanceId target,
                               bool precise, bool notme) {
  const double l = std::min(x1, x2), r = std::max(x1, x2);
  const double t = std::min(y1, y2), b = std::max(y1, y2);
  const Box near{floor_pixel(l), floor_pixel(t), ceil_pixel(r), ceil_pixel(b)};
  return query(
      near, target, precise, notme,
      [&](const Box& m) { return m.l <= r && m.r >= l && m.t <= b && m.b >= t; }, ceil_pixel(t),
      floor_pixel(b),
      [&](int) {
        return Span{ceil_pixel(l), floor_pixel(r)};
      });
}

InstanceId collision_circle(double x, double y, double r, InstanceId target, bool precise,
                            bool notme) {
  if (!(r >= 0)) return noone;
  if (r == 0) return collision_point(x, y, target, precise, notme);
  const Box near{floor_pixel(x - r), floor_pixel(y - r), ceil_pixel(x + r), ceil_pixel(y + r)};
  return query(
      near, target, precise, notme, [&](const Box& m) { return point_gap(m, x, y) <= r; },
      ceil_pixel(y - r), floor_pixel(y + r), [&](int row) { return ellipse_row(x, y, r, r, row); });
}

InstanceId collision_ellipse(double x1, double y1, double x2, double y2, InstanceId target,
                             bool precise, bool notme) {
  const double cx = (x1 + x2) / 2, cy = (y1 + y2) / 2;
  const double rx = std::abs(x2 - x1) / 2, ry = std::abs(y2 - y1) / 2;
  // A flat ellipse is the segment along its one axis.
  if (rx == 0 || ry == 0)
    return collision_line(cx - rx, cy - ry, cx + rx, cy + ry, target, precise, notme);
  const Box near{floor_pixel(cx - rx), floor_pixel(cy - ry), ceil_pixel(cx + rx),
                 ceil_pixel(cy + ry)};
  return query(
      near, target, precise, notme,
      [&](const Box& m) {
        // Scaling x by 1 / rx and y by 1 / ry turns the ellipse into the unit disc.
        const double dx = gap(m.l, m.r, cx) / rx, dy = gap(m.t, m.b, cy) / ry;
        return dx * dx + dy * dy <= 1;
      },
      ceil_pixel(cy - ry), floor_pixel(cy + ry),
      [&](int row) { return ellipse_row(cx, cy, rx, ry, row); });
}

InstanceId collision_line(double x1, double y1, double x2, double y2, InstanceId target,
                          bool precise, bool notme) {
  const Box near{floor_pixel(std::min(x1, x2)), floor_pixel(std::min(y1, y2)),
                 ceil_pixel(std::max(x1, x2)), ceil_pixel(std::max(y1, y2))};
  const Instance* skip = notme ? self_instance() : nullptr;
  Instance* hit =
      collision::first_hit(collision::resolve(target), near, skip, [&](const collision::Found& f) {
        if (!segment_meets(f.box, x1, y1, x2, y2)) return false;
        return !precise || f.exact() || segment_meets_shape(f.mask(), x1, y1, x2, y2);
      });
  return hit ? hit->id : noone;
}

}  // namespace eng
