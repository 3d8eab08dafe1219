// The dynamic value: its text form, number reading, equality and the array built-ins.
#include "engine/value.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cmath>
#include <system_error>

#include "engine/debug.h"
#include "engine/math.h"

namespace eng {

namespace {

// Arrays are indexed by game reals; an index past this is taken as a fault, not a request to
// allocate gigabytes.
constexpr std::int64_t kMaxArrayLength = std::int64_t{1} << 24;
// Nesting shown by string() before it stops, so an array that holds itself still prints.
constexpr int kMaxShownDepth = 8;

bool is_space(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}
bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

std::string array_text(const Array& a, int depth) {
  if (depth >= kMaxShownDepth) return "[ ... ]";
  std::string out = "[ ";
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (i > 0) out += ',';
    const Value& e = a[i];
    if (e.is_string()) {
      out += '"' + e.str() + '"';
    } else if (e.is_array()) {
      out += array_text(*e.array(), depth + 1);
    } else {
      out += e.str();
    }
  }
  return out + (a.empty() ? "]" : " ]");
}

// Decimal magnitude of a parsed number that from_chars found out of range: > 0 means it
// overflowed, otherwise it underflowed. `digits` is the mantissa text (digits and a point).
bool overflows(std::string_view digits, std::string_view exponent) {
  std::int64_t magnitude = 0;
  const std::size_t point = digits.find('.');
  const std::size_t int_len = point == std::string_view::npos ? digits.size() : point;
  const std::size_t first = digits.find_first_not_of("0.");
  if (first == std::string_view::npos) return false;
  magnitude = first < int_len ? static_cast<std::int64_t>(int_len - first) - 1
                              : -static_cast<std::int64_t>(first - int_len);
  std::int64_t e = 0;
  bool negative = false;
  for (char c : exponent) {
    if (c == '-') negative = true;
    if (is_digit(c) && e < 1'000'000) e = e * 10 + (c - '0');
  }
  return magnitude + (negative ? -e : e) > 0;
}

}  // namespace

std::string Value::str() const {
  return string(*this);
}

const Array* Value::array() const {
  const auto* p = std::get_if<std::shared_ptr<Array>>(&m_v);
  return p ? p->get() : nullptr;
}

Array* Value::array() {
  auto* p = std::get_if<std::shared_ptr<Array>>(&m_v);
  return p ? p->get() : nullptr;
}

bool operator==(const Value& a, const Value& b) {
  if (a.m_v.index() != b.m_v.index()) return false;
  if (a.is_real()) return real_eq(std::get<double>(a.m_v), std::get<double>(b.m_v));
  if (a.is_string()) return std::get<std::string>(a.m_v) == std::get<std::string>(b.m_v);
  if (a.is_array()) return a.array() == b.array();
  return true;  // both undefined
}

std::string string(double x) {
  if (std::isnan(x)) return "NaN";
  if (std::isinf(x)) return x > 0 ? "inf" : "-inf";
  if (x == 0) return "0";  // -0 too
  // The largest double has 309 digits before the point.
  char buf[330];
  const bool whole = x == std::trunc(x);
  const auto res = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed, whole ? 0 : 2);
  std::string out(buf, res.ptr);
  if (out == "-0.00") out.erase(0, 1);
  return out;
}

std::string string(const Value& v) {
  if (const std::string* s = v.string_ptr()) return *s;
  if (v.is_real()) return string(v.real());
  if (v.is_array()) return array_text(*v.array(), 0);
  return "undefined";
}

double real(std::string_view text) {
  std::size_t i = 0;
  const std::size_t n = text.size();
  while (i < n && is_space(text[i])) ++i;
  bool negative = false;
  if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  const std::size_t mantissa = i;
  while (i < n && is_digit(text[i])) ++i;
  bool any_digit = i > mantissa;
  if (i < n && text[i] == '.') {
    std::size_t j = i + 1;
    while (j < n && is_digit(text[j])) ++j;
    if (any_digit || j > i + 1) {
      any_digit = true;
      i = j;
    }
  }
  if (!any_digit) return 0;
  const std::size_t mantissa_end = i;
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < n && (text[j] == '+' || text[j] == '-')) ++j;
    const std::size_t digits = j;
    while (j < n && is_digit(text[j])) ++j;
    if (j > digits) i = j;  // "1e" and "1e+" stop before the e
  }
  // A plain decimal of at most 15 digits, as the game writes its reals ("-12.500000"): its
  // digits as a whole number and a power of ten are both exact doubles, so their quotient is the
  // correctly rounded value, the double from_chars gives.
  if (i == mantissa_end) {
    std::uint64_t digits = 0;
    int count = 0, after_point = 0;
    bool in_fraction = false, plain = true;
    for (std::size_t k = mantissa; k < i && plain; ++k) {
      if (text[k] == '.') {
        in_fraction = true;
        continue;
      }
      plain = ++count <= 15;
      digits = digits * 10 + static_cast<std::uint64_t>(text[k] - '0');
      after_point += in_fraction;
    }
    if (plain) {
      static constexpr double kTens[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                         1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
      const double value = static_cast<double>(digits) / kTens[after_point];
      return negative ? -value : value;
    }
  }
  // from_chars takes no sign, no blanks and no locale: only the validated number goes in.
  double value = 0;
  const auto res =
      std::from_chars(text.data() + mantissa, text.data() + i, value, std::chars_format::general);
  if (res.ec == std::errc::result_out_of_range) {
    value = overflows(text.substr(mantissa, mantissa_end - mantissa),
                      text.substr(mantissa_end, i - mantissa_end))
                ? HUGE_VAL
                : 0.0;
  }
  return negative ? -value : value;
}

double real(const char* text) {
  return real(std::string_view(text ? text : ""));
}
double real(const std::string& text) {
  return real(std::string_view(text));
}

double real(const Value& v) {
  if (v.is_real()) return v.real();
  if (const std::string* s = v.string_ptr()) return real(std::string_view(*s));
  return 0;
}

std::string_view value_type_name(const Value& v) {
  if (v.is_real()) return "number";
  if (v.is_string()) return "string";
  if (v.is_array()) return "array";
  return "undefined";
}

Value array_create(double size, const Value& fill) {
  const std::int64_t n = int64(size);
  if (n > kMaxArrayLength) {
    show_debug_message("array_create: size " + string(size) + " is too large");
    return Value(Array{});
  }
  return Value(Array(static_cast<std::size_t>(std::max<std::int64_t>(n, 0)), fill));
}

double array_length_1d(const Value& a) {
  const Array* arr = a.array();
  return arr ? static_cast<double>(arr->size()) : 0.0;
}

Value array_get(const Value& a, double index) {
  const Array* arr = a.array();
  if (!arr) {
    show_debug_message("array_get: " + string(a) + " is not an array");
    return undefined;
  }
  const std::int64_t i = int64(index);
  if (i < 0 || i >= static_cast<std::int64_t>(arr->size())) {
    show_debug_message("array_get: index " + string(index) + " out of range (length " +
                       std::to_string(arr->size()) + ")");
    return undefined;
  }
  return (*arr)[static_cast<std::size_t>(i)];
}

void array_set(Value& a, double index, Value v) {
  Array* arr = a.array();
  if (!arr) {
    show_debug_message("array_set: " + string(a) + " is not an array");
    return;
  }
  const std::int64_t i = int64(index);
  if (i < 0 || i >= kMaxArrayLength) {
    show_debug_message("array_set: bad index " + string(index));
    return;
  }
  const auto slot = static_cast<std::size_t>(i);
  if (slot >= arr->size()) arr->resize(slot + 1, Value(0.0));
  (*arr)[slot] = std::move(v);
}

}  // namespace eng
