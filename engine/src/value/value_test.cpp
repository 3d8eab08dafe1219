// The text form of reals, reading numbers from text, value equality and arrays.
#include "engine/value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "engine/debug.h"

namespace eng {
namespace {

// Tables of inputs and expected results pin the rules by which engine values turn into text and
// text into reals, and one loop walks each table, so a new case is one more row. Later tests fix
// when two values count as equal and what arrays do when they are shared, grown or misused. The
// array tests run in a fixture that collects debug messages, because bad use is expected to leave
// a report and a plain result, not a failure. The other tests share no state.
struct StringCase {
  double x;
  const char* text;
};

TEST(ValueString, RealsAsTheEngineWritesThem) {
  const double inf = std::numeric_limits<double>::infinity();
  // A whole number prints without a point, and any other finite real with exactly two decimals, so
  // 27 gives 27 but 7.5 gives 7.50. Rounding comes after that choice: 0.999 becomes 1.00, not 1.
  // The double nearest 0.005 lies slightly above it, hence 0.01. No minus sign is left on a zero
  // result. 4503599627370495.5 is the largest double that still has a fraction.
  const StringCase cases[] = {
      {0, "0"},
      {-0.0, "0"},
      {27, "27"},
      {-1, "-1"},
      {-10, "-10"},
      {16777215, "16777215"},
      {9999999999, "9999999999"},
      {1e20, "100000000000000000000"},
      {-4, "-4"},
      {0.5, "0.50"},
      {1.0 / 3, "0.33"},
      {0.005, "0.01"},
      {0.333, "0.33"},
      {7.5, "7.50"},
      {2.5, "2.50"},
      {-2.25, "-2.25"},
      {33.333333, "33.33"},
      {3 * 0.2, "0.60"},
      {460.79999999999995, "460.80"},
      {0.999, "1.00"},
      {-0.001, "0.00"},
      {2.9999999999, "3.00"},        // near-whole values are not whole
      {3.0000000000000004, "3.00"},  // 0.1 * 30 style error
      {4503599627370495.5, "4503599627370495.50"},
      {std::nan(""), "NaN"},
      {inf, "inf"},
      {-inf, "-inf"},
  };
  for (const auto& c : cases) EXPECT_EQ(string(c.x), c.text) << "for " << c.x;
}

TEST(ValueString, OtherKinds) {
  EXPECT_EQ(string(Value("hi there")), "hi there");
  EXPECT_EQ(string(Value()), "undefined");
  EXPECT_EQ(string(Value(undefined)), "undefined");
  EXPECT_EQ(string(Value(true)), "1");
  EXPECT_EQ(Value(12.5).str(), "12.50");
  // Strings are bare on their own but quoted inside an array, while numbers keep their usual form
  // at any depth.
  EXPECT_EQ(string(Value(Array{1, "a", Value(), Array{2.5}})), "[ 1,\"a\",undefined,[ 2.50 ] ]");
  EXPECT_EQ(string(Value(Array{})), "[ ]");
}

TEST(ValueString, ArrayThatHoldsItselfStillPrints) {
  Value a = array_create(1);
  array_set(a, 0, a);
  // Only the marker printed in place of the inner array is looked for; the test's main point is
  // that printing ends at all.
  EXPECT_NE(string(a).find("[ ... ]"), std::string::npos);
  array_set(a, 0, 0.0);  // break the cycle so the array is freed
}

struct RealCase {
  const char* text;
  double x;
};

TEST(ValueReal, LeadingDecimalNumber) {
  // Reading skips leading blanks, takes the longest valid decimal prefix and gives 0 when there is
  // none. An exponent without digits is dropped, so 1e gives 1. Unlike strtod, the reader knows no
  // hexadecimal, inf or nan: 0x1A stops at the x and gives 0.
  const RealCase cases[] = {
      {"", 0},           {"abc", 0},    {"  12.5xyz", 12.5},
      {"-3", -3},        {"+7", 7},     {"12abc", 12},
      {"\t\r\n 4", 4},   {".5", 0.5},   {"5.", 5},
      {"-.25", -0.25},   {".", 0},      {"-", 0},
      {"+", 0},          {"- 5", 0},    {"1e3", 1000},
      {"2.5E-1x", 0.25}, {"1e", 1},     {"1e+", 1},
      {"3e+2", 300},     {"0x1A", 0},   {"inf", 0},
      {"nan", 0},        {"1,5", 1},    {"007", 7},
      {"-0", 0},         {"12 34", 12}, {"1e-400", 0},
      {"0.000e999", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(real(c.text), c.x) << "for \"" << c.text << "\"";
  EXPECT_EQ(real("1e400"), std::numeric_limits<double>::infinity());
  // This exponent has twenty digits and does not fit in 64 bits, so the reader must cope with an
  // exponent that overflows its own counter, not just with a large result.
  EXPECT_EQ(real("-1e99999999999999999999"), -std::numeric_limits<double>::infinity());
  EXPECT_EQ(real(std::string(400, '9')), std::numeric_limits<double>::infinity());
}

// Every decimal reads as the nearest double, bit for bit what strtod gives: plain decimals of up
// to 15 digits with any number of them after the point, longer ones, and signed zeros.
TEST(ValueReal, DecimalsReadAsTheNearestDouble) {
  // Several entries sit on or near a rounding boundary. 4503599627370497.5 is halfway between two
  // doubles and goes to the even one, 4503599627370498; -9007199254740993 likewise becomes
  // -9007199254740992.
  std::vector<std::string> texts = {"0.1",
                                    "0.3",
                                    "-0.000000",
                                    "-0",
                                    "1.7976931348623",
                                    "999999999999999",
                                    "9999999999999999",
                                    "0.000000000000001",
                                    "123456789.123456",
                                    "12345678901234567890.5",
                                    "000000000000000012.5",
                                    "4503599627370497.5",
                                    "-9007199254740993",
                                    // 16 and 17 digits: their whole numbers are not exact.
                                    "16631057911709.505",
                                    "18023608961502.237",
                                    "16654966418.344501",
                                    "1931403440666039.0"};
  // Reals as the game's files write them (six places), over many magnitudes.
  std::uint64_t seed = 12345;
  for (int n = 0; n < 20000; ++n) {
    // Unsigned arithmetic wraps at 64 bits, and the fixed start value gives the same texts on
    // every run, so a failure can be repeated.
    seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
    // With 0 places the scale stays 1 and the whole part is always 0; with 3 places, 123456789 is
    // cut to 789.
    const int places = static_cast<int>(seed >> 60) % 10;  // 0 to 9 whole digits
    const std::uint64_t whole = (seed >> 20) % 1000000000ULL;
    std::uint64_t scale = 1;
    for (int k = 0; k < places; ++k) scale *= 10;
    char text[64];
    std::snprintf(text, sizeof text, "%s%llu.%06llu", (seed & 1) ? "-" : "",
                  static_cast<unsigned long long>(whole % scale),
                  static_cast<unsigned long long>((seed >> 4) % 1000000ULL));
    texts.emplace_back(text);
  }
  for (const std::string& t : texts) {
    const double want = std::strtod(t.c_str(), nullptr), got = real(t);
    // The sign is compared by itself because 0.0 == -0.0 holds, so the next check alone would let
    // a lost minus sign through.
    EXPECT_EQ(std::signbit(got), std::signbit(want)) << t;
    EXPECT_EQ(got, want) << t;
  }
}

TEST(ValueReal, OfValues) {
  EXPECT_EQ(real(Value(4.5)), 4.5);
  EXPECT_EQ(real(Value(" 8 apples")), 8);
  EXPECT_EQ(real(Value()), 0);
  EXPECT_EQ(real(array_create(2)), 0);
  EXPECT_EQ(real(std::string("6")), 6);
}

TEST(ValueEquality, KindsAndTolerance) {
  // The tolerance lies between the two gaps tested: 5e-11 still counts as equal, 1e-9 does not.
  EXPECT_EQ(Value(1.0), Value(1.0 + 5e-11));
  EXPECT_EQ(Value(0.0), Value(0.1 + 0.2 - 0.3));
  EXPECT_NE(Value(1.0), Value(1.0 + 1e-9));
  EXPECT_NE(Value(std::nan("")), Value(std::nan("")));
  EXPECT_EQ(Value("Day"), Value(std::string("Day")));
  EXPECT_NE(Value("day "), Value("Day"));
  EXPECT_NE(Value("-4"), Value(-4));  // a string never equals a number
  EXPECT_NE(Value(""), Value(0));
  EXPECT_NE(Value(), Value(0));
  EXPECT_EQ(Value(), Value(undefined));
  EXPECT_EQ(Value(true), Value(1));
  const Value a = array_create(2);
  const Value copy = a;
  EXPECT_EQ(a, copy);
  // Arrays compare by identity, not by contents.
  EXPECT_NE(a, array_create(2));  // same contents, another array
}

TEST(ValueTypes, Tests) {
  EXPECT_TRUE(is_real(Value(3)));
  EXPECT_TRUE(is_numeric(Value(false)));
  EXPECT_TRUE(is_string(Value("")));
  EXPECT_TRUE(is_undefined(Value()));
  EXPECT_TRUE(is_array(array_create(0)));
  EXPECT_FALSE(is_string(Value(-4)));
  EXPECT_FALSE(is_real(Value("1")));
  EXPECT_EQ(value_type_name(Value(1)), "number");
  EXPECT_EQ(value_type_name(Value("x")), "string");
  EXPECT_EQ(value_type_name(array_create(1)), "array");
  EXPECT_EQ(value_type_name(Value()), "undefined");
  // A number must be greater than one half to be true; exactly 0.5 is false.
  EXPECT_FALSE(Value(0.5).truthy());
  EXPECT_TRUE(Value(0.51).truthy());
  EXPECT_EQ(*Value("abc").string_ptr(), "abc");
  EXPECT_EQ(Value(1).string_ptr(), nullptr);
}

class ValueArrays : public ::testing::Test {
 protected:
  void SetUp() override {
    set_debug_sink([this](const std::string& line) { messages.push_back(line); });
  }
  // The sink holds this fixture's address, so it must be replaced before the fixture is destroyed;
  // otherwise a later message would be pushed into a dead vector.
  void TearDown() override { set_debug_sink(nullptr); }
  std::vector<std::string> messages;
};

TEST_F(ValueArrays, CreateGetSetShareElements) {
  Value a = array_create(3, "x");
  EXPECT_EQ(array_length_1d(a), 3);
  EXPECT_EQ(array_get(a, 2), Value("x"));
  Value alias = a;  // a script's argument: the same array
  // A fractional index is cut down, so 1.9 writes element 1.
  array_set(alias, 1.9, 42);
  EXPECT_EQ(array_get(a, 1), Value(42));
  // Writing at 5 makes the length 6. Elements 3 and 4 become 0, not the "x" the array was created
  // with.
  array_set(a, 5, "end");  // grows, filling with 0
  EXPECT_EQ(array_length_1d(alias), 6);
  EXPECT_EQ(array_get(a, 4), Value(0));
  EXPECT_EQ(array_get(a, 5), Value("end"));
  EXPECT_EQ(array_length_1d(array_create(-2)), 0);
  EXPECT_EQ(array_length_1d(array_create(2)), 2);
  EXPECT_EQ(array_get(array_create(2), 0), Value(0));
  EXPECT_TRUE(messages.empty());
}

TEST_F(ValueArrays, BadUseIsReportedNotFatal) {
  Value a = array_create(2);
  Value number = 7;
  EXPECT_TRUE(array_get(a, 2).is_undefined());
  EXPECT_TRUE(array_get(a, -1).is_undefined());
  EXPECT_TRUE(array_get(number, 0).is_undefined());
  array_set(a, -1, 5);
  // A set past the end normally grows the array, but an index this large is refused and the length
  // stays 2.
  array_set(a, 1e12, 5);
  array_set(number, 0, 5);
  EXPECT_EQ(array_length_1d(a), 2);
  EXPECT_EQ(array_length_1d(number), 0);
  EXPECT_EQ(array_length_1d(array_create(1e12)), 0);
  // The total is exact, so a call above that stops reporting, or reports twice, fails here.
  EXPECT_EQ(messages.size(), 7u);
}

}  // namespace
}  // namespace eng
