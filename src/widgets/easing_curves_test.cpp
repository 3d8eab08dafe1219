// The easing curves, each checked against its own formula written out a second time here, and
// the controller's evaluation of them: the end of the time, the tolerance and the curve number.
#include "widgets/easing_curves.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/math.h"
#include "widgets/ui_ani_control.h"
#include "widgets/widget_test_support.h"

namespace game::test {
namespace {

using Formula = std::function<double(double t, double b, double c, double d)>;

struct Row {
  int curve;
  const char* name;
  Formula value;
};

// The platform's trigonometry (sin rounded to single precision, both cut to 0 near 0) is part of
// the curves, so the formulas below use it; the powers and roots are the C library's.
double S(double x) {
  return eng::sin(x);
}
double C(double x) {
  return eng::cos(x);
}

// Four parabolic arcs, chosen by the elapsed share u of the duration. Example: c = 50, b = 10, u =
// 0.5 takes the second arc, 7.5625 * 0.002066 + 0.75 = 0.765625, so the value is 48.28125. The in
// and in-out bounces below call it with b = 0 and add their start themselves.
double bounce_out(double t, double b, double c, double d) {
  const double u = t / d;
  if (u < 0.363636363636364) return c * 7.5625 * u * u + b;
  if (u < 0.727272727272727) return c * (7.5625 * std::pow(u - 0.545454545454545, 2) + 0.75) + b;
  if (u < 0.909090909090909) return c * (7.5625 * std::pow(u - 0.818181818181818, 2) + 0.9375) + b;
  return c * (7.5625 * std::pow(u - 0.954545454545455, 2) + 0.984375) + b;
}

// Builds the table on the first call and hands out the same one afterwards, sorted so that a row's
// position is its curve number; formula() depends on that.
const std::vector<Row>& rows() {
  static const std::vector<Row> table = [] {
    const double H = 1.5707963267949, P = 3.14159265358979, T = 6.28318530717959, K = 1.70158;
    std::vector<Row> r = {
        {0, "linear", [](double t, double b, double c, double d) { return c * t / d + b; }},
        {1, "in quad",
         [](double t, double b, double c, double d) { return c * (t / d) * (t / d) + b; }},
        {2, "out quad",
         [](double t, double b, double c, double d) { return -c * (t / d) * (t / d - 2) + b; }},
        {3, "in-out quad",
         [](double t, double b, double c, double d) {
           const double v = 2 * t / d;
           return v < 1 ? c / 2 * v * v + b : -c / 2 * ((v - 1) * (v - 3) - 1) + b;
         }},
        {5, "in cubic",
         [](double t, double b, double c, double d) { return c * std::pow(t / d, 3) + b; }},
        {6, "out cubic",
         [](double t, double b, double c, double d) {
           // t / d - 1 runs from -1 to 0, and an odd power keeps that sign, so adding 1 gives 0 to
           // 1.
           return c * (std::pow(t / d - 1, 3) + 1) + b;
         }},
        {7, "in-out cubic",
         [](double t, double b, double c, double d) {
           const double v = 2 * t / d;
           return v < 1 ? c / 2 * std::pow(v, 3) + b : c / 2 * (std::pow(v - 2, 3) + 2) + b;
         }},
        {9, "in quart",
         [](double t, double b, double c, double d) { return c * std::pow(t / d, 4) + b; }},
        {10, "out quart",
         [](double t, double b, double c, double d) {
           return -c * (std::pow(t / d - 1, 4) - 1) + b;
         }},
        {11, "in-out quart",
         [](double t, double b, double c, double d) {
           const double v = 2 * t / d;
           return v < 1 ? c / 2 * std::pow(v, 4) + b : -c / 2 * (std::pow(v - 2, 4) - 2) + b;
         }},
        {13, "in quint",
         [](double t, double b, double c, double d) { return c * std::pow(t / d, 5) + b; }},
        {14, "out quint",
         [](double t, double b, double c, double d) {
           return c * (std::pow(t / d - 1, 5) + 1) + b;
         }},
        {15, "in-out quint",
         [](double t, double b, double c, double d) {
           const double v = 2 * t / d;
           return v < 1 ? c / 2 * std::pow(v, 5) + b : c / 2 * (std::pow(v - 2, 5) + 2) + b;
         }},
        {17, "in sine",
         [H](double t, double b, double c, double d) { return c - c * C(t / d * H) + b; }},
        {18, "out sine",
         [H](double t, double b, double c, double d) { return c * S(t / d * H) + b; }},
        {19, "in-out sine",
         [P](double t, double b, double c, double d) { return c / 2 * (1 - C(P * t / d)) + b; }},
        {21, "in expo",
         [](double t, double b, double c, double d) {
           // At t = 0 the power is 1 / 1024, so without the special case the curve would start
           // 0.0000234 * c below b. The c / 1000 also leaves the end at b + 0.999 * c.
           return t == 0 ? b : c * std::pow(2, 10 * (t / d - 1)) + b - c / 1000;
         }},
        {22, "out expo",
         [](double t, double b, double c, double d) {
           // The factor 1.001 makes up for the 1 / 1024 still missing at the end, and slightly
           // more: 1.001 * (1 - 1 / 1024) is about 1.0000225, so the end itself is returned
           // directly.
           return t == d ? b + c : 1.001 * c * (1 - std::pow(2, -10 * t / d)) + b;
         }},
        {23, "in-out expo",
         [](double t, double b, double c, double d) {
           const double v = 2 * t / d;
           if (t == 0) return b;
           if (t == d) return b + c;
           if (v < 1) return c / 2 * std::pow(2, 10 * (v - 1)) + b - 0.0005 * c;
           // At v = 1 this gives c / 2 * 1.0005, while the first branch would give c / 2 - 0.0005
           // * c: with c = 50 that is 25.0125 against 24.975, a small jump at the seam.
           return c / 2 * 1.0005 * (2 - std::pow(2, -10 * (v - 1))) + b;
         }},
        {25, "in circ",
         [](double t, double b, double c, double d) {
           return c * (1 - std::sqrt(1 - (t / d) * (t / d))) + b;
         }},
        {26, "out circ",
         [](double t, double b, double c, double d) {
           return c * std::sqrt(1 - (t / d - 1) * (t / d - 1)) + b;
         }},
        {27, "in-out circ",
         [](double t, double b, double c, double d) {
           const double v = 2 * t / d;
           if (v < 1) return c / 2 * (1 - std::sqrt(1 - v * v)) + b;
           return c / 2 * (std::sqrt(1 - (v - 2) * (v - 2)) + 1) + b;
         }},
        {29, "in elastic",
         [T](double t, double b, double c, double d) {
           if (t == 0) return b;
           if (t == d) return b + c;
           // s is a quarter of the period p, so at the end, w = 0, the sine's angle is minus a
           // quarter turn, its value -1, and the wave arrives at b + c. With d = 20, p is 6 and s
           // is 1.5.
           const double p = 0.3 * d, s = p / 4, w = t / d - 1;
           return b - c * std::pow(2, 10 * w) * S((w * d - s) * T / p);
         }},
        {30, "out elastic",
         [T](double t, double b, double c, double d) {
           if (t == 0) return b;
           if (t == d) return b + c;
           const double p = 0.3 * d, s = p / 4, u = t / d;
           return c * std::pow(2, -10 * u) * S((u * d - s) * T / p) + c + b;
         }},
        {31, "in-out elastic",
         [T](double t, double b, double c, double d) {
           if (t == 0) return b;
           if (t == d) return b + c;
           const double p = 0.45 * d, s = p / 4, w = 2 * t / d - 1;
           if (w < 0) return b - c / 2 * std::pow(2, 10 * w) * S((w * d - s) * T / p);
           return c / 2 * std::pow(2, -10 * w) * S((w * d - s) * T / p) + c + b;
         }},
        {33, "in back",
         [K](double t, double b, double c, double d) {
           const double u = t / d;
           // The bracket is negative until u = K / (K + 1), about 0.63, so the curve first moves
           // away from its target: at u = 0.5 with b = 10 and c = 50 it is about 5.6.
           return c * u * u * ((K + 1) * u - K) + b;
         }},
        {34, "out back",
         [K](double t, double b, double c, double d) {
           const double w = t / d - 1;
           return c * (w * w * ((K + 1) * w + K) + 1) + b;
         }},
        {35, "in-out back",
         [K](double t, double b, double c, double d) {
           const double s = K * 1.525, v = 2 * t / d;
           if (v < 1) return c / 2 * v * v * ((s + 1) * v - s) + b;
           const double w = v - 2;
           return c / 2 * (w * w * ((s + 1) * w + s) + 2) + b;
         }},
        {37, "out bounce", bounce_out},
        {38, "in bounce",
         [](double t, double b, double c, double d) { return c - bounce_out(d - t, 0, c, d) + b; }},
        {39, "in-out bounce",
         [](double t, double b, double c, double d) {
           // The first half runs the out bounce backwards at double speed and half height.
           // Example: t = 5, d = 20, c = 50, b = 10 gives bounce_out 38.28125, then (50 -
           // 38.28125) / 2 + 10 = 15.859375.
           if (t < d / 2) return (c - bounce_out(d - 2 * t, 0, c, d)) / 2 + b;
           return bounce_out(2 * t - d, 0, c, d) / 2 + c / 2 + b;
         }},
        {40, "approach",
         [](double t, double b, double c, double d) {
           // c acts as the target here, not as the change. For k above 1 the power shrinks from k
           // at t = 0 to 1 at t = d: b = 10, c = 50, d = 20 at t = 10 gives 40 - sqrt(40), about
           // 33.68.
           const double k = c - b;
           return k - std::pow(std::pow(k, 1 / d), d - t);
         }},
    };
    // The out-in rows: the out curve over the first half of the time and change, then the in
    // curve over the second.
    const struct {
      int curve, out, in;
      const char* name;
    } out_in[] = {
        {4, 2, 1, "out-in quad"},     {8, 6, 5, "out-in cubic"},      {12, 10, 9, "out-in quart"},
        {16, 14, 13, "out-in quint"}, {20, 18, 17, "out-in sine"},    {24, 22, 21, "out-in expo"},
        {28, 26, 25, "out-in circ"},  {32, 30, 29, "out-in elastic"}, {36, 34, 33, "out-in back"}};
    for (const auto& o : out_in) {
      auto find = [&r](int n) {
        // Both halves must already be in r for the search to find them. The formula is returned by
        // value, which keeps it valid when push_back moves the rows.
        return std::find_if(r.begin(), r.end(), [n](const Row& x) { return x.curve == n; })->value;
      };
      const Formula out = find(o.out), in = find(o.in);
      r.push_back({o.curve, o.name, [out, in](double t, double b, double c, double d) {
                     // The midpoint itself falls to the in curve, at time 0 from b + c / 2. Both
                     // halves get c / 2, so a correction term scaled by c is halved too.
                     if (t < d / 2) return out(2 * t, b, c / 2, d);
                     return in(2 * t - d, b + c / 2, c / 2, d);
                   }});
    }
    // The out-in rows were appended last, so without the sort curve 4 would not stand at index 4.
    std::sort(r.begin(), r.end(), [](const Row& a, const Row& b) { return a.curve < b.curve; });
    return r;
  }();
  return table;
}

const Formula& formula(int curve) {
  return rows()[static_cast<size_t>(curve)].value;
}

TEST(EasingCurves, EveryCurveFollowsItsFormulaAcrossItsTime) {
  constexpr double b = 10, c = 50, d = 20;
  ASSERT_EQ(rows().size(), 41u);
  for (const Row& row : rows()) {
    // A row out of place would make formula() return another curve's formula, so the test stops
    // here.
    ASSERT_EQ(row.curve, &row - rows().data());
    for (double t : {0.0, d / 4, d / 2, 3 * d / 4, d}) {
      const double want = row.value(t, b, c, d);
      EXPECT_NEAR(ease_curve(row.curve, t, b, c, d), want, 1e-9 * std::max(1.0, std::abs(want)))
          << row.curve << " " << row.name << " at t = " << t;
    }
  }
}

TEST(EasingCurves, TheCurveNumberIsTruncatedAndOutOfRangeNumbersAreLinear) {
  constexpr double b = 10, c = 50, d = 20, t = 7;
  const struct {
    double asked;
    int row;
  } cases[] = {{7.9, 7}, {-0.9, 0}, {40.5, 40}, {-1, 0}, {41, 0}, {100, 0}, {3, 3}};
  for (const auto& k : cases)
    EXPECT_NEAR(ease_curve(k.asked, t, b, c, d), formula(k.row)(t, b, c, d), 1e-9) << k.asked;
  EXPECT_NE(ease_curve(41, t, b, c, d), ease_curve(40, t, b, c, d));
}

TEST(EasingCurves, TheStatedEndsAreExact) {
  constexpr double b = 10, c = 50, d = 20;
  const struct {
    int curve;
    double t, want;
  } exact[] = {
      {21, 0, b},     {22, 0, b},
      {22, d, b + c}, {23, 0, b},
      {23, d, b + c}, {24, d / 2, b + c / 2},
      {17, d, b + c}, {18, d, b + c},
      {19, d, b + c}, {29, 0, b},
      {29, d, b + c}, {30, 0, b},
      {30, d, b + c}, {31, 0, b},
      {31, d, b + c}, {3, d / 2, b + c / 2},
  };
  // Compared with EXPECT_EQ, so even a last-bit difference fails. Curve 24 at d / 2 starts its in
  // half at local time 0, where the exponential returns its start, 35, without the correction.
  for (const auto& e : exact)
    EXPECT_EQ(ease_curve(e.curve, e.t, b, c, d), e.want) << e.curve << " at t = " << e.t;
  // The exponential curves' correction terms keep them just short of the end.
  EXPECT_NEAR(ease_curve(21, d, b, c, d), b + 0.999 * c, 1e-9);
  // The in half of the out-in curve carries only c / 2, which halves the shortfall: 59.975 here
  // against 59.95 for curve 21.
  EXPECT_NEAR(ease_curve(24, d, b, c, d), b + 0.9995 * c, 1e-9);
}

TEST(EasingCurves, HalfwayTheInOutCurvesTakeTheirSecondBranchWithinTheTolerance) {
  constexpr double b = 10, c = 50, d = 20;
  // The exponential in-out is the one whose two branches part at the seam.
  const double second = c / 2 * 1.0005 + b;
  EXPECT_NEAR(ease_curve(23, d / 2, b, c, d), second, 1e-12);
  // A time 1e-12 below the middle counts as the middle and takes the second branch, 35.0125; 1e-6
  // below is outside the tolerance and gives about 34.975 on the first.
  EXPECT_NEAR(ease_curve(23, d / 2 - 1e-12, b, c, d), second, 1e-9);
  EXPECT_LT(ease_curve(23, d / 2 - 1e-6, b, c, d), b + c / 2);
}

TEST(EasingCurves, TheBounceChangesArcExactlyAtItsThresholds) {
  // Each threshold belongs to the later arc; the arcs meet there but differ in the last bits.
  const struct {
    double u, mid, top, before_mid, before_top;
  } seams[] = {
      {0.363636363636364, 0.545454545454545, 0.75, -1, 0},
      {0.727272727272727, 0.818181818181818, 0.9375, 0.545454545454545, 0.75},
      {0.909090909090909, 0.954545454545455, 0.984375, 0.818181818181818, 0.9375},
  };
  for (const auto& s : seams) {
    const double w = s.u - s.mid;
    const double later = 7.5625 * w * w + s.top;
    const double wb = s.u - s.before_mid;
    const double earlier = s.before_mid < 0 ? 7.5625 * s.u * s.u : 7.5625 * wb * wb + s.before_top;
    // If both arcs gave the same double, the next check could not tell which one was taken.
    ASSERT_NE(later, earlier) << s.u;
    EXPECT_EQ(ease_curve(37, s.u, 0, 1, 1), later) << s.u;
    // Within the tolerance below the threshold is still at it.
    const double near = s.u - 1e-11, wn = near - s.mid;
    EXPECT_EQ(ease_curve(37, near, 0, 1, 1), 7.5625 * wn * wn + s.top) << s.u;
  }
}

TEST(EasingCurves, TheBounceInAndInOutRunFromStartToEnd) {
  constexpr double b = 100, c = 50, d = 20;
  EXPECT_NEAR(ease_curve(38, 0, b, c, d), 100, 1e-9);
  EXPECT_NEAR(ease_curve(38, d, b, c, d), 150, 1e-9);
  EXPECT_NEAR(ease_curve(39, 0, b, c, d), 100, 1e-9);
  EXPECT_NEAR(ease_curve(39, d / 2, b, c, d), 125, 1e-9);
  EXPECT_NEAR(ease_curve(39, d, b, c, d), 150, 1e-9);
}

TEST(EasingCurves, TheApproachStartsAtZeroWhateverItsStartAndEndsOneShortOfItsSpan) {
  for (double b : {0.0, 10.0, 35.0}) {
    EXPECT_NEAR(ease_curve(40, 0, b, 60, 30), 0, 1e-9) << b;
    // The span is 60 - b, since c is the target for this curve: b = 35 ends at 24, not at 95.
    EXPECT_EQ(ease_curve(40, 30, b, 60, 30), 60 - b - 1) << b;
  }
}

TEST(EasingCurves, AZeroDurationJumpsToTheEnd) {
  // Time and duration both 0 would make t / d NaN in the formulas, so the expected 60 is written
  // out. The approach gives b + c here too, though with a real duration it ends at (c - b) - 1.
  for (int curve : {0, 1, 21, 29, 37, 40}) EXPECT_EQ(ease_curve(curve, 0, 10, 50, 0), 60) << curve;
}

// ---- the controller's evaluation (its user event 1) ----

class EasingEvaluationTest : public WidgetTest {
 protected:
  // EaseEnd holds the change, not the final value: with start 10 and 50 here the finished ease
  // stands at 60.
  ui_ani_control& controller(double curve, double t, double dur) {
    ui_ani_control& c = make<ui_ani_control>(-1, -1);
    c.EaseType = curve;
    c.EaseCurTime = t;
    c.EaseStart = 10;
    c.EaseEnd = 50;
    c.EaseDur = dur;
    return c;
  }
};

TEST_F(EasingEvaluationTest, TheEndIsEvaluatedOnceAndTheNextRunOnlyEndsTheEase) {
  start_widget_room();
  ui_ani_control& c = controller(2, 20, 20);
  c.event_user(1);
  EXPECT_EQ(c.EaseCurValue, 60);
  EXPECT_EQ(c.EaseCurTime, 21);
  EXPECT_EQ(c.EaseDone, 0);
  // The first run left the time at 21, past the duration of 20, so this one sets EaseDone and
  // changes neither value nor time.
  c.event_user(1);
  EXPECT_EQ(c.EaseDone, 1);
  EXPECT_EQ(c.EaseCurValue, 60);
  EXPECT_EQ(c.EaseCurTime, 21);
  EXPECT_EQ(c.EaseStart, 10);
  EXPECT_EQ(c.EaseEnd, 50);
  EXPECT_EQ(c.EaseDur, 20);
}

TEST_F(EasingEvaluationTest, ATimeWithinTheTolerancePastTheEndIsStillEvaluated) {
  start_widget_room();
  ui_ani_control& within = controller(0, 20 + 1e-11, 20);
  within.event_user(1);
  EXPECT_EQ(within.EaseDone, 0);
  EXPECT_NEAR(within.EaseCurValue, 60, 1e-9);
  EXPECT_NEAR(within.EaseCurTime, 21, 1e-9);

  ui_ani_control& past = controller(0, 20 + 1e-6, 20);
  past.event_user(1);
  EXPECT_EQ(past.EaseDone, 1);
  // The linear curve would give about 60 here, so a value of 1 shows that it was not evaluated.
  EXPECT_EQ(past.EaseCurValue, 1);
}

TEST_F(EasingEvaluationTest, TheCircularRootsAreNeverRefused) {
  start_widget_room();
  capture_debug();
  // Just below the in-out seam and just past the in curve's end, the root's argument is below 0
  // by a rounding error: the root there is 0, the curve's middle and its end.
  EXPECT_NEAR(ease_curve(27, 10 - 1e-12, 10, 50, 20), 35, 1e-9);
  EXPECT_NEAR(ease_curve(25, 20 + 1e-11, 10, 50, 20), 60, 1e-9);
  EXPECT_TRUE(debug_lines.empty());
}

TEST_F(EasingEvaluationTest, EachRunEvaluatesTheCurveAtItsTimeAndAdvancesIt) {
  start_widget_room();
  ui_ani_control& c = controller(7.9, 0, 20);
  for (int t = 0; t <= 20; ++t) {
    c.event_user(1);
    EXPECT_NEAR(c.EaseCurValue, formula(7)(t, 10, 50, 20), 1e-9) << t;
  }
  // The loop makes 21 runs, t = 0 to 20, and the last is still an evaluation; as tested above, it
  // takes one more to set EaseDone.
  EXPECT_EQ(c.EaseDone, 0);
}

}  // namespace
}  // namespace game::test
