// String built-ins: positions from 1, clamping at the ends, UTF-8 characters.
#include "engine/strings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/debug.h"

namespace eng {
namespace {

// "scientist’s" holds a three-byte apostrophe (U+2019).
const std::string kCurly = "it\u2019s";

// One row drives both functions with the same text, position and count.
struct CopyCase {
  const char* s;
  double pos, count;
  const char* copy;
  const char* deleted;
};

TEST(Strings, CopyAndDeleteClampPositions) {
  // The two results complement each other only when the position is 1 or more. At 0 and -5 the
  // copy starts at the first character while the deletion does nothing. The row with 2.9 and 1.9
  // acts as position 2 and count 1.
  const CopyCase cases[] = {
      {"abcdef", 1, 3, "abc", "def"},
      {"abcdef", 2, 2, "bc", "adef"},
      {"abcdef", 0, 3, "abc", "abcdef"},
      {"abcdef", -5, 2, "ab", "abcdef"},
      {"abcdef", 5, 10, "ef", "abcd"},
      {"abcdef", 6, 1, "f", "abcde"},
      {"abcdef", 7, 1, "", "abcdef"},
      {"abcdef", 3, 0, "", "abcdef"},
      {"abcdef", 3, -1, "", "abcdef"},
      {"abcdef", 2.9, 1.9, "b", "acdef"},
      {"", 1, 1, "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(string_copy(c.s, c.pos, c.count), c.copy) << c.s << " " << c.pos << " " << c.count;
    EXPECT_EQ(string_delete(c.s, c.pos, c.count), c.deleted)
        << c.s << " " << c.pos << " " << c.count;
  }
}

TEST(Strings, CharAtAndLength) {
  EXPECT_EQ(string_char_at("hello", 1), "h");
  EXPECT_EQ(string_char_at("hello", 0), "h");
  EXPECT_EQ(string_char_at("hello", -3), "h");
  EXPECT_EQ(string_char_at("hello", 5), "o");
  // One past the last character is empty, whereas positions below 1 give the first character.
  EXPECT_EQ(string_char_at("hello", 6), "");
  EXPECT_EQ(string_char_at("", 1), "");
  EXPECT_EQ(string_length(""), 0);
  EXPECT_EQ(string_length("panel.  Place"), 13);
  EXPECT_EQ(string_ord_at("AB", 2), 66);
  // No character there, so ord gets empty text and returns 0.
  EXPECT_EQ(string_ord_at("AB", 3), 0);
}

TEST(Strings, Utf8CountsCharacters) {
  // Four characters in six bytes, as the apostrophe takes three.
  EXPECT_EQ(string_length(kCurly), 4);
  EXPECT_EQ(string_byte_length(kCurly), 6);
  EXPECT_EQ(string_char_at(kCurly, 3), "\u2019");
  EXPECT_EQ(string_copy(kCurly, 3, 2), "\u2019s");
  EXPECT_EQ(string_delete(kCurly, 3, 1), "its");
  EXPECT_EQ(string_insert("!", kCurly, 4), "it\u2019!s");
  // The position counts characters; by bytes the s would be the sixth.
  EXPECT_EQ(string_pos("s", kCurly), 4);
  EXPECT_EQ(ord("\u2019"), 0x2019);
  EXPECT_EQ(chr(0x2019), "\u2019");
  EXPECT_EQ(chr(0x1F600), "\U0001F600");
  EXPECT_EQ(string_length("\U0001F600x"), 2);
  // A stray byte, or a sequence cut short, counts as one character.
  const std::string broken = std::string("a") + '\xE2' + '\x80' + "b" + '\xFF';
  // E2 asks for two continuation bytes but finds 80 and then b, so E2 and 80 count separately;
  // with a, b and FF that makes five.
  EXPECT_EQ(string_length(broken), 5);
  EXPECT_EQ(string_char_at(broken, 4), "b");
  // A byte that cannot be decoded comes back as its own value.
  EXPECT_EQ(ord("\xFF"), 255);
}

TEST(Strings, ChrOrdAnsi) {
  EXPECT_EQ(chr(1), "\x01");
  EXPECT_EQ(chr(65), "A");
  EXPECT_EQ(chr(65.9), "A");
  EXPECT_EQ(chr(0), "");
  EXPECT_EQ(chr(-5), "");
  // Surrogates are not characters, and the next case is one above the highest code point.
  EXPECT_EQ(chr(0xD800), "");
  EXPECT_EQ(chr(0x110000), "");
  EXPECT_EQ(ord(""), 0);
  EXPECT_EQ(ord("Hi"), 72);
  EXPECT_EQ(ansi_char(65), "A");
  // 322 keeps only its low 8 bits, which are 66.
  EXPECT_EQ(ansi_char(256 + 66), "B");
  // Expects the single byte C8, where chr(200) would give a two-byte sequence.
  EXPECT_EQ(ansi_char(200), std::string(1, '\xC8'));
}

TEST(Strings, Bytes) {
  // The third byte is the lead byte of the apostrophe, not the whole character.
  EXPECT_EQ(string_byte_at(kCurly, 3), 0xE2);
  EXPECT_EQ(string_byte_at("abc", 0), 'a');
  EXPECT_EQ(string_byte_at("abc", 4), 0);
  EXPECT_EQ(string_set_byte_at("abc", 2, 'X'), "aXc");
  std::vector<std::string> messages;
  // The sink holds a reference to `messages`, so it has to be removed before that vector goes out
  // of scope.
  set_debug_sink([&](const std::string& m) { messages.push_back(m); });
  EXPECT_EQ(string_set_byte_at("abc", 4, 'X'), "abc");
  EXPECT_EQ(string_set_byte_at("abc", 0, 'X'), "abc");
  // Far above the size limit, so it is refused with a message before memory is reserved.
  EXPECT_EQ(string_repeat("ab", 1e12), "");
  set_debug_sink(nullptr);
  // Two rejected byte positions and one refused repeat, one message each.
  EXPECT_EQ(messages.size(), 3u);
}

TEST(Strings, Insert) {
  EXPECT_EQ(string_insert("XY", "abc", 1), "XYabc");
  EXPECT_EQ(string_insert("XY", "abc", 2), "aXYbc");
  // The position is the one the inserted text will start at, so length + 1 appends.
  EXPECT_EQ(string_insert("XY", "abc", 4), "abcXY");
  // Beyond the end is treated as the end, and the positions below 1 as 1.
  EXPECT_EQ(string_insert("XY", "abc", 99), "abcXY");
  EXPECT_EQ(string_insert("XY", "abc", 0), "XYabc");
  EXPECT_EQ(string_insert("XY", "abc", -2), "XYabc");
  EXPECT_EQ(string_insert("#", "", 1), "#");
}

TEST(Strings, FindCountReplace) {
  EXPECT_EQ(string_pos(".ini", "save.ini"), 5);
  EXPECT_EQ(string_pos(".INI", "save.ini"), 0);  // case-sensitive
  EXPECT_EQ(string_pos("x", "abc"), 0);
  EXPECT_EQ(string_pos("", "abc"), 0);
  // The first of several matches is the one reported.
  EXPECT_EQ(string_pos("a", "banana"), 2);
  EXPECT_EQ(string_count(",", "spawn_demons,100,200"), 2);
  EXPECT_EQ(string_count("aa", "aaaaa"), 2);  // non-overlapping
  EXPECT_EQ(string_count("", "abc"), 0);
  EXPECT_EQ(string_replace("a-b-c", "-", "+"), "a+b-c");
  EXPECT_EQ(string_replace_all("a-b-c", "-", "+"), "a+b+c");
  EXPECT_EQ(string_replace_all("C:\\x/y", "\\", ""), "C:x/y");
  EXPECT_EQ(string_replace_all("aaa", "a", "aa"), "aaaaaa");  // replacements not rescanned
  EXPECT_EQ(string_replace_all("#a#", "#", "\\#"), "\\#a\\#");
  // An empty search text leaves the string as it was and does not insert between characters.
  EXPECT_EQ(string_replace_all("abc", "", "x"), "abc");
  EXPECT_EQ(string_replace("abc", "z", "x"), "abc");
}

TEST(Strings, CaseAndFilters) {
  // The apostrophe must come through unchanged, as its bytes lie outside ASCII.
  EXPECT_EQ(string_upper("Day 1 \u2019"), "DAY 1 \u2019");
  EXPECT_EQ(string_lower("DaY"), "day");
  EXPECT_EQ(string_letters("a1-b2 \u2019c"), "abc");
  EXPECT_EQ(string_digits("a1-b2.5"), "125");
  EXPECT_EQ(string_lettersdigits("My save #2!"), "Mysave2");
  // Nothing is kept: the bytes of the apostrophe are neither letters nor digits.
  EXPECT_EQ(string_lettersdigits("--- \u2019"), "");
}

TEST(Strings, RepeatAndFormat) {
  EXPECT_EQ(string_repeat("*", 3), "***");
  EXPECT_EQ(string_repeat("ab", 2.7), "abab");
  EXPECT_EQ(string_repeat("ab", 0), "");
  EXPECT_EQ(string_repeat("ab", -1), "");
  // Only the 3 before the point counts towards the width of 4, hence three spaces.
  EXPECT_EQ(string_format(3.14159, 4, 2), "   3.14");
  // Three digits exceed the width of 2 and are all kept; the decimals are rounded.
  EXPECT_EQ(string_format(123.456, 2, 1), "123.5");
  EXPECT_EQ(string_format(42, 5, 0), "   42");
  // The minus sign takes one of the four places, leaving two spaces.
  EXPECT_EQ(string_format(-1.5, 4, 2), "  -1.50");
  // Rounds to "-0.00" and loses its sign before padding, so the single 0 is padded to width 2.
  EXPECT_EQ(string_format(-0.001, 2, 2), " 0.00");
  EXPECT_EQ(string_format(7, 0, 3), "7.000");
  EXPECT_EQ(string_format(2.5, 1, -1), "2");  // decimals below 0 count as 0; tie to even
}

}  // namespace
}  // namespace eng
