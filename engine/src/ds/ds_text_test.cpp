// The text form: exact round trips, INI-safe characters, damaged texts refused.
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "ds/ds_fixture.h"

namespace eng::test {
namespace {

using DsText = DsTest;

// Writes unusual doubles to text, reads them into another grid and compares the bits: signed
// zeros, subnormals, the limits, infinities, and fractions that have no short exact decimal form.
TEST_F(DsText, GridTextKeepsEveryRealBitForBit) {
  using L = std::numeric_limits<double>;
  // 9007199254740993 is 2^53 + 1, which no double can hold, so the array stores 9007199254740992.
  // The last item equals denorm_min, reached by another route.
  const double reals[] = {0.0,
                          -0.0,
                          1.0 / 3,
                          0.1 + 0.2,
                          -1,
                          19.09375,
                          1e-300,
                          L::denorm_min(),
                          -L::denorm_min(),
                          L::min(),
                          L::max(),
                          -L::max(),
                          L::infinity(),
                          -L::infinity(),
                          123456789.123456789,
                          9007199254740993.0,
                          std::ldexp(1.0, -1074)};
  const int n = static_cast<int>(std::size(reals));
  const DsId g = ds_grid_create(n, 1);
  for (int i = 0; i < n; ++i) ds_grid_set(g, i, 0, reals[i]);
  // NaN replaces the first value in the grid but not in the array. That is why it is tested with
  // isnan and the bit comparison starts at 1.
  ds_grid_set(g, 0, 0, L::quiet_NaN());
  const std::string text = ds_grid_write(g);

  // A grid of another size, so the width check also proves that reading resized it.
  const DsId back = ds_grid_create(1, 1);
  ASSERT_TRUE(ds_grid_read(back, text));
  ASSERT_EQ(ds_grid_width(back), n);
  EXPECT_TRUE(std::isnan(ds_grid_get(back, 0, 0).real()));
  for (int i = 1; i < n; ++i) {
    // Comparing with == would let -0.0 pass for 0.0, so the raw 64 bits are compared.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(ds_grid_get(back, i, 0).real()),
              std::bit_cast<std::uint64_t>(reals[i]))
        << reals[i];
  }
  // Writing once more must give the same text, which covers the NaN cell as well.
  EXPECT_EQ(ds_grid_write(back), text);
}

TEST_F(DsText, StringsAndArraysRoundTripInINISafeText) {
  // Several strings imitate other parts of the format: u, s, [1,] and -1 would read as something
  // else if strings were not marked. The one with a zero byte is given its length, 3 + 1 + 4 = 8,
  // because a plain literal would end at that byte.
  const std::string strings[] = {"",
                                 "plain",
                                 "a,b;c#d",
                                 "50%",
                                 "say \"hi\"",
                                 "back\\slash",
                                 "two\r\nlines\ttab",
                                 "é ünïcode",
                                 std::string("nul\0byte", 8),
                                 "u",
                                 "s",
                                 "[1,]",
                                 "-1"};
  const int n = static_cast<int>(std::size(strings));
  // The 13 strings fill columns 0 to 12; column 13 holds undefined and column 14 an array with
  // nested arrays.
  const DsId g = ds_grid_create(n + 2, 1);
  for (int i = 0; i < n; ++i) ds_grid_set(g, i, 0, strings[i]);
  ds_grid_set(g, n, 0, Value());
  ds_grid_set(g, n + 1, 0, Value(Array{1, "x,y", Value(Array{}), Value(Array{Value()})}));
  const std::string text = ds_grid_write(g);
  // Bytes are taken as unsigned because those of an accented letter lie above 127 and could be
  // negative as plain char. The range starts at the exclamation mark, so spaces and control
  // characters are excluded too, while the percent sign stays allowed.
  for (unsigned char c : text) {
    EXPECT_TRUE(c >= '!' && c <= '~' && c != '"' && c != '\\' && c != ';' && c != '#')
        << "character " << int(c) << " in " << text;
  }

  const DsId back = ds_grid_create(0, 0);
  ASSERT_TRUE(ds_grid_read(back, text));
  for (int i = 0; i < n; ++i) {
    const Value v = ds_grid_get(back, i, 0);
    // The type is checked before the contents, since a string such as -1 must not come back as a
    // real.
    EXPECT_TRUE(v.is_string()) << i;
    EXPECT_EQ(v.str(), strings[i]) << i;
  }
  EXPECT_TRUE(ds_grid_get(back, n, 0).is_undefined());
  const Array* a = ds_grid_get(back, n + 1, 0).array();
  // These assertions stop the test before a null pointer is dereferenced or a missing element is
  // read.
  ASSERT_NE(a, nullptr);
  ASSERT_EQ(a->size(), 4u);
  EXPECT_EQ((*a)[1], Value("x,y"));
  ASSERT_NE((*a)[3].array(), nullptr);
  EXPECT_TRUE((*(*a)[3].array())[0].is_undefined());
  EXPECT_EQ(ds_grid_write(back), text);
}

TEST_F(DsText, ReadingGivesTheStoredSize) {
  const DsId g = ds_grid_create(2, 3);
  ds_grid_set(g, 1, 2, 7);
  // Width and height come first, then the cells row by row: column 1 of row 2 is cell 2 * 2 + 1 =
  // 5, the last of six.
  EXPECT_EQ(ds_grid_write(g), "G1,2,3,0,0,0,0,0,7,");
  const DsId room = ds_grid_create(10, 10);
  ASSERT_TRUE(ds_grid_read(room, ds_grid_write(g)));
  EXPECT_EQ(ds_grid_width(room), 2);
  EXPECT_EQ(ds_grid_height(room), 3);
  EXPECT_EQ(ds_grid_get(room, 1, 2), Value(7));
  // A grid with no columns has no cells to store, yet its height of 4 must survive.
  ASSERT_TRUE(ds_grid_read(room, "G1,0,4,"));
  EXPECT_EQ(ds_grid_height(room), 4);
}

// The samples lie on both sides of the step from 15 to 16 digits. A whole number of 15 digits is
// below 2^53 and so exact in a double; longer ones may need rounding, as 9007199254740993 does.
TEST_F(DsText, WholeNumbersReadToTheDoubleTheirDigitsName) {
  // The short ones are read at once, the long ones as every other real: each bit for bit.
  const char* const numbers[] = {"0",  "-0",  "7",   "007", "-1",
                                 "-42", "123456789012345", "-999999999999999",
                                 "1234567890123456", "9007199254740993", "12345678901234567890123"};
  for (const char* number : numbers) {
    SCOPED_TRACE(number);
    const std::string digits(number);
    double expected = 0;
    // The standard library's conversion supplies the expected double, independently of the reader
    // under test.
    std::from_chars(digits.data(), digits.data() + digits.size(), expected);
    const DsId g = ds_grid_create(1, 1);
    // The same digits go in twice, bare in the upper cell and with the string mark s in the lower,
    // so the mark alone decides the type. The bit comparison also tells -0 from 0.
    ASSERT_TRUE(ds_grid_read(g, "G1,1,2," + digits + ",s" + digits + ","));
    EXPECT_EQ(std::bit_cast<std::uint64_t>(ds_grid_get(g, 0, 0).real()),
              std::bit_cast<std::uint64_t>(expected));
    EXPECT_EQ(ds_grid_get(g, 0, 1), Value(digits)) << "a string of digits stays a string";
  }
}

TEST_F(DsText, DamagedGridTextsAreRefusedAndLeaveTheGridAsItWas) {
  const std::string bad[] = {
      "",  // an empty text is refused too
      "G1",
      "G1,",
      "G2,1,1,0,",    // unknown version
      "L1,1,0,",      // a list text
      "G1,1,1,",      // a cell missing
      "G1,1,1,0,0,",  // one too many
      "G1,1,1,0",     // no final comma
      "G1,-1,1,",
      "G1,1.5,1,0,",
      "G1,99999999,99999999,0,",  // absurd size, caught before allocating
      "G1,4000,4000,0,0,",        // more cells than the text could hold
      "G1,1,1,zz,",
      "G1,1,1,1e999,",
      "G1,1,1,0x10,",
      "G1,1,1,+1,",
      "G1,1,1, 1,",
      "G1,1,1,s%4,",
      "G1,1,1,s%G1,",
      "G1,1,1,[0,",
      "G1,1,1,[0,]x,",
      "G1,1,1,uu,",
      "G1,1,1,\"0\",",
      std::string("G1,1,1,") + std::string(40, '[') + std::string(40, ']') + ",",
  };
  // Filled with -1 and sized 2 by 2, so that a reset to zeros or a resize by a failed read would
  // show in the text compared below.
  const DsId g = ds_grid_create(2, 2);
  ds_grid_clear(g, -1);
  const std::string before = ds_grid_write(g);
  for (const std::string& t : bad) {
    EXPECT_FALSE(ds_grid_read(g, t)) << t;
    // Taking the lines on each pass keeps the count of one specific to this text. The assertion on
    // it must come before lines[0] is used.
    const auto lines = take_lines();
    ASSERT_EQ(lines.size(), 1u) << t;
    // A search backwards from position 0 can match only at the start, so this tests the prefix and
    // leaves the reason after it free.
    EXPECT_EQ(lines[0].rfind("ds_grid_read: refused damaged text", 0), 0u) << lines[0];
    EXPECT_EQ(ds_grid_write(g), before) << t;
  }
}

// Cuts a text at each length from 0 to one short of the whole. The last cut removes just the final
// comma, which must be enough for a refusal, as otherwise a shortened number could pass for a
// complete one.
TEST_F(DsText, EveryTruncationOfAGoodTextIsRefused) {
  const DsId g = ds_grid_create(3, 2);
  ds_grid_set(g, 0, 0, "wall,1");
  ds_grid_set(g, 1, 0, 0.125);
  ds_grid_set(g, 2, 1, Value(Array{-4, "x"}));
  const std::string text = ds_grid_write(g);
  const DsId target = ds_grid_create(1, 1);
  for (std::size_t len = 0; len < text.size(); ++len) {
    EXPECT_FALSE(ds_grid_read(target, text.substr(0, len))) << text.substr(0, len);
  }
  // The target still has its first size after all the failures, and the full text is then
  // accepted, so the refusals were due to the cuts.
  EXPECT_EQ(ds_grid_width(target), 1);
  EXPECT_TRUE(ds_grid_read(target, text));
  // Takes away the messages that the refused reads left behind.
  take_lines();
}

}  // namespace
}  // namespace eng::test
