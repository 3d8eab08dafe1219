// Rounding, tolerance comparisons, integer division and the angle and distance built-ins.
#include "engine/math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/debug.h"

namespace eng {
namespace {

// One input and its expected result; the angle test reuses it for differences.
struct Case1 {
  double in, out;
};

// The rows ending in .5 are exact ties of both signs, and the others sit near a tie or near a
// whole number. 4503599627370497 is 2^52 + 1, where doubles are 1 apart: adding 0.5 and taking the
// floor would give the next number up, so the row holds round to its comparison of the fraction.
TEST(MathRound, HalvesGoToEven) {
  const Case1 cases[] = {
      {12.5, 12},
      {13.5, 14},
      {10.5, 10},
      {-2.5, -2},
      {2.5, 2},
      {3.5, 4},
      {22.5, 22},
      {62.5, 62},
      {7.5, 8},
      {4.5, 4},
      {187.5, 188},
      {67.5, 68},
      {9.5, 10},
      {0.5, 0},
      {-0.5, 0},
      {-1.5, -2},
      {1.4999, 1},
      {12.500001, 13},
      {-0.4, 0},
      {-0.6, -1},
      {2.6, 3},
      {-1.0 / 32, 0},
      {39.9999999999999, 40},
      {4503599627370497.0, 4503599627370497.0},
      {1e300, 1e300},
  };
  for (const auto& c : cases) EXPECT_EQ(round(c.in), c.out) << "round(" << c.in << ")";
  // EXPECT_EQ treats -0 and 0 as equal, so the sign bit needs its own check.
  EXPECT_FALSE(std::signbit(round(-0.4)));
  // NaN never equals itself, so it can't be a row in the table.
  EXPECT_TRUE(std::isnan(round(std::nan(""))));
  EXPECT_EQ(round(std::numeric_limits<double>::infinity()),
            std::numeric_limits<double>::infinity());
}

TEST(MathSimple, FloorCeilFracSignClampLerp) {
  EXPECT_EQ(floor(-0.5), -1);
  EXPECT_EQ(ceil(112.5), 113);
  // std::ceil returns -0 here, which still compares equal to 0.
  EXPECT_EQ(ceil(-0.5), 0);
  EXPECT_EQ(frac(2.75), 0.75);
  EXPECT_EQ(frac(-2.5), -0.5);
  EXPECT_EQ(frac(3), 0);
  EXPECT_EQ(sign(-3), -1);
  EXPECT_EQ(sign(0), 0);
  // sign has no tolerance, unlike the real_ comparisons tested further down.
  EXPECT_EQ(sign(1e-300), 1);
  EXPECT_EQ(abs(-2.5), 2.5);
  EXPECT_EQ(clamp(1.2, 0.05, 0.95), 0.95);
  EXPECT_EQ(clamp(-3, -1, 1), -1);
  EXPECT_EQ(clamp(0.5, 0, 1), 0.5);
  EXPECT_EQ(lerp(10, 20, 0.25), 12.5);
  EXPECT_EQ(lerp(10, 20, 2), 30);  // not clamped
  EXPECT_EQ(sqr(-3), 9);
  EXPECT_EQ(power(2, 10), 1024);
  EXPECT_EQ(logn(2, 8), 3);
}

// Truncation goes toward zero on both sides, and the 1e30 rows lie beyond 2^63, so they hit the
// limits.
TEST(MathSimple, Int64TruncatesAndSaturates) {
  EXPECT_EQ(int64(2.7), 2);
  EXPECT_EQ(int64(-2.7), -2);
  EXPECT_EQ(int64(-0.7), 0);
  EXPECT_EQ(int64(std::nan("")), 0);
  EXPECT_EQ(int64(1e30), INT64_MAX);
  EXPECT_EQ(int64(-1e30), INT64_MIN);
  // Too large for 32 bits, so it shows that the full 64-bit range is used.
  EXPECT_EQ(int64(9999999999), 9999999999);
}

TEST(MathSimple, IndexOfTruncatesAndGivesMinusOneForNoIndex) {
  EXPECT_EQ(index_of(4.9), 4);
  // Truncates to 0 and so counts as index 0, not as no index.
  EXPECT_EQ(index_of(-0.5), 0);
  EXPECT_EQ(index_of(-4), -4);
  // The largest int is still accepted; the list below holds 2147483648, one past it.
  EXPECT_EQ(index_of(2147483647), 2147483647);
  for (double none : {2e11, -2e11, 2147483648.0, std::nan(""), HUGE_VAL, -HUGE_VAL})
    EXPECT_EQ(index_of(none), -1) << none;
}

TEST(MathVariadic, MinMaxMeanMedian) {
  EXPECT_EQ(min(3), 3);
  EXPECT_EQ(min(3, -1, 2.5), -1);
  EXPECT_EQ(max(0, -2), 0);
  EXPECT_EQ(max(1, 5, 2, 4), 5);
  EXPECT_EQ(mean(1, 2, 3, 6), 3);
  EXPECT_EQ(median(5, 1, 3), 3);
  EXPECT_EQ(median(4, 1, 3, 2), 2);  // even count: the lower middle value
  EXPECT_EQ(median(7), 7);
}

TEST(MathCompare, Tolerance) {
  double zero = 0.8;
  for (int i = 0; i < 8; ++i) zero -= 0.1;  // a fade in eight steps: not exactly 0
  ASSERT_NE(zero, 0.0);
  EXPECT_TRUE(real_eq(zero, 0));
  EXPECT_TRUE(real_eq(0, 1e-10));  // at most epsilon apart
  // Together with the line above this pins the limit: a gap of 1e-10 is still equal, one slightly
  // wider is not.
  EXPECT_FALSE(real_eq(0, 1.000001e-10));
  EXPECT_FALSE(real_eq(1, 1 + 3e-10));
  EXPECT_TRUE(real_ne(1, 1.001));
  // A strict comparison needs a gap wider than the tolerance, so 5e-11 below 1 is not less than 1.
  EXPECT_FALSE(real_lt(1 - 5e-11, 1));
  EXPECT_TRUE(real_lt(1 - 1e-9, 1));
  // The inclusive comparisons stretch by the same tolerance: slightly above 1 still counts as at
  // most 1.
  EXPECT_TRUE(real_le(1 + 5e-11, 1));
  EXPECT_FALSE(real_le(1 + 1e-9, 1));
  EXPECT_FALSE(real_gt(5e-11, 0));  // "above 0" means above epsilon
  EXPECT_TRUE(real_gt(1e-9, 0));
  EXPECT_TRUE(real_ge(1 - 5e-11, 1));  // a scale of almost 1 counts as >= 1
  EXPECT_FALSE(real_ge(1 - 1e-9, 1));
  const double nan = std::nan("");
  // One true result among the five would fail the line, so NaN must make each of these comparisons
  // false.
  EXPECT_FALSE(real_eq(nan, nan) || real_lt(nan, 0) || real_le(nan, 0) || real_gt(nan, 0) ||
               real_ge(nan, 0));
  const double inf = std::numeric_limits<double>::infinity();
  // Infinity minus infinity is NaN, so a test of the difference alone would not find equal
  // infinities equal.
  EXPECT_TRUE(real_eq(inf, inf) && real_le(inf, inf) && real_ge(-inf, -inf));
  EXPECT_FALSE(real_eq(inf, -inf) || real_lt(inf, inf) || real_gt(inf, inf));
  EXPECT_TRUE(real_lt(1e300, inf) && real_gt(inf, 1e300));
  // The threshold is 0.5 and excludes 0.5 itself; negative numbers are false.
  EXPECT_FALSE(is_true(0.5));
  EXPECT_TRUE(is_true(0.51));
  EXPECT_FALSE(is_true(-1));
}

TEST(MathDivMod, TruncationAndSign) {
  // The remainder follows the sign of the first operand.
  EXPECT_EQ(real_mod(-3, 2), -1);
  EXPECT_EQ(real_mod(2.5, 2), 0.5);
  EXPECT_EQ(real_mod(4, 2), 0);
  EXPECT_EQ(real_mod(370, 360), 10);
  EXPECT_TRUE(std::isnan(real_mod(5, 0)));
  EXPECT_EQ(div(7, 2), 3);
  // Cut toward zero; rounding down would give -4.
  EXPECT_EQ(div(-7, 2), -3);
  EXPECT_EQ(div(7.9, 2.5), 3);
  EXPECT_EQ(div(-0.5, 2), 0);
  EXPECT_FALSE(std::signbit(div(-1, 2)));
  std::vector<std::string> messages;
  // The sink refers to the local vector, so it must be replaced before this test returns.
  set_debug_sink([&](const std::string& m) { messages.push_back(m); });
  EXPECT_EQ(div(5, 0.5), 0);  // the divisor truncates to 0
  // sqrt has no tolerance: even a tiny negative argument is reported and gives 0.
  EXPECT_EQ(sqrt(-1e-12), 0);
  set_debug_sink(nullptr);
  // One message from div and one from sqrt.
  EXPECT_EQ(messages.size(), 2u);
  EXPECT_EQ(sqrt(16), 4);
}

TEST(MathTrig, SmallResultsSnapToZero) {
  // std::sin of the nearest double to pi is about 1.2e-16, well under the snap limit.
  EXPECT_EQ(sin(std::numbers::pi), 0);
  EXPECT_EQ(cos(std::numbers::pi / 2), 0);
  EXPECT_EQ(dsin(180), 0);
  EXPECT_EQ(dcos(90), 0);
  EXPECT_EQ(dsin(90), 1);
  EXPECT_EQ(dcos(180), -1);
  // sin is rounded to single precision, cos is not.
  EXPECT_EQ(sin(0.5), static_cast<double>(static_cast<float>(std::sin(0.5))));
  // Exact equality shows that cos does no narrowing to float.
  EXPECT_EQ(cos(0.5), std::cos(0.5));
  EXPECT_NEAR(dtan(45), 1, 1e-12);
  EXPECT_NEAR(darcsin(0.5), 30, 1e-12);
  EXPECT_EQ(darccos(1.0000000001), 0);  // argument clamped, not NaN
  EXPECT_NEAR(darctan(1), 45, 1e-12);
  EXPECT_EQ(darctan2(1, 0), 90);
  EXPECT_NEAR(radtodeg(degtorad(123.25)), 123.25, 1e-12);
}

// A length and direction with the two components expected from them.
struct LengthdirCase {
  double len, dir, x, y;
};

// The expected values are compared exactly. Those with long fractions are floats written out as
// doubles, so doing the work in double precision would fail these rows.
TEST(MathAngles, LengthdirInSinglePrecision) {
  const LengthdirCase cases[] = {
      {1, 0, 1, 0},
      {1, 90, 0, -1},
      {1, 180, -1, 0},
      {1, 270, 0, 1},
      {96, 360, 96, 0},
      {64, 30, 55.425624847412109, -32},
      {10, 60, 4.9999995231628418, -8.6602544784545898},  // single precision, not 5
      {16, -90, 0, 16},
      {2, 450, 0, -2},
      {0, 33, 0, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(lengthdir_x(c.len, c.dir), c.x) << c.len << " at " << c.dir;
    EXPECT_EQ(lengthdir_y(c.len, c.dir), c.y) << c.len << " at " << c.dir;
  }
  // The float cosine of 90 degrees is slightly negative and truncates to -0; this checks that the
  // sign is removed.
  EXPECT_FALSE(std::signbit(lengthdir_x(1, 90)));
  // The expected value repeats the float steps, since a double result would differ in the last
  // digits.
  EXPECT_EQ(lengthdir_x(96, 45),
            static_cast<double>(96.0f * std::cos(static_cast<float>(std::numbers::pi / 4))));
}

TEST(MathAngles, PointDirectionAndDifference) {
  EXPECT_EQ(point_direction(5, 5, 5, 5), 0);
  EXPECT_EQ(point_direction(0, 0, 1, 0), 0);
  EXPECT_EQ(point_direction(0, 0, 0, -1), 90);  // up the screen
  EXPECT_EQ(point_direction(0, 0, -1, 0), 180);
  EXPECT_EQ(point_direction(0, 0, 0, 1), 270);
  EXPECT_NEAR(point_direction(0, 0, 1, 1), 315, 1e-12);
  // The angle is a tiny negative number, and adding 360 rounds to exactly 360, which has to come
  // back as 0.
  EXPECT_LT(point_direction(0, 0, 1, 1e-17), 360);
  EXPECT_EQ(point_direction(0, 0, 1, -0.0), 0);
  // Each pair is a raw difference and its wrapped form. Half a turn comes out as 180 from either
  // side, so -180 gives 180, and so does 540.
  const Case1 diffs[] = {{0, 0},     {20, 20},    {-20, -20}, {190, -170}, {-190, 170},
                         {180, 180}, {-180, 180}, {540, 180}, {720, 0}};
  for (const auto& c : diffs) EXPECT_EQ(angle_difference(c.in, 0), c.out) << c.in;
  // The short way crosses 0: 10 - 350 is -340, which wraps to 20. Swapping the arguments flips the
  // sign.
  EXPECT_EQ(angle_difference(10, 350), 20);
  EXPECT_EQ(angle_difference(350, 10), -20);
}

TEST(MathAngles, DistancesAndProducts) {
  // 3, 4, 5 and 2, 3, 6, 7 give whole roots, so exact comparison works.
  EXPECT_EQ(point_distance(0, 0, 3, 4), 5);
  EXPECT_EQ(point_distance(1, 1, 1, 1), 0);
  EXPECT_EQ(point_distance_3d(0, 0, 0, 2, 3, 6), 7);
  EXPECT_EQ(dot_product(1, 2, 3, 4), 11);
  EXPECT_EQ(dot_product_3d(1, 2, 3, 4, 5, 6), 32);
}

TEST(MathRegions, EdgesAsTheEngineCountsThem) {
  EXPECT_TRUE(point_in_rectangle(0, 5, 0, 0, 10, 10));
  EXPECT_TRUE(point_in_rectangle(10, 10, 0, 0, 10, 10));
  EXPECT_FALSE(point_in_rectangle(10.01, 5, 0, 0, 10, 10));
  // (3, 4) lies exactly on the circle of radius 5 and counts as inside.
  EXPECT_TRUE(point_in_circle(3, 4, 0, 0, 5));
  EXPECT_FALSE(point_in_circle(3, 4.01, 0, 0, 5));
  // Triangle A(0,0), B(10,0), C(0,10).
  struct TriangleCase {
    double x, y;
    bool inside;
  };
  // (5, 0) and (0, 5) lie on the edges through A and are inside. (5, 5) lies on the edge from B to
  // C, where u and v are both 0.5 and their sum is not below 1, so it is outside, as are B and C
  // themselves.
  const TriangleCase cases[] = {
      {0, 0, true},   {5, 0, true},   {0, 5, true},   {2, 2, true},  {5, 5, false},
      {10, 0, false}, {0, 10, false}, {-1, 1, false}, {6, 6, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(point_in_triangle(c.x, c.y, 0, 0, 10, 0, 0, 10), c.inside) << c.x << "," << c.y;
  }
  // The corners are on one line, so the answer is false even though the point coincides with B.
  EXPECT_FALSE(point_in_triangle(1, 1, 0, 0, 1, 1, 2, 2));  // degenerate
}

}  // namespace
}  // namespace eng
