/*
 * Turns JSON members into checked numbers and texts. After a fault the default is returned, so a
 * caller can read on and ask ok() once at the end. num finds the member and leaves the checking to
 * value.
 */
#include "core/json_fields.h"

#include <cmath>
#include <fmt/format.h>

namespace eng::detail {

void JsonFields::fail(const std::string& what) {
  if (!m_error.empty()) return;
  m_error = m_where.empty() ? what : m_where + ": " + what;
}

double JsonFields::value(const nlohmann::json& v, const std::string& what, double def,
                         NumberRange range) {
  double x;
  if (v.is_boolean()) {
    x = v.get<bool>() ? 1 : 0;
  } else if (v.is_number()) {
    x = v.get<double>();
  } else {
    fail(what + " is not a number");
    return def;
  }
  // Written as a negated test so that NaN, which fails every comparison, is refused too.
  if (!(x >= range.lo && x <= range.hi)) {
    fail(fmt::format("{} {} is outside {} to {}", what, x, range.lo, range.hi));
    return def;
  }
  if (range.whole && x != std::floor(x)) {
    fail(fmt::format("{} {} is not a whole number", what, x));
    return def;
  }
  return x;
}

double JsonFields::num(const nlohmann::json& o, const char* key, double def, NumberRange range) {
  auto it = o.find(key);
  // The default is returned as given, without the range check.
  if (it == o.end()) return def;
  return value(*it, key, def, range);
}

std::string JsonFields::str(const nlohmann::json& o, const char* key, const char* def) {
  auto it = o.find(key);
  if (it == o.end()) return def;
  if (!it->is_string()) {
    fail(std::string(key) + " is not a text");
    return def;
  }
  return it->get<std::string>();
}

}  // namespace eng::detail
