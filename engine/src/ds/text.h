// The text form of data structures: a kind tag, counts and values, each item ended by a comma.
//
//   grid  G1,<w>,<h>,<cells row by row>     list   L1,<n>,<values>
//   map   M1,<n>,<key>,<value>...           queue  Q1,<n>,<values from the head>
//   stack S1,<n>,<values from the bottom>   priority P1,<n>,<value>,<priority>...
//
// A real is its shortest decimal form that reads back to the same bits (-0, 1e-300, inf, nan);
// `u` is undefined; `s` starts a string whose bytes outside '!'..'~', and % , ; # " \, are written
// as %XX; `[` ... `]` holds an array's values. The text is printable ASCII with no quotes,
// backslashes, semicolons or hashes, so INI files store it unchanged.
#pragma once

#include <string>
#include <string_view>

#include "engine/value.h"

namespace eng::ds::text {

/// Appends `v` and its comma. Arrays nested deeper than kMaxDepth are written as undefined.
void put_value(std::string& out, const Value& v);
void put_count(std::string& out, long long n);

inline constexpr int kMaxDepth = 32;

/// Reads a text item by item; the first failure sticks and keeps its reason.
class Reader {
 public:
  explicit Reader(std::string_view text) : m_text(text) {}
  /// Consumes `tag` and its comma (the kind and version).
  bool tag(std::string_view tag);
  /// A whole number in 0..max.
  bool count(long long& n, long long max);
  bool value(Value& v);
  /// True when the whole text was read.
  bool finish();
  bool ok() const { return m_error.empty(); }
  const std::string& error() const { return m_error; }
  /// Characters left; bounds counts before anything is allocated (every item takes two or more).
  long long left() const { return static_cast<long long>(m_text.size() - m_pos); }

 private:
  bool fail(std::string why);
  bool value_at(Value& v, int depth);
  /// A whole number of up to 15 digits and its comma, the commonest value of a grid, read at once;
  /// false, with nothing consumed, for any other item.
  bool read_whole_number(Value& v);
  /// The text up to the next comma, which is consumed.
  bool item(std::string_view& out);

  std::string_view m_text;
  std::size_t m_pos = 0;
  std::string m_error;
};

}  // namespace eng::ds::text
