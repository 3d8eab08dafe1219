// Text built-ins over UTF-8, counting characters from 1.
#include "engine/strings.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "engine/debug.h"
#include "engine/math.h"

namespace eng {

namespace {

// Limit on the size of the whole result of string_repeat, 64 MiB, not on the number of copies.
constexpr std::size_t kMaxRepeatBytes = std::size_t{64} << 20;
// string_format sizes its buffer by this limit; raising it means enlarging the buffer as well.
constexpr std::int64_t kMaxDecimals = 20;

// Continuation bytes have the bit pattern 10xxxxxx.
bool is_continuation(unsigned char c) {
  return (c & 0xC0) == 0x80;
}

// Bytes in the character that starts at `i`; an invalid or cut-off sequence counts one byte.
std::size_t char_bytes(std::string_view s, std::size_t i) {
  const auto lead = static_cast<unsigned char>(s[i]);
  // Stray continuation bytes, and 0xC0 and 0xC1, which could only begin overlong forms, fall
  // through to one byte.
  const std::size_t len = lead < 0x80                   ? 1
                          : lead >= 0xF0 && lead < 0xF8 ? 4
                          : lead >= 0xE0                ? 3
                          : lead >= 0xC2 && lead < 0xE0 ? 2
                                                        : 1;
  // The length is checked before the loop reads the following bytes, so a sequence cut off by the
  // end of the text is never read past it.
  if (len == 1 || i + len > s.size()) return 1;
  for (std::size_t k = 1; k < len; ++k) {
    if (!is_continuation(static_cast<unsigned char>(s[i + k]))) return 1;
  }
  return len;
}

// Byte offset reached by stepping `chars` characters from byte `from`; stops at the end.
std::size_t advance(std::string_view s, std::size_t from, std::int64_t chars) {
  std::size_t i = from;
  for (; chars > 0 && i < s.size(); --chars) i += char_bytes(s, i);
  return i;
}

// Ends for any input because char_bytes is at least 1; the cost grows with the length of the text.
std::int64_t count_chars(std::string_view s) {
  std::int64_t n = 0;
  for (std::size_t i = 0; i < s.size(); i += char_bytes(s, i)) ++n;
  return n;
}

// Needs a byte at `i`. A byte that starts no valid sequence is returned as it is, so "\xFF" gives
// 255.
std::uint32_t decode(std::string_view s, std::size_t i) {
  const std::size_t len = char_bytes(s, i);
  const auto lead = static_cast<unsigned char>(s[i]);
  if (len == 1) return lead;
  // The shift leaves the payload bits of the lead: 0x1F, 0x0F or 0x07 for two, three or four
  // bytes. E2 80 99 gives 2, then 0x80, then 0x2019.
  std::uint32_t cp = lead & (0x7F >> len);
  for (std::size_t k = 1; k < len; ++k)
    cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
  return cp;
}

// ASCII only and independent of the locale.
bool is_letter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

// Works byte by byte. The predicates used here accept only ASCII, so a multi-byte character is
// dropped whole and never split.
template <class Keep>
std::string filter(std::string_view s, Keep keep) {
  std::string out;
  std::copy_if(s.begin(), s.end(), std::back_inserter(out), keep);
  return out;
}

std::string replace(std::string_view s, std::string_view substr, std::string_view newstr,
                    bool all) {
  // An empty `substr` would match at `from` without moving it on, and the loop would never end.
  if (substr.empty()) return std::string(s);
  std::string out;
  std::size_t from = 0;
  for (std::size_t at = s.find(substr); at != std::string_view::npos; at = s.find(substr, from)) {
    out.append(s.substr(from, at - from)).append(newstr);
    // The search goes on in the source text after the match, so inserted text is not searched
    // again: replacing "a" by "aa" in "aaa" gives six letters.
    from = at + substr.size();
    if (!all) break;
  }
  // The rest after the last match taken; with no match `from` is still 0 and this copies the whole
  // text.
  return out.append(s.substr(from));
}

}  // namespace

std::string chr(double code) {
  const std::int64_t cp = int64(code);
  std::string out;
  // Zero, negatives, surrogates and anything above the last Unicode code point give an empty
  // string.
  if (cp <= 0 || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return out;
  const auto c = static_cast<std::uint32_t>(cp);
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    // 0x2019 becomes E2 80 99: the top 4 bits go in the lead and 6 bits in each following byte.
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

double ord(std::string_view s) {
  // decode needs at least one byte, so empty text is answered here.
  return s.empty() ? 0.0 : decode(s, 0);
}

// Yields one raw byte, so codes from 128 to 255 are not valid UTF-8 by themselves. Only the low 8
// bits count: 322 gives the same byte as 66.
std::string ansi_char(double code) {
  return std::string(1, static_cast<char>(static_cast<unsigned char>(int64(code) & 0xFF)));
}

double string_length(std::string_view s) {
  return static_cast<double>(count_chars(s));
}
double string_byte_length(std::string_view s) {
  return static_cast<double>(s.size());
}

// Takes its edge cases from string_copy: a position below 1 reads the first character, one past
// the end gives an empty string.
std::string string_char_at(std::string_view s, double pos) {
  return string_copy(s, pos, 1);
}

// Past the end ord receives empty text, so the result is 0.
double string_ord_at(std::string_view s, double pos) {
  return ord(string_char_at(s, pos));
}

// Counts bytes, not characters. Positions below 1 read the first byte; past the end the result is
// 0, which a real zero byte gives too.
double string_byte_at(std::string_view s, double pos) {
  const std::int64_t p = std::max<std::int64_t>(int64(pos), 1);
  if (p > static_cast<std::int64_t>(s.size())) return 0;
  return static_cast<unsigned char>(s[static_cast<std::size_t>(p - 1)]);
}

std::string string_set_byte_at(std::string_view s, double pos, double byte) {
  std::string out(s);
  const std::int64_t p = int64(pos);
  // Unlike string_byte_at, a position below 1 is not moved to 1: it is reported and the text comes
  // back unchanged.
  if (p < 1 || p > static_cast<std::int64_t>(s.size())) {
    show_debug_message("string_set_byte_at: position " + string(pos) + " is outside \"" + out +
                       "\"");
    return out;
  }
  out[static_cast<std::size_t>(p - 1)] = static_cast<char>(int64(byte) & 0xFF);
  return out;
}

std::string string_copy(std::string_view s, double pos, double count) {
  // Raising the position to 1 does not shorten the count: position -5 with count 2 still copies
  // the first two characters.
  const std::int64_t p = std::max<std::int64_t>(int64(pos), 1);
  const std::int64_t n = int64(count);
  if (n <= 0) return {};
  // `start` is at most the size of the text, where substr gives an empty view and does not throw.
  const std::size_t start = advance(s, 0, p - 1);
  return std::string(s.substr(start, advance(s, start, n) - start));
}

std::string string_delete(std::string_view s, double pos, double count) {
  const std::int64_t p = int64(pos);
  const std::int64_t n = int64(count);
  // A position below 1 is sent to the end so that the next test covers it: nothing is deleted,
  // whereas string_copy would start at the first character.
  const std::size_t start = p >= 1 ? advance(s, 0, p - 1) : s.size();
  if (n <= 0 || start >= s.size()) return std::string(s);
  std::string out(s.substr(0, start));
  return out.append(s.substr(advance(s, start, n)));
}

std::string string_insert(std::string_view substr, std::string_view s, double pos) {
  const std::int64_t p = std::max<std::int64_t>(int64(pos), 1);
  // advance stops at the end, so a position beyond the text appends.
  const std::size_t at = advance(s, 0, p - 1);
  std::string out(s.substr(0, at));
  return out.append(substr).append(s.substr(at));
}

double string_pos(std::string_view substr, std::string_view s) {
  if (substr.empty()) return 0;
  const std::size_t at = s.find(substr);
  // find gives a byte offset, so the characters before it are counted. In "it’s" the s is at byte
  // offset 5 with three characters before it, hence 4; 0 is left to mean not found.
  return at == std::string_view::npos ? 0.0 : static_cast<double>(count_chars(s.substr(0, at)) + 1);
}

double string_count(std::string_view substr, std::string_view s) {
  // As in replace, an empty search text would keep the loop on one spot.
  if (substr.empty()) return 0;
  double n = 0;
  for (std::size_t at = s.find(substr); at != std::string_view::npos;
       at = s.find(substr, at + substr.size())) {
    ++n;
  }
  return n;
}

std::string string_replace(std::string_view s, std::string_view substr, std::string_view newstr) {
  return replace(s, substr, newstr, false);
}

std::string string_replace_all(std::string_view s, std::string_view substr,
                               std::string_view newstr) {
  return replace(s, substr, newstr, true);
}

// Changes ASCII letters only. Bytes of multi-byte characters are above 0x7F and stay as they are,
// so the byte length does not change.
std::string string_upper(std::string_view s) {
  std::string out(s);
  for (char& c : out) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return out;
}

std::string string_lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

std::string string_letters(std::string_view s) {
  return filter(s, is_letter);
}
std::string string_digits(std::string_view s) {
  return filter(s, is_digit);
}
std::string string_lettersdigits(std::string_view s) {
  return filter(s, [](char c) { return is_letter(c) || is_digit(c); });
}

std::string string_repeat(std::string_view s, double count) {
  const std::int64_t n = int64(count);
  if (n <= 0 || s.empty()) return {};
  // Dividing the limit avoids the overflow that multiplying size by count could cause; the test
  // above rules out a zero divisor. For "ab" at most 33554432 copies pass.
  if (static_cast<std::uint64_t>(n) > kMaxRepeatBytes / s.size()) {
    show_debug_message("string_repeat: " + string(count) + " copies is too long");
    return {};
  }
  std::string out;
  out.reserve(s.size() * static_cast<std::size_t>(n));
  for (std::int64_t i = 0; i < n; ++i) out.append(s);
  return out;
}

// `total` is the width of the part before the point, not of the whole text: 3.14159 with 4 and 2
// gets three spaces before "3.14".
std::string string_format(double value, double total, double dec) {
  std::string text;
  if (std::isfinite(value)) {
    const int decimals = static_cast<int>(std::clamp<std::int64_t>(int64(dec), 0, kMaxDecimals));
    // The longest text is a sign, 309 digits, a point and 20 decimals, 331 characters in all.
    char buf[340];
    const auto res =
        std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
    text.assign(buf, res.ptr);
    // A value that rounds to zero is written without a minus sign, as string() does.
    if (text[0] == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
  } else {
    text = string(value);
  }
  // A minus sign counts towards the width. Text without a point, such as "42" or "inf", counts in
  // full.
  const std::size_t whole_len = std::min(text.find('.'), text.size());
  // Bounds the padding; a width smaller than the number adds nothing and never cuts digits.
  const std::int64_t width = std::clamp<std::int64_t>(int64(total), 0, 1024);
  if (static_cast<std::int64_t>(whole_len) < width) {
    text.insert(0, static_cast<std::size_t>(width) - whole_len, ' ');
  }
  return text;
}

}  // namespace eng
