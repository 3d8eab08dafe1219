// Section and key names, value text, the exact-kind lists and the checks of a file.
#include "save/save_keys.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "engine/debug.h"
#include "engine/ds.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "game/controller.h"
#include "missions/objective_panel.h"
#include "world/mass_destroy.h"

namespace game::save {

std::string section_of(eng::ObjectIndex kind) {
  return eng::object_get_name(kind);
}

namespace {

/// Appends the decimal digits of n, as std::to_string writes them.
void append_number(std::string& out, int n) {
  char digits[16];
  const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
  out.append(digits, end);
}

}  // namespace

// Every instance's every value is read and written under such a key: each is made in one piece.
std::string_view key_at(std::string& into, std::string_view key, int i) {
  into.assign(key);
  append_number(into, i);
  return into;
}

std::string key_at(std::string_view key, int i) {
  std::string out;
  key_at(out, key, i);
  return out;
}

std::string key_at(std::string_view key, int i, int j) {
  std::string out;
  out.reserve(key.size() + 23);
  out.append(key);
  append_number(out, i);
  out += '_';
  append_number(out, j);
  return out;
}

std::vector<eng::Instance*> instances_of(eng::ObjectIndex kind) {
  std::vector<eng::Instance*> out;
  for (eng::Instance* inst : eng::collect(kind))
    if (inst->object_index == kind) out.push_back(inst);
  return out;
}

namespace {

/// What a fallen building leaves that a load lets stand.
bool may_stay(const eng::Instance& made) {
  for (const char* kind : {"obj_PSystemBuildingCollapse", "obj_Rubble"}) {
    const eng::ObjectIndex k = eng::objects().find(kind);
    if (k >= 0 && eng::objects().is_same_or_child(made.object_index, k)) return true;
  }
  return false;
}

}  // namespace

CleanUp::CleanUp() : m_first_new(eng::instance_next_id()) {
  if (const obj_Controller* c = eng::first<obj_Controller>();
      c && eng::ds_exists(c->itemMap, eng::ds_type_map)) {
    m_stock = eng::ds_map_create();
    eng::ds_map_copy(m_stock, c->itemMap);
  }
  eng::each<obj_ObjectivePanel>([&](obj_ObjectivePanel& p) {
    m_tallies.emplace_back(p.id, static_cast<const MissionTally&>(p));
  });
}

CleanUp::~CleanUp() {
  // Newest first, so what an instance made goes before its maker, which may take it along.
  for (eng::InstanceId id = eng::instance_next_id() - 1; id >= m_first_new; --id) {
    const eng::Instance* made = eng::find_instance(id);
    if (made && !may_stay(*made)) eng::instance_destroy(id);
  }
  if (m_stock >= 0) {
    if (obj_Controller* c = eng::first<obj_Controller>(); c && eng::ds_exists(c->itemMap, eng::ds_type_map))
      eng::ds_map_copy(c->itemMap, m_stock);
    eng::ds_map_destroy(m_stock);
  }
  for (const auto& [panel, tally] : m_tallies)
    if (auto* p = eng::as<obj_ObjectivePanel>(panel)) static_cast<MissionTally&>(*p) = tally;
}

void destroy_kind(eng::ObjectIndex kind) {
  // What the map objects' Destroy events leave in the chunk layers and the lighting is settled
  // once for the whole kind, after the clean-up.
  const MassDestroy together;
  const CleanUp clean_up;
  for (eng::Instance* inst : instances_of(kind))
    if (eng::find_active(inst->id)) eng::instance_destroy(inst->id);
}

eng::Value read_value(const eng::IniFile& file, std::string_view section, std::string_view key,
                      ValueKind kind, const eng::Value& def) {
  const std::string* stored = file.find(section, key);
  if (!stored) {
    eng::show_debug_message("save: [" + std::string(section) + "] " + std::string(key) +
                            " is missing; its default is used");
    return def;
  }
  switch (kind) {
    case ValueKind::Real:
      return eng::real(*stored);
    case ValueKind::String:
      return *stored;
    case ValueKind::StringOrNoone: {
      const std::string& text = *stored;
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

namespace {

/// Plain decimal text as the game writes its reals ("-12.500000"): an optional minus, digits, and
/// an optional point followed by digits. With at most 300 digits before the point it is a whole
/// finite number.
bool is_plain_decimal(std::string_view text) {
  constexpr std::size_t kMostWholeDigits = 300;
  std::size_t i = text.starts_with('-') ? 1 : 0;
  const std::size_t first = i;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
  if (i == first || i - first > kMostWholeDigits) return false;
  if (i == text.size()) return true;
  if (text[i] != '.') return false;
  const std::size_t fraction = ++i;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
  return i > fraction && i == text.size();
}

}  // namespace

bool is_number_text(std::string_view text) {
  if (text.empty()) return false;
  // Nearly every saved real; any other text is read as strtod reads it.
  if (is_plain_decimal(text)) return true;
  const std::string s(text);
  char* end = nullptr;
  const double x = std::strtod(s.c_str(), &end);
  return end == s.c_str() + s.size() && std::isfinite(x);
}

bool check_count(const eng::IniFile& file, std::string_view section, Problems& problems) {
  const std::string* text = file.find(section, "count");
  if (!text) {
    problems.add("the section [" + std::string(section) + "] or its count is missing");
    return false;
  }
  const double n = is_number_text(*text) ? std::strtod(text->c_str(), nullptr) : -1;
  if (!(n >= 0 && n <= kMaxCount && std::floor(n) == n)) {
    problems.add("[" + std::string(section) + "] count \"" + *text + "\" is not a count");
    return false;
  }
  const std::size_t keys = file.key_count(section) - 1;
  if (n > static_cast<double>(keys)) {
    problems.add("[" + std::string(section) + "] count " + *text + " is more than its " +
                 std::to_string(keys) + " other keys can hold");
    return false;
  }
  return true;
}

bool check_entries(const eng::IniFile& file, std::string_view section, double entries,
                   Problems& problems) {
  const std::size_t keys = file.key_count(section);
  if (entries <= static_cast<double>(keys)) return true;
  problems.add("[" + std::string(section) + "] is said to hold " + eng::string(entries) +
               " entries, more than its " + std::to_string(keys) + " keys can hold");
  return false;
}

void check_real(const eng::IniFile& file, std::string_view section, std::string_view key,
                Problems& problems) {
  const std::string* text = file.find(section, key);
  if (text && !is_number_text(*text))
    problems.add("[" + std::string(section) + "] " + std::string(key) + " \"" + *text +
                 "\" is not a number");
}

}  // namespace game::save
