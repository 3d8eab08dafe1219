// INI text: parsing, the written form, and the one open file behind the ini_* built-ins.
#include <algorithm>
#include <charconv>
#include <optional>

#include "engine/debug.h"
#include "engine/ini.h"
#include "files/paths.h"

namespace eng {

namespace {

bool is_blank(char c) {
  return c == ' ' || c == '\t';
}

std::string_view trim(std::string_view s) {
  while (!s.empty() && is_blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && is_blank(s.back())) s.remove_suffix(1);
  return s;
}

bool has_line_break(std::string_view s) {
  return s.find_first_of("\r\n") != std::string_view::npos;
}

bool valid_section_name(std::string_view s) {
  return !s.empty() && trim(s).size() == s.size() && !has_line_break(s) &&
         s.find(']') == std::string_view::npos;
}

bool valid_key_name(std::string_view k) {
  return !k.empty() && trim(k).size() == k.size() && !has_line_break(k) &&
         k.find('=') == std::string_view::npos && k[0] != '[' && k[0] != ';' && k[0] != '#';
}

std::string escape(std::string_view v) {
  std::string out;
  out.reserve(v.size());
  for (char c : v) {
    switch (c) {
      case '\\':
        out += "\\\\";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\n':
        out += "\\n";
        break;
      default:
        out += c;
    }
  }
  return out;
}

// Any other backslash stays as written, so a hand-written "C:\dir" reads as it looks.
std::string unescape(std::string_view v) {
  if (v.find('\\') == std::string_view::npos) return std::string(v);
  std::string out;
  out.reserve(v.size());
  for (std::size_t i = 0; i < v.size(); ++i) {
    if (v[i] == '\\' && i + 1 < v.size()) {
      const char n = v[i + 1];
      if (n == '\\' || n == 'r' || n == 'n') {
        out += n == '\\' ? '\\' : n == 'r' ? '\r' : '\n';
        ++i;
        continue;
      }
    }
    out += v[i];
  }
  return out;
}

// The stored value of a key line's right-hand side; nullopt for nothing at all or a quote that is
// never closed, which is what a file cut off after the "=" or inside a value looks like.
std::optional<std::string> parse_value(std::string_view rhs) {
  rhs = trim(rhs);
  if (rhs.empty()) return std::nullopt;
  if (rhs[0] != '"') return std::string(rhs);
  const std::size_t close = rhs.rfind('"');
  if (close == 0) return std::nullopt;
  return unescape(rhs.substr(1, close - 1));
}

}  // namespace

std::string ini_real_text(double x) {
  char buf[400];  // the largest double has 309 digits before the point
  const auto res = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed, 6);
  return std::string(buf, res.ptr);
}

// ---- IniFile ----------------------------------------------------------------------------------

IniFile IniFile::parse(std::string_view text) {
  IniFile f;
  text = files::strip_bom(text);
  Section* current = nullptr;
  bool skipping = false;  // under a section header that is damaged or repeated
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = pos;
    while (end < text.size() && text[end] != '\r' && text[end] != '\n') ++end;
    const std::string_view line = trim(text.substr(pos, end - pos));
    pos = end;
    if (pos < text.size() && text[pos] == '\r') ++pos;
    if (pos < text.size() && text[pos] == '\n') ++pos;

    if (line.empty() || line[0] == ';' || line[0] == '#') continue;
    if (line[0] == '[') {
      const std::size_t close = line.find(']');
      const std::string_view name =
          close == std::string_view::npos ? std::string_view() : trim(line.substr(1, close - 1));
      if (name.empty()) {
        ++f.m_damaged;
        current = nullptr;
        skipping = true;
        continue;
      }
      if (const auto seen = f.m_index.find(name); seen != f.m_index.end()) {
        // The first copy of a section is the one written last; merge the rest into it.
        current = &f.m_sections[seen->second];
        f.m_repeats.push_back({std::string(name), ""});
      } else {
        f.m_index.emplace(std::string(name), f.m_sections.size());
        f.m_sections.push_back(Section{std::string(name), {}, {}});
        current = &f.m_sections.back();
      }
      skipping = false;
      continue;
    }
    const std::size_t eq = line.find('=');
    const std::string_view key = eq == std::string_view::npos ? "" : trim(line.substr(0, eq));
    std::optional<std::string> value;
    if (!key.empty()) value = parse_value(line.substr(eq + 1));
    if (!value || skipping) {
      ++f.m_damaged;
      continue;
    }
    if (!current) continue;  // a key before any section
    const auto [at, added] = current->index.emplace(std::string(key), current->keys.size());
    if (!added) {
      f.m_repeats.push_back({current->name, std::string(key)});
      continue;
    }
    current->keys.push_back(Key{at->first, std::move(*value)});
  }
  // The text lists the newest first; keep them oldest first, as writes add them. An entry at i
  // of n moves to n - 1 - i, and so does its place in the index.
  const auto reverse_places = [](auto& items, TextMap<std::size_t>& index) {
    std::reverse(items.begin(), items.end());
    for (auto& [name, place] : index) place = items.size() - 1 - place;
  };
  reverse_places(f.m_sections, f.m_index);
  for (Section& s : f.m_sections) reverse_places(s.keys, s.index);
  return f;
}

std::string IniFile::text() const {
  std::string out;
  for (auto s = m_sections.rbegin(); s != m_sections.rend(); ++s) {
    out += '[';
    out += s->name;
    out += "]\r\n";
    for (auto k = s->keys.rbegin(); k != s->keys.rend(); ++k) {
      out += k->name;
      out += "=\"";
      out += escape(k->value);
      out += "\"\r\n";
    }
  }
  return out;
}

void IniFile::reindex() {
  m_index.clear();
  for (std::size_t i = 0; i < m_sections.size(); ++i) m_index.emplace(m_sections[i].name, i);
}

const IniFile::Section* IniFile::section(std::string_view name) const {
  // Readers ask for one section's keys in a row: the section last found is tried first. Names
  // are unique, so a section of that name at that place is the one.
  if (m_last_found < m_sections.size() && m_sections[m_last_found].name == name)
    return &m_sections[m_last_found];
  const auto it = m_index.find(name);
  if (it == m_index.end()) return nullptr;
  m_last_found = it->second;
  return &m_sections[it->second];
}

IniFile::Section& IniFile::section_for_write(std::string_view name) {
  if (const auto it = m_index.find(name); it != m_index.end()) return m_sections[it->second];
  m_index.emplace(std::string(name), m_sections.size());
  m_sections.push_back(Section{std::string(name), {}, {}});
  return m_sections.back();
}

bool IniFile::section_exists(std::string_view section_name) const {
  return section(section_name) != nullptr;
}

std::size_t IniFile::key_count(std::string_view section_name) const {
  const Section* s = section(section_name);
  return s ? s->keys.size() : 0;
}

bool IniFile::key_exists(std::string_view section_name, std::string_view key) const {
  return find(section_name, key) != nullptr;
}

std::size_t IniFile::place_of(const Section& s, std::string_view key) {
  // A section holds each key once, so an entry of that name is the one the index names.
  constexpr std::size_t kLookAhead = 4;
  for (std::size_t k = 1; k <= kLookAhead; ++k) {
    const std::size_t at = s.last_found + k;  // from the first entry when nothing was found yet
    if (at >= s.keys.size()) break;
    if (s.keys[at].name == key) return s.last_found = at;
  }
  const auto it = s.index.find(key);
  if (it == s.index.end()) return static_cast<std::size_t>(-1);
  return s.last_found = it->second;
}

const std::string* IniFile::find(std::string_view section_name, std::string_view key) const {
  const Section* s = section(section_name);
  if (!s) return nullptr;
  const std::size_t at = place_of(*s, key);
  return at < s->keys.size() ? &s->keys[at].value : nullptr;
}

double IniFile::read_real(std::string_view section_name, std::string_view key, double def) const {
  const std::string* v = find(section_name, key);
  return v ? real(*v) : def;
}

std::string IniFile::read_string(std::string_view section_name, std::string_view key,
                                 const Value& def) const {
  const std::string* v = find(section_name, key);
  return v ? *v : string(def);
}

bool IniFile::write_text(std::string_view section_name, std::string_view key, std::string value) {
  if (!valid_section_name(section_name) || !valid_key_name(key)) {
    show_debug_message("ini: cannot store section \"" + std::string(section_name) + "\" key \"" +
                       std::string(key) + "\" in an INI file");
    return false;
  }
  Section& s = section_for_write(section_name);
  if (const auto it = s.index.find(key); it != s.index.end()) {
    std::string& old = s.keys[it->second].value;
    if (old != value) {
      old = std::move(value);
      m_changed = true;
    }
    return true;
  }
  s.index.emplace(std::string(key), s.keys.size());
  s.keys.push_back(Key{std::string(key), std::move(value)});
  m_changed = true;
  return true;
}

bool IniFile::write_real(std::string_view section_name, std::string_view key, const Value& x) {
  return write_text(section_name, key, ini_real_text(real(x)));
}

bool IniFile::write_string(std::string_view section_name, std::string_view key, const Value& v) {
  return write_text(section_name, key, string(v));
}

bool IniFile::key_delete(std::string_view section_name, std::string_view key) {
  const auto sit = m_index.find(section_name);
  if (sit == m_index.end()) return false;
  Section& s = m_sections[sit->second];
  const auto kit = s.index.find(key);
  if (kit == s.index.end()) return false;
  s.keys.erase(s.keys.begin() + static_cast<std::ptrdiff_t>(kit->second));
  s.index.clear();
  for (std::size_t i = 0; i < s.keys.size(); ++i) s.index.emplace(s.keys[i].name, i);
  m_changed = true;
  return true;
}

bool IniFile::section_delete(std::string_view section_name) {
  const auto it = m_index.find(section_name);
  if (it == m_index.end()) return false;
  m_sections.erase(m_sections.begin() + static_cast<std::ptrdiff_t>(it->second));
  reindex();
  m_changed = true;
  return true;
}

// ---- the open file ----------------------------------------------------------------------------

namespace {

struct OpenIni {
  IniFile file;
  std::string name;
  std::optional<files::fs::path> target;  ///< none for ini_open_from_string
  bool damaged_own = false;  ///< the user's own file had damaged lines: kept aside before a write
};

std::optional<OpenIni>& open_ini() {
  static std::optional<OpenIni> o;
  return o;
}

IniFile* require_open(const char* what) {
  if (!open_ini()) {
    show_debug_message(std::string(what) + ": no INI file is open");
    return nullptr;
  }
  return &open_ini()->file;
}

}  // namespace

void ini_open(std::string_view name) {
  ini_close();
  const std::optional<files::fs::path> target = files::write_path(name, "ini_open");
  if (!target) return;
  std::string text;
  std::optional<files::fs::path> write_to = target;
  bool own = false;
  // An included default (data directory) is read when the user has no copy of the file yet.
  if (const auto source = files::find_readable(name, "ini_open")) {
    own = *source == *target;
    if (std::optional<std::string> bytes = files::read_whole_file(*source)) {
      text = std::move(*bytes);
    } else if (own) {
      // The user's own file: what it holds is unknown, so writing over it could lose it all.
      show_debug_message("ini_open: cannot read " + source->string() +
                         "; it reads as empty and is left as it is");
      write_to.reset();
    } else {
      show_debug_message("ini_open: cannot read " + source->string() + "; it reads as empty");
    }
  }
  IniFile file = IniFile::parse(text);
  const bool damaged = file.damaged_lines() > 0;
  if (damaged) {
    show_debug_message("ini_open: " + std::to_string(file.damaged_lines()) +
                       " damaged line(s) skipped in \"" + std::string(name) + "\"");
  }
  open_ini() = OpenIni{std::move(file), std::string(name), write_to, damaged && own};
}

void ini_open_from_string(std::string_view text) {
  ini_close();
  open_ini() = OpenIni{IniFile::parse(text), "", std::nullopt};
}

std::string ini_close() {
  if (!open_ini()) return "";
  OpenIni o = std::move(*open_ini());
  open_ini().reset();
  std::string text = o.file.text();
  if (!o.target || !o.file.changed()) return text;
  // What the damaged lines held is not in the new text: the old file is kept rather than lost.
  if (o.damaged_own) {
    std::string why;
    const std::optional<std::string> suffix = files::keep_aside(*o.target, why);
    if (!suffix) {
      show_debug_message("ini_close: \"" + o.name + "\" is damaged and cannot be kept aside (" +
                         why + "); it is left as it is");
      return text;
    }
    show_debug_message("ini_close: the damaged \"" + o.name + "\" is kept as \"" + o.name +
                       *suffix + "\"");
  }
  files::write_whole_file(*o.target, text, "ini_close");
  return text;
}

IniFile* ini_current() {
  return open_ini() ? &open_ini()->file : nullptr;
}

bool ini_section_exists(std::string_view section) {
  const IniFile* f = require_open("ini_section_exists");
  return f && f->section_exists(section);
}

bool ini_key_exists(std::string_view section, std::string_view key) {
  const IniFile* f = require_open("ini_key_exists");
  return f && f->key_exists(section, key);
}

double ini_read_real(std::string_view section, std::string_view key, double def) {
  const IniFile* f = require_open("ini_read_real");
  return f ? f->read_real(section, key, def) : def;
}

std::string ini_read_string(std::string_view section, std::string_view key, const Value& def) {
  const IniFile* f = require_open("ini_read_string");
  return f ? f->read_string(section, key, def) : string(def);
}

void ini_write_real(std::string_view section, std::string_view key, const Value& x) {
  if (IniFile* f = require_open("ini_write_real")) f->write_real(section, key, x);
}

void ini_write_string(std::string_view section, std::string_view key, const Value& v) {
  if (IniFile* f = require_open("ini_write_string")) f->write_string(section, key, v);
}

void ini_key_delete(std::string_view section, std::string_view key) {
  if (IniFile* f = require_open("ini_key_delete")) f->key_delete(section, key);
}

void ini_section_delete(std::string_view section) {
  if (IniFile* f = require_open("ini_section_delete")) f->section_delete(section);
}

namespace files {
void ini_drop() {
  open_ini().reset();
}
}  // namespace files

}  // namespace eng
