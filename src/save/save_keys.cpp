// Section and key names, value text, the exact-kind lists and the checks of a file.
#include "save/save_keys.h"

#include <cmath>
#include <cstdlib>

#include "engine/debug.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/runtime.h"

namespace game::save {

std::string section_of(eng::ObjectIndex kind) {
  return eng::object_get_name(kind);
}

std::string key_at(std::string_view key, int i) {
  return std::string(key) + std::to_string(i);
}

std::string key_at(std::string_view key, int i, int j) {
  return std::string(key) + std::to_string(i) + "_" + std::to_string(j);
}

std::vector<eng::Instance*> instances_of(eng::ObjectIndex kind) {
  std::vector<eng::Instance*> out;
  for (eng::Instance* inst : eng::collect(kind))
    if (inst->object_index == kind) out.push_back(inst);
  return out;
}

void destroy_kind(eng::ObjectIndex kind) {
  for (eng::Instance* inst : instances_of(kind))
    if (eng::find_active(inst->id)) eng::instance_destroy(inst->id);
}

eng::Value read_value(const eng::IniFile& file, std::string_view section, std::string_view key,
                      ValueKind kind, const eng::Value& def) {
  if (!file.key_exists(section, key)) {
    eng::show_debug_message("save: [" + std::string(section) + "] " + std::string(key) +
                            " is missing; its default is used");
    return def;
  }
  switch (kind) {
    case ValueKind::Real:
      return file.read_real(section, key, def.real());
    case ValueKind::String:
      return file.read_string(section, key, def);
    case ValueKind::StringOrNoone: {
      const std::string text = file.read_string(section, key, def);
      if (text == "noone" ||
          (is_number_text(text) && eng::real_eq(std::strtod(text.c_str(), nullptr), eng::noone)))
        return eng::Value(static_cast<double>(eng::noone));
      return eng::Value(text);
    }
  }
  return def;
}

void write_value(eng::IniFile& file, std::string_view section, std::string_view key, ValueKind kind,
                 const eng::Value& v) {
  if (kind == ValueKind::Real)
    file.write_real(section, key, v);
  else
    file.write_string(section, key, v);
}

int read_count(const eng::IniFile& file, std::string_view section) {
  const double n = file.read_real(section, "count", 0);
  if (!(n >= 0) || n > kMaxCount) return 0;
  return static_cast<int>(n);
}

bool is_number_text(std::string_view text) {
  if (text.empty()) return false;
  const std::string s(text);
  char* end = nullptr;
  const double x = std::strtod(s.c_str(), &end);
  return end == s.c_str() + s.size() && std::isfinite(x);
}

void check_count(const eng::IniFile& file, std::string_view section, Problems& problems) {
  const std::string* text = file.find(section, "count");
  if (!text) {
    problems.add("the section [" + std::string(section) + "] or its count is missing");
    return;
  }
  const double n = is_number_text(*text) ? std::strtod(text->c_str(), nullptr) : -1;
  if (!(n >= 0 && n <= kMaxCount && std::floor(n) == n))
    problems.add("[" + std::string(section) + "] count \"" + *text + "\" is not a count");
}

void check_real(const eng::IniFile& file, std::string_view section, std::string_view key,
                Problems& problems) {
  const std::string* text = file.find(section, key);
  if (text && !is_number_text(*text))
    problems.add("[" + std::string(section) + "] " + std::string(key) + " \"" + *text +
                 "\" is not a number");
}

}  // namespace game::save
