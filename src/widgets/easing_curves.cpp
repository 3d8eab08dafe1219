#include "widgets/easing_curves.h"

#include <cstdint>

#include "engine/math.h"

namespace game {

namespace {

// The curves' own constants, to these decimals: the sine rows are tuned to them, not to the exact
// values of pi / 2 and pi.
constexpr double kHalfPi = 1.5707963267949;
constexpr double kPi = 3.14159265358979;
constexpr double kBackOvershoot = 1.70158;

// The bounce's arcs end at these fractions of the time (4 / 11, 8 / 11 and 10 / 11 to 15 digits),
// and each arc is centred on the offsets between them.
constexpr double kBounce1 = 0.363636363636364;
constexpr double kBounce2 = 0.727272727272727;
constexpr double kBounce3 = 0.909090909090909;
constexpr double kBounceMid2 = 0.545454545454545;
constexpr double kBounceMid3 = 0.818181818181818;
constexpr double kBounceMid4 = 0.954545454545455;
constexpr double kBounceSteep = 7.5625;

using eng::power;

// sqrt(1 - s) for the circular rows. At the seam of the in-out row and just past the end of the
// in row, s may exceed 1 by a rounding error; the root there is 0, not a refused argument.
double circle_root(double s) {
  return eng::sqrt(eng::max(0.0, 1 - s));
}

// The bounce-out curve: four arcs falling on b + c, each lower than the one before.
double bounce(double t, double b, double c, double d) {
  const double u = t / d;
  if (eng::real_lt(u, kBounce1)) return c * (kBounceSteep * u * u) + b;
  double w;
  double top;
  if (eng::real_lt(u, kBounce2)) {
    w = u - kBounceMid2;
    top = 0.75;
  } else if (eng::real_lt(u, kBounce3)) {
    w = u - kBounceMid3;
    top = 0.9375;
  } else {
    w = u - kBounceMid4;
    top = 0.984375;
  }
  return c * (kBounceSteep * w * w + top) + b;
}

double curve_row(int row, double t, double b, double c, double d);

// The out-in rows: the out curve over the first half of the time and of the change, the in
// curve over the second.
double out_in(int out_row, int in_row, double t, double b, double c, double d) {
  if (eng::real_lt(t, d / 2)) return curve_row(out_row, t * 2, b, c / 2, d);
  return curve_row(in_row, t * 2 - d, b + c / 2, c / 2, d);
}

double elastic_wave(double w, double d, double s, double p) {
  return eng::sin((w * d - s) * kEaseFullTurn / p);
}

double curve_row(int row, double t, double b, double c, double d) {
  const double u = t / d;
  const double v = u * 2;
  switch (row) {
    case ease_in_quad:
      return c * power(u, 2) + b;
    case ease_out_quad:
      return -c * u * (u - 2) + b;
    case ease_in_out_quad:
      if (eng::real_lt(v, 1)) return c / 2 * power(v, 2) + b;
      return -0.5 * c * ((v - 1) * (v - 3) - 1) + b;
    case ease_in_cubic:
      return c * power(u, 3) + b;
    case ease_out_cubic:
      return c * (power(u - 1, 3) + 1) + b;
    case ease_in_out_cubic: {
      if (eng::real_lt(v, 1)) return c / 2 * v * v * v + b;
      const double w = v - 2;
      return c / 2 * (w * w * w + 2) + b;
    }
    case ease_in_quart:
      return c * power(u, 4) + b;
    case ease_out_quart:
      return -c * (power(u - 1, 4) - 1) + b;
    case ease_in_out_quart:
      if (eng::real_lt(v, 1)) return c / 2 * power(v, 4) + b;
      return -0.5 * c * (power(v - 2, 4) - 2) + b;
    case ease_in_quint:
      return c * power(u, 5) + b;
    case ease_out_quint:
      return c * (power(u - 1, 5) + 1) + b;
    case ease_in_out_quint:
      if (eng::real_lt(v, 1)) return c / 2 * power(v, 5) + b;
      return c / 2 * (power(v - 2, 5) + 2) + b;
    case ease_in_sine:
      return -(c * eng::cos(u * kHalfPi)) + c + b;
    case ease_out_sine:
      return c * eng::sin(u * kHalfPi) + b;
    case ease_in_out_sine:
      return -0.5 * c * (eng::cos(kPi * t / d) - 1) + b;
    case ease_in_expo:
      if (eng::real_eq(t, 0)) return b;
      return c * power(2, 10 * (u - 1)) + b - 0.001 * c;
    case ease_out_expo:
      if (eng::real_eq(t, d)) return b + c;
      return 1.001 * c * (1 - power(2, -10 * t / d)) + b;
    case ease_in_out_expo:
      if (eng::real_eq(t, 0)) return b;
      if (eng::real_eq(t, d)) return b + c;
      if (eng::real_lt(v, 1)) return c / 2 * power(2, 10 * (v - 1)) + b - 0.0005 * c;
      return c / 2 * 1.0005 * (2 - power(2, -10 * (v - 1))) + b;
    case ease_in_circ:
      return -c * (circle_root(power(u, 2)) - 1) + b;
    case ease_out_circ:
      return c * circle_root(power(u - 1, 2)) + b;
    case ease_in_out_circ: {
      if (eng::real_lt(v, 1)) return -0.5 * c * (circle_root(v * v) - 1) + b;
      const double w = v - 2;
      return c / 2 * (circle_root(w * w) + 1) + b;
    }
    case ease_in_elastic: {
      if (eng::real_eq(t, 0)) return b;
      if (eng::real_eq(u, 1)) return b + c;
      const double p = 0.3 * d, s = p / 4, w = u - 1;
      return -(c * power(2, 10 * w) * elastic_wave(w, d, s, p)) + b;
    }
    case ease_out_elastic: {
      if (eng::real_eq(t, 0)) return b;
      if (eng::real_eq(u, 1)) return b + c;
      const double p = 0.3 * d, s = p / 4;
      return c * power(2, -10 * u) * elastic_wave(u, d, s, p) + c + b;
    }
    case ease_in_out_elastic: {
      if (eng::real_eq(t, 0)) return b;
      if (eng::real_eq(v, 2)) return b + c;
      const double p = 0.45 * d, s = p / 4, w = v - 1;
      if (eng::real_lt(v, 1)) return -0.5 * (c * power(2, 10 * w) * elastic_wave(w, d, s, p)) + b;
      return c * power(2, -10 * w) * elastic_wave(w, d, s, p) * 0.5 + c + b;
    }
    case ease_in_back:
      return c * u * u * ((kBackOvershoot + 1) * u - kBackOvershoot) + b;
    case ease_out_back: {
      const double w = u - 1;
      return c * (w * w * ((kBackOvershoot + 1) * w + kBackOvershoot) + 1) + b;
    }
    case ease_in_out_back: {
      const double s = kBackOvershoot * 1.525;
      if (eng::real_lt(v, 1)) return c / 2 * (v * v * ((s + 1) * v - s)) + b;
      const double w = v - 2;
      return c / 2 * (w * w * ((s + 1) * w + s) + 2) + b;
    }
    case ease_out_bounce:
      return bounce(t, b, c, d);
    case ease_in_bounce:
      return c - bounce(d - t, 0, c, d) + b;
    case ease_in_out_bounce:
      if (eng::real_lt(t, d / 2)) return (c - bounce(d - t * 2, 0, c, d)) * 0.5 + b;
      return bounce(t * 2 - d, 0, c, d) * 0.5 + c * 0.5 + b;
    case ease_approach: {
      // Grows by the same factor each step, so it closes in on the change ever faster.
      const double k = c - b;
      return k - power(power(k, 1 / d), d - t);
    }
    // Each family's out-in row comes right after its in-out row and joins its out and in rows.
    case ease_out_in_quad:
    case ease_out_in_cubic:
    case ease_out_in_quart:
    case ease_out_in_quint:
    case ease_out_in_sine:
    case ease_out_in_expo:
    case ease_out_in_circ:
    case ease_out_in_elastic:
    case ease_out_in_back:
      return out_in(row - 2, row - 3, t, b, c, d);
    case ease_linear:
    default:
      return c * t / d + b;
  }
}

}  // namespace

double ease_curve(double curve, double t, double b, double c, double d) {
  if (eng::real_eq(d, 0)) return b + c;
  const std::int64_t row = eng::int64(curve);
  return curve_row(row >= ease_linear && row <= ease_approach ? static_cast<int>(row) : ease_linear,
                   t, b, c, d);
}

}  // namespace game
