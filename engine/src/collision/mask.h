// Collision masks placed in the room: the whole-pixel bounding box and, for shaped or turned
// masks, the pixel rows the shape covers.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/instance.h"

namespace eng::collision {

/// The closed rectangle of whole pixels [l, r] x [t, b].
struct Box {
  int l = 0, t = 0, r = -1, b = -1;
};

inline bool boxes_overlap(const Box& a, const Box& b) {
  return a.l <= b.r && b.l <= a.r && a.t <= b.b && b.t <= a.b;
}

/// A run of pixel columns lo..hi on one row; empty when lo > hi.
struct Span {
  int lo = 0, hi = -1;
  bool empty() const { return lo > hi; }
};

inline Span intersect(Span a, Span b) {
  return {std::max(a.lo, b.lo), std::min(a.hi, b.hi)};
}

enum class Shape : std::uint8_t { Rectangle, Ellipse, Diamond };

class Mask {
 public:
  Box box;
  /// Every pixel of the box belongs to the mask, so shape tests reduce to box tests.
  bool exact = true;

  /// The pixel columns of the mask on pixel row `row` (empty outside the box).
  Span span(int row) const;
  bool covers(int col, int row) const {
    const Span s = span(row);
    return col >= s.lo && col <= s.hi;
  }
  /// The corners, in order round it, of a parallelogram in room coordinates that holds the
  /// centre of every pixel the mask covers: the box's pixel centres, or the unshaped turned box.
  void outline(double (&xs)[4], double (&ys)[4]) const;

 private:
  friend Mask mask_at(const Instance& inst, double x, double y);
  Shape m_shape = Shape::Rectangle;
  // Room -> mask space: p = (u - cu) / hu, q = (v - cv) / hv, where (u, v) is the room point
  // relative to the origin, turned back and unscaled; the shape is |p|, |q| <= 1 for a rectangle.
  double m_x = 0, m_y = 0, m_cos = 1, m_sin = 0, m_inv_xs = 1, m_inv_ys = 1;
  double m_cu = 0, m_cv = 0, m_hu = 1, m_hv = 1;
  // How p and q grow per pixel along a row: the same for every row, so worked out once.
  double m_p_per_col = 1, m_q_per_col = 0;
};

/// What a mask is apart from where it stands: its continuous edges relative to the position
/// (after scale and turn), or a point mask; and whether every pixel of its box belongs to it.
struct MaskExtent {
  double minx = 0, maxx = 0, miny = 0, maxy = 0;
  bool point = true;
  bool exact = true;
};

/// The mask of inst as if it stood at (x, y).
Mask mask_at(const Instance& inst, double x, double y);
/// inst's mask extent, valid while its sprite, mask, scales and angle stay (and no sprite entry
/// changes: AssetRegistry::sprite_changes).
MaskExtent mask_extent(const Instance& inst);
/// The box of a mask of that extent at (x, y): the same edges as mask_at. Inline, and so even
/// inside a large query: every move and every place_free of a crowd works one out.
[[gnu::always_inline]] inline Box box_at(const MaskExtent& e, double x, double y);
/// Only its box: the same edges as mask_at, without the shape.
inline Box box_at(const Instance& inst, double x, double y) {
  return box_at(mask_extent(inst), x, y);
}

/// Whether two masks share a pixel.
bool masks_meet(const Mask& a, const Mask& b);

/// Whether a mask shares a pixel with a region given by its spans over the rows first..last
/// (`region(row)` returns the region's columns on that row).
template <class Region>
bool mask_meets_rows(const Mask& m, int first, int last, Region&& region) {
  first = std::max(first, m.box.t);
  last = std::min(last, m.box.b);
  if (first > last) return false;
  // The middle row first: where two shapes overlap at all it is nearly always shared, while a
  // turned shape's first rows are its narrow tip. The answer does not depend on the order.
  const int middle = first + (last - first) / 2;
  if (!intersect(m.span(middle), region(middle)).empty()) return true;
  for (int row = first; row <= last; ++row)
    if (row != middle && !intersect(m.span(row), region(row)).empty()) return true;
  return false;
}

/// Converts a real pixel coordinate to an int without overflow (rooms are far smaller).
inline int to_pixel(double v) {
  constexpr double kLimit = 1 << 29;
  if (!(v > -kLimit)) return -(1 << 29);  // also NaN
  if (v > kLimit) return 1 << 29;
  return static_cast<int>(v);
}
// to_pixel(std::floor(v)) and to_pixel(std::ceil(v)), from the truncated value: exact inside
// the limits, and a few instructions where the processor has no rounding instruction.
inline int floor_pixel(double v) {
  constexpr double kLimit = 1 << 29;
  if (!(v > -kLimit)) return -(1 << 29);  // also NaN
  if (v > kLimit) return 1 << 29;
  const int i = static_cast<int>(v);
  return i - (i > v);
}
inline int ceil_pixel(double v) {
  constexpr double kLimit = 1 << 29;
  if (!(v > -kLimit)) return -(1 << 29);  // also NaN
  if (v > kLimit) return 1 << 29;
  const int i = static_cast<int>(v);
  return i + (i < v);
}

#if defined(__SSE2__)
// floor_pixel of both lanes, in the low two lanes: held within the limits (the maximum gives its
// second operand, the low limit, for NaN), truncated, and one taken off where truncating went up.
inline __m128i floor_pixels(__m128d v) {
  constexpr double kLimit = 1 << 29;
  v = _mm_min_pd(_mm_max_pd(v, _mm_set1_pd(-kLimit)), _mm_set1_pd(kLimit));
  const __m128i i = _mm_cvttpd_epi32(v);
  const __m128i up = _mm_castpd_si128(_mm_cmpgt_pd(_mm_cvtepi32_pd(i), v));
  return _mm_add_epi32(i, _mm_shuffle_epi32(up, _MM_SHUFFLE(3, 3, 2, 0)));
}
#endif

[[gnu::always_inline]] inline Box box_at(const MaskExtent& e, double x, double y) {
  if (e.point) {
    const int px = floor_pixel(x), py = floor_pixel(y);
    return {px, py, px, py};
  }
  Box b;
#if defined(__SSE2__)
  // The four edges two at a time, without a branch: every move of a crowd works one out.
  int edges[4];
  _mm_storeu_si128(
      reinterpret_cast<__m128i*>(edges),
      _mm_unpacklo_epi64(floor_pixels(_mm_add_pd(_mm_set1_pd(x), _mm_set_pd(e.maxx, e.minx))),
                         floor_pixels(_mm_add_pd(_mm_set1_pd(y), _mm_set_pd(e.maxy, e.miny)))));
  b.l = edges[0];
  b.t = edges[2];
  b.r = std::max(b.l, edges[1] - 1);
  b.b = std::max(b.t, edges[3] - 1);
#else
  b.l = floor_pixel(x + e.minx);
  b.t = floor_pixel(y + e.miny);
  b.r = std::max(b.l, floor_pixel(x + e.maxx) - 1);
  b.b = std::max(b.t, floor_pixel(y + e.maxy) - 1);
#endif
  return b;
}

}  // namespace eng::collision
