// Reading the numbers and names of the game's own JSON files (rooms, the asset manifest), each
// number against the range it is stated to lie in. A damaged file is refused with one line saying
// where and what is wrong, before any loop or allocation is sized by what it holds.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace eng::detail {

struct NumberRange {
  double lo, hi;
  bool whole = false;  ///< only whole numbers
};

class JsonFields {
 public:
  /// What is being read, for messages ("tile 3 of tile layer 0").
  void at(std::string where) { m_where = std::move(where); }
  /// The number under `key` (true and false read as 1 and 0), `def` when there is none. A value
  /// that is no number, or lies outside the range, is the file's fault: the first is kept.
  double num(const nlohmann::json& o, const char* key, double def, NumberRange range);
  /// The number `v` (named `what`) checked the same way.
  double value(const nlohmann::json& v, const std::string& what, double def, NumberRange range);
  /// The text under `key`, `def` when there is none; a value that is no text is a fault.
  std::string str(const nlohmann::json& o, const char* key, const char* def = "");
  /// Records a fault of the current place (only the first is kept).
  void fail(const std::string& what);
  bool ok() const { return m_error.empty(); }
  const std::string& error() const { return m_error; }

 private:
  std::string m_where, m_error;
};

}  // namespace eng::detail
