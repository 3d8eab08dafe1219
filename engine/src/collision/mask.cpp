// Mask geometry: the mask sprite's box scaled and turned about the origin, cut to whole pixels,
// and the rows of a shaped or turned mask.
#include "collision/mask.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/assets.h"

namespace eng::collision {

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kDegToRad = 3.14159265358979323846 / 180.0;

struct Interval {
  double lo = -kInf, hi = kInf;
  bool empty() const { return lo > hi; }
};

// Narrows `in` to the X where -1 <= a X + b <= 1.
void clamp_linear(Interval& in, double a, double b) {
  if (std::abs(a) < 1e-12) {
    if (std::abs(b) > 1) in = {1, 0};
    return;
  }
  double x0 = (-1 - b) / a, x1 = (1 - b) / a;
  if (x0 > x1) std::swap(x0, x1);
  in.lo = std::max(in.lo, x0);
  in.hi = std::min(in.hi, x1);
}

const SpriteInfo* mask_sprite(const Instance& inst) {
  if (inst.mask_index >= 0)
    if (const SpriteInfo* s = assets().sprite(static_cast<AssetIndex>(inst.mask_index.get())))
      return s;
  if (inst.sprite_index >= 0)
    return assets().sprite(static_cast<AssetIndex>(inst.sprite_index.get()));
  return nullptr;
}

// The manifest's names differ in their first letter; anything else is a rectangle.
Shape shape_of(const SpriteInfo& s) {
  const char first = s.mask_shape.empty() ? 'r' : s.mask_shape[0];
  return first == 'e' ? Shape::Ellipse : first == 'd' ? Shape::Diamond : Shape::Rectangle;
}

// cos and sin of an angle in degrees, exact at multiples of 90 so turned boxes keep whole edges.
void work_out_turn(double degrees, double& c, double& s, bool& square) {
  double a = std::fmod(degrees, 360.0);
  if (a < 0) a += 360.0;
  square = true;
  if (a == 0) {
    c = 1, s = 0;
  } else if (a == 90) {
    c = 0, s = 1;
  } else if (a == 180) {
    c = -1, s = 0;
  } else if (a == 270) {
    c = 0, s = -1;
  } else {
    c = std::cos(a * kDegToRad), s = std::sin(a * kDegToRad);
    square = false;
  }
}

// The same, remembered by the angle's bits: a crowd's masks are worked out many times a step
// (every shot and wall among them asks), at the few thousand turns its members stand at.
void turn(double degrees, double& c, double& s, bool& square) {
  struct Known {
    std::uint64_t bits = 0;  // +0, whose turn this is
    double c = 1, s = 0;
    bool square = true;
  };
  thread_local std::array<Known, 4096> known;
  const auto bits = std::bit_cast<std::uint64_t>(degrees);
  Known& k = known[(bits * 0x9E3779B97F4A7C15ull) >> 52];
  if (k.bits != bits) {
    k.bits = bits;
    work_out_turn(degrees, k.c, k.s, k.square);
  }
  c = k.c, s = k.s, square = k.square;
}

}  // namespace

namespace {

// Everything mask_at needs that does not depend on the position.
struct Geometry {
  MaskExtent extent;
  Shape shape = Shape::Rectangle;
  double c = 1, sn = 0, xs = 1, ys = 1;
  double ul = 0, ur = 0, vt = 0, vb = 0;
};

Geometry geometry_of(const Instance& inst) {
  Geometry g;
  const SpriteInfo* s = mask_sprite(inst);
  if (!s || s->bbox_right < s->bbox_left || s->bbox_bottom < s->bbox_top) return g;
  // Mask edges relative to the origin; the right and bottom pixels are included, so the
  // continuous box runs to right + 1.
  g.ul = s->bbox_left - s->xorigin, g.ur = s->bbox_right + 1 - s->xorigin;
  g.vt = s->bbox_top - s->yorigin, g.vb = s->bbox_bottom + 1 - s->yorigin;
  const double xs = inst.image_xscale, ys = inst.image_yscale;
  g.xs = xs;
  g.ys = ys;
  bool square = true;
  MaskExtent& e = g.extent;
  if (inst.image_angle == 0) {  // most instances: no turn to work out
    e.minx = std::min(g.ul * xs, g.ur * xs);
    e.maxx = std::max(g.ul * xs, g.ur * xs);
    e.miny = std::min(g.vt * ys, g.vb * ys);
    e.maxy = std::max(g.vt * ys, g.vb * ys);
  } else {
    turn(inst.image_angle, g.c, g.sn, square);
    e.minx = e.miny = kInf;
    e.maxx = e.maxy = -kInf;
    for (double u : {g.ul, g.ur}) {
      for (double v : {g.vt, g.vb}) {
        const double sx = u * xs, sy = v * ys;
        // Angles turn anticlockwise on screen, where y grows down.
        const double rx = sx * g.c + sy * g.sn, ry = -sx * g.sn + sy * g.c;
        e.minx = std::min(e.minx, rx);
        e.maxx = std::max(e.maxx, rx);
        e.miny = std::min(e.miny, ry);
        e.maxy = std::max(e.maxy, ry);
      }
    }
  }
  e.point = false;
  g.shape = shape_of(*s);
  e.exact = (g.shape == Shape::Rectangle && square) || xs == 0 || ys == 0;
  return g;
}

}  // namespace

MaskExtent mask_extent(const Instance& inst) {
  return geometry_of(inst).extent;
}

Mask mask_at(const Instance& inst, double x, double y) {
  const Geometry g = geometry_of(inst);
  Mask m;
  m.box = box_at(g.extent, x, y);
  m.exact = g.extent.exact;
  if (!m.exact) {
    m.m_shape = g.shape;
    m.m_x = x;
    m.m_y = y;
    m.m_cos = g.c;
    m.m_sin = g.sn;
    m.m_inv_xs = 1 / g.xs;
    m.m_inv_ys = 1 / g.ys;
    m.m_cu = (g.ul + g.ur) / 2;
    m.m_hu = (g.ur - g.ul) / 2;
    m.m_cv = (g.vt + g.vb) / 2;
    m.m_hv = (g.vb - g.vt) / 2;
    m.m_p_per_col = m.m_cos * m.m_inv_xs / m.m_hu;
    m.m_q_per_col = m.m_sin * m.m_inv_ys / m.m_hv;
  }
  return m;
}

Span Mask::span(int row) const {
  if (row < box.t || row > box.b) return {};
  if (exact) return {box.l, box.r};
  // Along the row's pixel centres (X, Y): p = a1 X + b1 and q = a2 X + b2 in mask space.
  const double dy = row + 0.5 - m_y;
  const double a1 = m_p_per_col;
  const double b1 = ((-m_x * m_cos - dy * m_sin) * m_inv_xs - m_cu) / m_hu;
  const double a2 = m_q_per_col;
  const double b2 = ((-m_x * m_sin + dy * m_cos) * m_inv_ys - m_cv) / m_hv;
  Interval in;
  switch (m_shape) {
    case Shape::Rectangle:
      clamp_linear(in, a1, b1);
      clamp_linear(in, a2, b2);
      break;
    case Shape::Diamond:  // |p| + |q| <= 1 is |p + q| <= 1 and |p - q| <= 1
      clamp_linear(in, a1 + a2, b1 + b2);
      clamp_linear(in, a1 - a2, b1 - b2);
      break;
    case Shape::Ellipse: {
      const double a = a1 * a1 + a2 * a2, b = 2 * (a1 * b1 + a2 * b2);
      const double c = b1 * b1 + b2 * b2 - 1;
      const double disc = b * b - 4 * a * c;
      if (disc < 0) return {};
      const double root = std::sqrt(disc);
      in = {(-b - root) / (2 * a), (-b + root) / (2 * a)};
      break;
    }
  }
  if (in.empty()) return {};
  // Pixel col is covered when its centre col + 0.5 lies in the interval.
  const Span cols{ceil_pixel(in.lo - 0.5), floor_pixel(in.hi - 0.5)};
  return intersect(cols, {box.l, box.r});
}

void Mask::outline(double (&xs)[4], double (&ys)[4]) const {
  if (exact) {
    const double l = box.l + 0.5, r = box.r + 0.5, t = box.t + 0.5, b = box.b + 0.5;
    xs[0] = l, xs[1] = r, xs[2] = r, xs[3] = l;
    ys[0] = t, ys[1] = t, ys[2] = b, ys[3] = b;
    return;
  }
  // Mask space |p|, |q| <= 1 back to the turned, scaled offsets (u, v) from the origin, then
  // to the room: the shapes all lie within their box there.
  const double u[2] = {(m_cu - m_hu) / m_inv_xs, (m_cu + m_hu) / m_inv_xs};
  const double v[2] = {(m_cv - m_hv) / m_inv_ys, (m_cv + m_hv) / m_inv_ys};
  constexpr int kU[4] = {0, 1, 1, 0}, kV[4] = {0, 0, 1, 1};
  for (int i = 0; i < 4; ++i) {
    xs[i] = m_x + u[kU[i]] * m_cos + v[kV[i]] * m_sin;
    ys[i] = m_y - u[kU[i]] * m_sin + v[kV[i]] * m_cos;
  }
}

namespace {

// Whether the two outlines lie apart along one of the first's two edge directions, by a margin
// far above the rounding of the rows' arithmetic: then no pixel centre lies in both. Not a
// number anywhere leaves them "not apart", for the rows to decide.
bool apart_across(const double (&ax)[4], const double (&ay)[4], const double (&bx)[4],
                  const double (&by)[4]) {
  constexpr double kMargin = 1e-6;  // pixels
  for (int e = 0; e < 2; ++e) {
    const double nx = ay[e] - ay[e + 1], ny = ax[e + 1] - ax[e];
    double a_lo = kInf, a_hi = -kInf, b_lo = kInf, b_hi = -kInf;
    for (int i = 0; i < 4; ++i) {
      const double da = ax[i] * nx + ay[i] * ny, db = bx[i] * nx + by[i] * ny;
      a_lo = std::min(a_lo, da), a_hi = std::max(a_hi, da);
      b_lo = std::min(b_lo, db), b_hi = std::max(b_hi, db);
    }
    const double margin = kMargin * (std::abs(nx) + std::abs(ny));
    if (a_hi + margin < b_lo || b_hi + margin < a_lo) return true;
  }
  return false;
}

}  // namespace

bool masks_meet(const Mask& a, const Mask& b) {
  if (!boxes_overlap(a.box, b.box)) return false;
  if (a.exact && b.exact) return true;
  // Most pairs that meet share the middle row of their common rows; most that do not lie
  // apart as whole shapes (convex outlines, parted along an edge of one), which spares reading
  // every row.
  const int first = std::max(a.box.t, b.box.t), last = std::min(a.box.b, b.box.b);
  const int middle = first + (last - first) / 2;
  if (!intersect(a.span(middle), b.span(middle)).empty()) return true;
  double ax[4], ay[4], bx[4], by[4];
  a.outline(ax, ay);
  b.outline(bx, by);
  if (apart_across(ax, ay, bx, by) || apart_across(bx, by, ax, ay)) return false;
  return mask_meets_rows(a, b.box.t, b.box.b, [&](int row) { return b.span(row); });
}

}  // namespace eng::collision

namespace eng {

double Instance::bbox_left() const {
  return collision::box_at(*this, x, y).l;
}
double Instance::bbox_top() const {
  return collision::box_at(*this, x, y).t;
}
double Instance::bbox_right() const {
  return collision::box_at(*this, x, y).r;
}
double Instance::bbox_bottom() const {
  return collision::box_at(*this, x, y).b;
}

}  // namespace eng
