// Writing and reading the text form of data structures.
#include "ds/text.h"

#include <charconv>
#include <cmath>

namespace eng::ds::text {

namespace {

// Turns values into comma-ended items and reads them back. Writing appends to a string and
// recurses into arrays; reading moves one position through the text, with item() cutting at the
// next comma and value_at() deciding by the first character. Both sides stop at the same array
// depth. The first failure is kept in the reader, and item() and value_at() then refuse to go on,
// so a caller may chain reads and look at the error once.
constexpr char kHex[] = "0123456789ABCDEF";

bool needs_escape(unsigned char c) {
  return c < '!' || c > '~' || c == '%' || c == ',' || c == ';' || c == '#' || c == '"' ||
         c == '\\';
}

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

void put_real(std::string& out, double d) {
  if (std::isnan(d)) {
    out += "nan";
    return;
  }
  // Room enough: the longest shortest forms, such as -2.2250738585072014e-308, take 24 characters.
  char buf[32];
  // Shortest form that reads back to the same double.
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, d);
  out.append(buf, end);
}

void put_value_at(std::string& out, const Value& v, int depth) {
  if (v.is_real()) {
    put_real(out, v.real());
  } else if (v.is_string()) {
    out += 's';
    for (unsigned char c : v.str()) {
      // The loop variable is unsigned, so bytes from 0x80 up count as above '~' and the shift
      // gives an index of 0 to 15. "a b" becomes `sa%20b,`.
      if (needs_escape(c)) {
        out += '%';
        out += kHex[c >> 4];
        out += kHex[c & 15];
      } else {
        out += static_cast<char>(c);
      }
    }
  } else if (v.is_array() && depth < kMaxDepth) {
    out += '[';
    // Each element brings its own comma, and the array adds one after the bracket: an array of 1
    // and "x" is `[1,sx,],`.
    for (const Value& e : *v.array()) put_value_at(out, e, depth + 1);
    out += ']';
  } else {
    out += 'u';
  }
  out += ',';
}

}  // namespace

void put_value(std::string& out, const Value& v) {
  put_value_at(out, v, 0);
}

void put_count(std::string& out, long long n) {
  out += std::to_string(n);
  out += ',';
}

bool Reader::fail(std::string why) {
  // The position is where the reader stands now, which is past the comma if the item was already
  // consumed.
  if (m_error.empty()) m_error = std::move(why) + " at character " + std::to_string(m_pos);
  return false;
}

bool Reader::item(std::string_view& out) {
  if (!ok()) return false;
  // Commas within strings are written as %2C, so the next comma always ends the item.
  const std::size_t comma = m_text.find(',', m_pos);
  if (comma == std::string_view::npos) return fail("text ends inside an item");
  out = m_text.substr(m_pos, comma - m_pos);
  m_pos = comma + 1;
  return true;
}

bool Reader::tag(std::string_view t) {
  std::string_view got;
  if (!item(got)) return false;
  if (got != t) return fail("expected the tag " + std::string(t));
  return true;
}

bool Reader::count(long long& n, long long max) {
  std::string_view s;
  if (!item(s)) return false;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
  // The whole item must be the number: "12x" stops early, and a number too big for long long sets
  // ec.
  if (s.empty() || ec != std::errc() || end != s.data() + s.size()) {
    return fail("bad count");
  }
  if (n < 0 || n > max) return fail("count " + std::to_string(n) + " out of range");
  return true;
}

bool Reader::value(Value& v) {
  return value_at(v, 0);
}

bool Reader::read_whole_number(Value& v) {
  // At most 15 digits: the double is exact, the one from_chars reads ("-0" included).
  constexpr std::size_t kMostDigits = 15;
  std::size_t i = m_pos;
  const bool negative = i < m_text.size() && m_text[i] == '-';
  if (negative) ++i;
  const std::size_t first = i;
  long long n = 0;
  // A 16th digit stops the loop on a digit instead of a comma, as "1.5" stops on the point. Both
  // return false with m_pos unmoved, and value_at() parses the item the general way.
  while (i < m_text.size() && i - first < kMostDigits && m_text[i] >= '0' && m_text[i] <= '9')
    n = n * 10 + (m_text[i++] - '0');
  if (i == first || i >= m_text.size() || m_text[i] != ',') return false;
  m_pos = i + 1;
  const double d = static_cast<double>(n);
  // The double is negated, not the integer, since an integer has no -0.
  v = Value(negative ? -d : d);
  return true;
}

bool Reader::value_at(Value& v, int depth) {
  if (!ok()) return false;
  if (m_pos >= m_text.size()) return fail("text ends before a value");
  const char first = m_text[m_pos];
  if (first == '[') {
    if (depth >= kMaxDepth) return fail("arrays nested too deep");
    ++m_pos;
    Array a;
    // A ']' inside a string does not end the array, because the test is made only where an element
    // would start.
    while (m_pos < m_text.size() && m_text[m_pos] != ']') {
      Value e;
      if (!value_at(e, depth + 1)) return false;
      a.push_back(std::move(e));
    }
    if (m_pos >= m_text.size()) return fail("text ends inside an array");
    ++m_pos;
    std::string_view rest;
    if (!item(rest)) return false;
    if (!rest.empty()) return fail("junk after an array");
    v = Value(std::move(a));
    return true;
  }
  if (read_whole_number(v)) return true;
  std::string_view s;
  if (!item(s)) return false;
  if (s == "u") {
    v = Value();
  } else if (!s.empty() && s[0] == 's') {
    std::string out;
    out.reserve(s.size() - 1);
    for (std::size_t i = 1; i < s.size(); ++i) {
      if (s[i] != '%') {
        out += s[i];
        continue;
      }
      // Both digits must lie within this item: in "s%4" i is 1, and 3 < 3 fails, so nothing past
      // the end is read.
      const int hi = i + 2 < s.size() ? hex_digit(s[i + 1]) : -1;
      const int lo = hi >= 0 ? hex_digit(s[i + 2]) : -1;
      if (lo < 0) return fail("bad escape in a string");
      out += static_cast<char>(hi * 16 + lo);
      i += 2;
    }
    v = Value(std::move(out));
  } else {
    double d = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), d);
    if (s.empty() || ec != std::errc() || end != s.data() + s.size()) {
      return fail("bad value");
    }
    v = Value(d);
  }
  return true;
}

bool Reader::finish() {
  if (!ok()) return false;
  if (m_pos != m_text.size()) return fail("junk after the last item");
  return true;
}

}  // namespace eng::ds::text
