// Numbers: the engine's real comparisons (tolerance kEpsilon), rounding, trigonometry in radians
// and degrees, angles and distances in room coordinates (0 degrees points right, 90 up the
// screen, y grows down). Everything takes and returns doubles. The names hide the C library's
// inside namespace eng; game code calls them qualified or through using-declarations, since a
// using-directive next to <cmath> makes an unqualified `round(x)` ambiguous.
#pragma once

#include <concepts>
#include <cstdint>
#include <span>

#include "engine/value.h"

namespace eng {

// ---- Comparisons with the tolerance ------------------------------------------------------
// Two reals at most kEpsilon apart are equal (an infinity equals only itself); "less" means
// less by more than kEpsilon. NaN compares false with everything.

inline bool real_eq(double a, double b) {
  return a == b || (a - b <= kEpsilon && b - a <= kEpsilon);
}
inline bool real_ne(double a, double b) {
  return !real_eq(a, b);
}
inline bool real_lt(double a, double b) {
  return b - a > kEpsilon;
}
inline bool real_le(double a, double b) {
  return a <= b || a - b <= kEpsilon;
}
inline bool real_gt(double a, double b) {
  return a - b > kEpsilon;
}
inline bool real_ge(double a, double b) {
  return a >= b || b - a <= kEpsilon;
}
/// The truth of a real: true above 0.5 (0.5 itself is false).
inline bool is_true(double x) {
  return x > 0.5;
}

// ---- Rounding and simple functions -------------------------------------------------------

/// Nearest whole number, exact halves to the even neighbour (12.5 -> 12, 13.5 -> 14,
/// -2.5 -> -2). No tolerance: 12.500000001 -> 13.
double round(double x);
double floor(double x);
double ceil(double x);
/// The part after the point, with the sign of x (frac(-2.5) = -0.5).
double frac(double x);
/// -1, 0 or 1 (0 for NaN).
double sign(double x);
double abs(double x);
/// v limited to [lo, hi]; lo wins when lo > hi.
double clamp(double v, double lo, double hi);
/// a + (b - a) * t, not clamped.
double lerp(double a, double b, double t);
/// The whole part of x as an integer, toward zero; NaN gives 0, values beyond the range of
/// int64 saturate. For truncated indices, counts and colour channels.
std::int64_t int64(double x);
/// The whole part of x as an asset, structure or script index, toward zero; -1 (no index) for
/// NaN, an infinity or a value beyond the range of indices, so any number is safe to look up.
int index_of(double x);

/// Remainder of real division with the sign of the dividend (the game's `mod`, the C fmod):
/// real_mod(-3, 2) = -1, real_mod(2.5, 2) = 0.5; a remainder by 0 is NaN.
double real_mod(double a, double b);
/// The game's `div`: both operands truncated toward zero, then the quotient truncated toward
/// zero (-7 div 2 = -3, 7.9 div 2.5 = 3). Division by a divisor that truncates to 0 is reported
/// and gives 0.
double div(double a, double b);

double median_of(std::span<double> values);

/// Smallest of the arguments (plain comparison, no tolerance).
template <class... Ts>
requires(std::convertible_to<const Ts&, double>&&...) double min(double first, const Ts&... rest) {
  double m = first;
  ((m = static_cast<double>(rest) < m ? static_cast<double>(rest) : m), ...);
  return m;
}
/// Largest of the arguments (plain comparison, no tolerance).
template <class... Ts>
requires(std::convertible_to<const Ts&, double>&&...) double max(double first, const Ts&... rest) {
  double m = first;
  ((m = static_cast<double>(rest) > m ? static_cast<double>(rest) : m), ...);
  return m;
}
/// Arithmetic mean of the arguments.
template <class... Ts>
requires(std::convertible_to<const Ts&, double>&&...) double mean(double first, const Ts&... rest) {
  return (first + (0.0 + ... + static_cast<double>(rest))) / (1.0 + sizeof...(Ts));
}
/// The middle argument by value; with an even count the lower of the two middle ones.
template <class... Ts>
requires(std::convertible_to<const Ts&, double>&&...) double median(double first,
                                                                    const Ts&... rest) {
  double values[] = {first, static_cast<double>(rest)...};
  return median_of(values);
}

// ---- Powers and logarithms ---------------------------------------------------------------

inline double sqr(double x) {
  return x * x;
}
double power(double x, double y);
/// Square root; a negative argument is reported and gives 0.
double sqrt(double x);
double exp(double x);
/// Natural logarithm (0 gives -inf, a negative argument NaN, as in C; so for the others).
double ln(double x);
double log2(double x);
double log10(double x);
/// Logarithm of x to base n.
double logn(double n, double x);

// ---- Trigonometry ------------------------------------------------------------------------
// sin and cos give 0 when the result's magnitude is below 0.00001; sin rounds its result to
// single precision, cos keeps double precision. The degree forms are the radian forms of
// degtorad(x), with the same rules. Arc functions clamp their argument to [-1, 1].

double sin(double radians);
double cos(double radians);
double tan(double radians);
double arcsin(double x);
double arccos(double x);
double arctan(double x);
/// Angle of (x, y) in radians, in (-pi, pi].
double arctan2(double y, double x);
double degtorad(double degrees);
double radtodeg(double radians);
double dsin(double degrees);
double dcos(double degrees);
double dtan(double degrees);
double darcsin(double x);
double darccos(double x);
double darctan(double x);
/// Angle of (x, y) in degrees, in (-180, 180].
double darctan2(double y, double x);

// ---- Angles and distances in the room ----------------------------------------------------

/// len * cos(dir) with dir in degrees, computed in single precision; a result whose fractional
/// part is below 0.0001 in magnitude is cut to its whole part (lengthdir_x(1, 90) = 0).
double lengthdir_x(double len, double dir);
/// -len * sin(dir), with the same precision and cut: y grows down, so lengthdir_y(1, 90) = -1.
double lengthdir_y(double len, double dir);
/// Direction from (x1, y1) to (x2, y2) in degrees, in [0, 360); 0 for two equal points.
double point_direction(double x1, double y1, double x2, double y2);
double point_distance(double x1, double y1, double x2, double y2);
double point_distance_3d(double x1, double y1, double z1, double x2, double y2, double z2);
/// The signed shortest turn from src to dest in degrees, in (-180, 180]: (10, 350) gives 20.
double angle_difference(double dest, double src);
double dot_product(double x1, double y1, double x2, double y2);
double dot_product_3d(double x1, double y1, double z1, double x2, double y2, double z2);

/// Whether (px, py) lies in the rectangle x1..x2, y1..y2, edges included (x1 <= x2, y1 <= y2).
bool point_in_rectangle(double px, double py, double x1, double y1, double x2, double y2);
/// Whether (px, py) lies within distance r of (cx, cy), the circle's edge included.
bool point_in_circle(double px, double py, double cx, double cy, double r);
/// Solves P - A = u (C - A) + v (B - A) in single precision and reports u >= 0, v >= 0 and
/// u + v < 1: A and the edges AB and AC count as inside, the edge BC and B and C as outside.
/// A degenerate triangle contains nothing.
bool point_in_triangle(double px, double py, double ax, double ay, double bx, double by, double cx,
                       double cy);

}  // namespace eng
