// The widget kit's 41 easing curves: quadratic to quintic, sine, exponential, circular, elastic,
// back and bounce in their in, out, in-out and out-in forms, and the exponential approach of the
// move.
#pragma once

namespace game {

/// One full turn in radians to 15 significant digits: the elastic curves' period and the span of
/// the repeating animations' sine. Not the double nearest to 2 pi.
inline constexpr double kEaseFullTurn = 6.28318530717959;

/// The curve numbers a widget hands its easing controller.
enum EaseCurve : int {
  ease_linear = 0,
  ease_in_quad = 1,
  ease_out_quad = 2,
  ease_in_out_quad = 3,
  ease_out_in_quad = 4,
  ease_in_cubic = 5,
  ease_out_cubic = 6,
  ease_in_out_cubic = 7,
  ease_out_in_cubic = 8,
  ease_in_quart = 9,
  ease_out_quart = 10,
  ease_in_out_quart = 11,
  ease_out_in_quart = 12,
  ease_in_quint = 13,
  ease_out_quint = 14,
  ease_in_out_quint = 15,
  ease_out_in_quint = 16,
  ease_in_sine = 17,
  ease_out_sine = 18,
  ease_in_out_sine = 19,
  ease_out_in_sine = 20,
  ease_in_expo = 21,
  ease_out_expo = 22,
  ease_in_out_expo = 23,
  ease_out_in_expo = 24,
  ease_in_circ = 25,
  ease_out_circ = 26,
  ease_in_out_circ = 27,
  ease_out_in_circ = 28,
  ease_in_elastic = 29,
  ease_out_elastic = 30,
  ease_in_out_elastic = 31,
  ease_out_in_elastic = 32,
  ease_in_back = 33,
  ease_out_back = 34,
  ease_in_out_back = 35,
  ease_out_in_back = 36,
  ease_out_bounce = 37,
  ease_in_bounce = 38,
  ease_in_out_bounce = 39,
  ease_approach = 40,  ///< from 0 at t = 0 to (c - b) - 1 at t = d; b is not added
};

/// The value of curve `curve` at time t (steps) for start b, change c and duration d: the curves
/// run from b towards b + c. The curve number is truncated toward zero; a number outside 0 to 40
/// gives the linear curve. A duration of 0 gives the end of the change, b + c, at once.
double ease_curve(double curve, double t, double b, double c, double d);

}  // namespace game
