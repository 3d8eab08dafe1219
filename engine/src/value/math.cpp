// The engine's number built-ins: rounding, powers, trigonometry, angles and distances.
#include "engine/math.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <numbers>

#include "engine/debug.h"

namespace eng {

namespace {

// sin and cos snap results this small to 0, so sin(pi) and dcos(90) read as exactly 0.
constexpr double kTrigZero = 0.00001;
// lengthdir results within this of their whole part (toward zero) are cut to it.
constexpr float kLengthdirCut = 0.0001f;

// Cuts only the excess beyond the whole part: 2.00005 becomes 2, but 1.99995 stays because its
// whole part is 1.
float cut_small_fraction(float r) {
  const float whole = std::trunc(r);
  return std::fabs(r - whole) < kLengthdirCut ? whole + 0.0f : r;  // + 0.0f turns -0 into 0
}

// Rounding can push a computed ratio just past 1, where asin and acos would return NaN.
double clamp_unit(double x) {
  return std::clamp(x, -1.0, 1.0);
}

}  // namespace

// Rounds to the nearest whole number, with halves going to the even neighbour. -2.5 has below -3
// and diff 0.5; -3 is odd, so the result is -2. Adding 0.0 turns a -0 into 0.
double round(double x) {
  if (!std::isfinite(x)) return x;
  const double below = std::floor(x);
  const double diff = x - below;  // exact for every finite double
  if (diff < 0.5) return below + 0.0;
  if (diff > 0.5) return below + 1.0;
  // fmod gives -1 for a negative odd number, so the test compares with 0 rather than with 1.
  return std::fmod(below, 2.0) == 0.0 ? below + 0.0 : below + 1.0;
}

double floor(double x) {
  return std::floor(x);
}
double ceil(double x) {
  return std::ceil(x);
}
double frac(double x) {
  // Infinity minus itself would be NaN, so it is answered first. The sign is kept: -2.5 gives
  // -0.5.
  return std::isinf(x) ? 0.0 : x - std::trunc(x);
}
double sign(double x) {
  // NaN fails both comparisons and so gives 0.
  return x > 0 ? 1.0 : x < 0 ? -1.0 : 0.0;
}
double abs(double x) {
  return std::fabs(x);
}
double clamp(double v, double lo, double hi) {
  // The lower bound is tested first, so it wins for a v below both bounds even if they are
  // swapped. A NaN v comes back unchanged.
  return v < lo ? lo : v > hi ? hi : v;
}
double lerp(double a, double b, double t) {
  return a + (b - a) * t;
}

// Casting NaN or an out-of-range double to an integer is undefined in C++, so those cases must
// return before the cast, which truncates toward zero.
std::int64_t int64(double x) {
  if (std::isnan(x)) return 0;
  // 2^63 is exact as a double; anything at or beyond it saturates.
  constexpr double kLimit = 9223372036854775808.0;
  if (x >= kLimit) return INT64_MAX;
  if (x <= -kLimit) return INT64_MIN;
  return static_cast<std::int64_t>(x);
}

int index_of(double x) {
  const std::int64_t whole = int64(x);
  // int64 turns NaN into 0, which would pass as a real index, so finiteness is checked on x
  // itself. An input of -1 also returns -1, and callers can't tell it from a failure.
  if (!std::isfinite(x) || whole < INT_MIN || whole > INT_MAX) return -1;
  return static_cast<int>(whole);
}

double real_mod(double a, double b) {
  // The result takes the sign of a, so -3 and 2 give -1. A zero b gives NaN, with no message as in
  // div.
  return std::fmod(a, b);
}

// Both operands are cut to whole numbers before dividing, then the quotient is cut too: 7.9 div
// 2.5 is 7 / 2 = 3.5, so 3.
double div(double a, double b) {
  const double divisor = std::trunc(b);
  // Tests the truncated divisor, so 0.5 counts as zero as well.
  if (divisor == 0 || std::isnan(divisor)) {
    show_debug_message("div: division by zero (" + string(a) + " div " + string(b) + ")");
    return 0;
  }
  return std::trunc(std::trunc(a) / divisor) + 0.0;
}

// Reorders the caller's values, since the span only views them. An even count gives the lower
// middle: four values use index 1, so 4, 1, 3, 2 gives 2.
double median_of(std::span<double> values) {
  if (values.empty()) return 0;
  const auto mid = values.begin() + static_cast<std::ptrdiff_t>((values.size() - 1) / 2);
  std::nth_element(values.begin(), mid, values.end());
  return *mid;
}

double power(double x, double y) {
  return std::pow(x, y);
}

double sqrt(double x) {
  // NaN is not below 0, so it passes through as NaN without a message.
  if (x < 0) {
    show_debug_message("sqrt: negative argument " + string(x));
    return 0;
  }
  return std::sqrt(x);
}

double exp(double x) {
  return std::exp(x);
}
double ln(double x) {
  return std::log(x);
}
double log2(double x) {
  return std::log2(x);
}
double log10(double x) {
  return std::log10(x);
}
double logn(double n, double x) {
  return std::log(x) / std::log(n);
}

double sin(double radians) {
  const double r = std::sin(radians);
  // Besides the snap to 0, the result is rounded to single precision; cos below keeps full
  // precision.
  return std::fabs(r) < kTrigZero ? 0.0 : static_cast<double>(static_cast<float>(r));
}

double cos(double radians) {
  const double r = std::cos(radians);
  return std::fabs(r) < kTrigZero ? 0.0 : r;
}

double tan(double radians) {
  return std::tan(radians);
}
double arcsin(double x) {
  return std::asin(clamp_unit(x));
}
double arccos(double x) {
  return std::acos(clamp_unit(x));
}
double arctan(double x) {
  return std::atan(x);
}
double arctan2(double y, double x) {
  return std::atan2(y, x);
}

double degtorad(double degrees) {
  return degrees * (std::numbers::pi / 180.0);
}
double radtodeg(double radians) {
  return radians * (180.0 / std::numbers::pi);
}
// Calls this file's sin, so the snap and the single-precision rounding apply here too.
double dsin(double degrees) {
  return sin(degtorad(degrees));
}
double dcos(double degrees) {
  return cos(degtorad(degrees));
}
double dtan(double degrees) {
  return tan(degtorad(degrees));
}
double darcsin(double x) {
  return radtodeg(arcsin(x));
}
double darccos(double x) {
  return radtodeg(arccos(x));
}
double darctan(double x) {
  return radtodeg(arctan(x));
}
double darctan2(double y, double x) {
  return radtodeg(arctan2(y, x));
}

// Works in float from the angle onward and bypasses this file's cos. The float steps show in the
// result: 10 at 60 degrees gives 4.9999995, not 5, and the cut leaves it alone.
double lengthdir_x(double len, double dir) {
  const float c = std::cos(static_cast<float>(degtorad(dir)));
  return cut_small_fraction(static_cast<float>(len) * c);
}

double lengthdir_y(double len, double dir) {
  const float s = std::sin(static_cast<float>(degtorad(dir)));
  // Negated because y grows down the screen: length 1 at 90 degrees gives -1.
  return cut_small_fraction(-static_cast<float>(len) * s);
}

double point_direction(double x1, double y1, double x2, double y2) {
  const double dx = x2 - x1;
  const double dy = y1 - y2;  // y grows down the screen, angles up
  if (dx == 0 && dy == 0) return 0;
  double d = radtodeg(std::atan2(dy, dx));
  // atan2 yields -180 to 180 degrees; negative angles move up a turn, so straight down is -90 and
  // becomes 270.
  if (d < 0) d += 360.0;
  // A tiny negative angle plus 360 can round to 360 itself.
  return d >= 360.0 ? 0.0 : d + 0.0;
}

double point_distance(double x1, double y1, double x2, double y2) {
  const double dx = x2 - x1, dy = y2 - y1;
  return std::sqrt(dx * dx + dy * dy);
}

double point_distance_3d(double x1, double y1, double z1, double x2, double y2, double z2) {
  const double dx = x2 - x1, dy = y2 - y1, dz = z2 - z1;
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// Gives the signed turn from src to dest, above -180 and up to 180. fmod leaves less than a full
// turn either way, so one correction is enough: 10 from 350 is -340, then 20.
double angle_difference(double dest, double src) {
  double d = std::fmod(dest - src, 360.0);
  if (d > 180.0) d -= 360.0;
  if (d <= -180.0) d += 360.0;
  return d + 0.0;
}

double dot_product(double x1, double y1, double x2, double y2) {
  return x1 * x2 + y1 * y2;
}

double dot_product_3d(double x1, double y1, double z1, double x2, double y2, double z2) {
  return x1 * x2 + y1 * y2 + z1 * z2;
}

// All four edges count as inside. The corners must be in order: with x1 above x2 or y1 above y2
// nothing matches.
bool point_in_rectangle(double px, double py, double x1, double y1, double x2, double y2) {
  return px >= x1 && px <= x2 && py >= y1 && py <= y2;
}

bool point_in_circle(double px, double py, double cx, double cy, double r) {
  const double dx = px - cx, dy = py - cy;
  // Comparing squares avoids the root; points on the circle are inside.
  return dx * dx + dy * dy <= r * r;
}

// Writes the point as A + u * (C - A) + v * (B - A) and solves for u and v in single precision.
// Dividing by denom makes the winding order of the corners irrelevant.
bool point_in_triangle(double px, double py, double ax, double ay, double bx, double by, double cx,
                       double cy) {
  const float e0x = static_cast<float>(cx - ax), e0y = static_cast<float>(cy - ay);
  const float e1x = static_cast<float>(bx - ax), e1y = static_cast<float>(by - ay);
  const float e2x = static_cast<float>(px - ax), e2y = static_cast<float>(py - ay);
  const float d00 = e0x * e0x + e0y * e0y;
  const float d01 = e0x * e1x + e0y * e1y;
  const float d02 = e0x * e2x + e0y * e2y;
  const float d11 = e1x * e1x + e1y * e1y;
  const float d12 = e1x * e2x + e1y * e2y;
  const float denom = d00 * d11 - d01 * d01;
  // Zero means the corners lie on one line, and the divisions below would fail.
  if (denom == 0) return false;
  const float u = (d11 * d02 - d01 * d12) / denom;
  const float v = (d00 * d12 - d01 * d02) / denom;
  // The edges meeting at A are inside, but the edge from B to C, where u + v is 1, is not.
  return u >= 0 && v >= 0 && u + v < 1;
}

}  // namespace eng
