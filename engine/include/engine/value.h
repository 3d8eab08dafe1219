// The dynamic value that maps, lists, grids, INI files and by-name calls hold: a real, a string,
// an array of values or undefined. Game variables are typed C++ members; this type is only for
// the places where the game stores "whatever came in".
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace eng {

struct Undefined {
  friend bool operator==(Undefined, Undefined) { return true; }
};
inline constexpr Undefined undefined{};

class Value;
using Array = std::vector<Value>;

/// Two reals closer than this compare equal, everywhere the engine compares reals.
inline constexpr double kEpsilon = 1e-10;

class Value {
 public:
  Value() = default;
  Value(Undefined) {}
  Value(double d) : m_v(d) {}
  Value(int i) : m_v(static_cast<double>(i)) {}
  Value(long i) : m_v(static_cast<double>(i)) {}
  Value(long long i) : m_v(static_cast<double>(i)) {}
  Value(unsigned i) : m_v(static_cast<double>(i)) {}
  Value(bool b) : m_v(b ? 1.0 : 0.0) {}
  Value(const char* s) : m_v(std::string(s)) {}
  Value(std::string s) : m_v(std::move(s)) {}
  Value(std::string_view s) : m_v(std::string(s)) {}
  Value(Array a) : m_v(std::make_shared<Array>(std::move(a))) {}

  bool is_undefined() const { return std::holds_alternative<std::monostate>(m_v); }
  bool is_real() const { return std::holds_alternative<double>(m_v); }
  bool is_string() const { return std::holds_alternative<std::string>(m_v); }
  bool is_array() const { return std::holds_alternative<std::shared_ptr<Array>>(m_v); }

  /// The real held; a string or undefined reads as 0 (never throws).
  double real() const { return is_real() ? std::get<double>(m_v) : 0.0; }
  /// The string held; a real is formatted as `string()` does, undefined as "undefined".
  std::string str() const;
  /// The string held, unconverted; nullptr for any other kind. Lives as long as this value.
  const std::string* string_ptr() const { return std::get_if<std::string>(&m_v); }
  /// The array held, or nullptr.
  const Array* array() const;
  Array* array();
  /// True when a real above 0.5; strings and undefined are false.
  bool truthy() const { return is_real() && std::get<double>(m_v) > 0.5; }

  /// Reals compare within kEpsilon; strings exactly; undefined equals only undefined; values of
  /// different kinds are unequal. Arrays compare by identity, as the engine does.
  friend bool operator==(const Value& a, const Value& b);

 private:
  std::variant<std::monostate, double, std::string, std::shared_ptr<Array>> m_v;
};

// ---- Conversions and type tests, named as the game calls them -------------------------------

/// The engine's text of a real: a whole value as its digits with a minus sign and no point
/// ("16777215", "-1", "0"; -0 is "0"); any other value fixed-point with two decimals, rounded
/// ("0.50", "0.33", "7.50"; -0.001 is "0.00"); "NaN", "inf", "-inf". "Whole" is exact, with no
/// tolerance: 2.9999999999 and 3.0000000000000004 are not whole and print "3.00".
std::string string(double x);
/// A string unchanged; a real as above; undefined as "undefined"; an array as `[ 1,"a" ]`.
std::string string(const Value& v);

/// The longest leading decimal number of `text` after leading white space (sign, digits, point,
/// exponent; no hex, "inf" or "nan"); the rest is ignored. 0 when the text starts with no number
/// ("abc", "", "-"). An exponent too large gives +-inf, too small 0.
double real(std::string_view text);
double real(const char* text);
double real(const std::string& text);
/// A real as it is, a string read as above, undefined or an array 0.
double real(const Value& v);

inline bool is_real(const Value& v) {
  return v.is_real();
}
/// Same as is_real: booleans, ids and indices are all reals here.
inline bool is_numeric(const Value& v) {
  return v.is_real();
}
inline bool is_string(const Value& v) {
  return v.is_string();
}
inline bool is_undefined(const Value& v) {
  return v.is_undefined();
}
inline bool is_array(const Value& v) {
  return v.is_array();
}
/// "number", "string", "array" or "undefined".
std::string_view value_type_name(const Value& v);

// ---- Arrays -------------------------------------------------------------------------------
// An array Value shares its elements with every copy of it: a write through array_set is seen
// by every holder, as a script that changes its argument array changes the caller's.

/// A new array of `size` copies of `fill` (size truncated; below 0 gives an empty array, and so
/// does a size over 2^24, with a debug message).
Value array_create(double size, const Value& fill = Value(0.0));
/// Number of elements; 0 for a value that is not an array.
double array_length_1d(const Value& a);
/// Element `index` (truncated toward zero); undefined, with a debug message, when `a` is not an
/// array or the index is out of range.
Value array_get(const Value& a, double index);
/// Writes element `index` (truncated toward zero), growing the array with zeros when the index
/// is past the end. A negative index or a value that is not an array is reported and ignored.
void array_set(Value& a, double index, Value v);

}  // namespace eng
