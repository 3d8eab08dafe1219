#include "engine/assets.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/debug.h"
#include "engine/object.h"
#include "engine/scripts.h"

namespace eng {

namespace {

const char* kind_file(AssetKind k) {
  switch (k) {
    case AssetKind::Sprite: return "sprites";
    case AssetKind::Background: return "backgrounds";
    case AssetKind::Sound: return "sounds";
    case AssetKind::Font: return "fonts";
    case AssetKind::Shader: return "shaders";
    case AssetKind::Path: return "paths";
    case AssetKind::Timeline: return "timelines";
    case AssetKind::Room: return "rooms";
    case AssetKind::Object: return "objects";
    case AssetKind::Script: return "scripts";
  }
  return "";
}

bool read_file(const std::string& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream ss;
  ss << in.rdbuf();
  out = ss.str();
  return true;
}

// Index lists: one "index<TAB>name" per line, '#' comments. Returns (index, name) pairs.
std::vector<std::pair<int, std::string>> parse_index_list(const std::string& text,
                                                          const std::string& what) {
  std::vector<std::pair<int, std::string>> out;
  std::istringstream in(text);
  std::string line;
  int lineno = 0;
  while (std::getline(in, line)) {
    ++lineno;
    if (auto h = line.find('#'); h != std::string::npos) line.erase(h);
    std::istringstream ls(line);
    int index;
    std::string name;
    if (!(ls >> index)) {
      if (line.find_first_not_of(" \t\r") != std::string::npos)
        show_debug_message(what + ": bad line " + std::to_string(lineno));
      continue;
    }
    if (!(ls >> name) || index < 0) {
      show_debug_message(what + ": bad line " + std::to_string(lineno));
      continue;
    }
    out.emplace_back(index, name);
  }
  return out;
}

template <class T>
AssetIndex place(std::vector<T>& v, T info, AssetIndex index) {
  if (index < 0) index = static_cast<AssetIndex>(v.size());
  if (index >= static_cast<int>(v.size())) v.resize(index + 1);
  v[index] = std::move(info);
  return index;
}

template <class T>
const T* at(const std::vector<T>& v, AssetIndex i) {
  if (i < 0 || i >= static_cast<int>(v.size()) || v[i].name.empty()) return nullptr;
  return &v[i];
}

}  // namespace

AssetRegistry& assets() {
  static AssetRegistry r;
  return r;
}

AssetRegistry::Names& AssetRegistry::names(AssetKind k) { return m_names[static_cast<int>(k)]; }
const AssetRegistry::Names& AssetRegistry::names(AssetKind k) const {
  return m_names[static_cast<int>(k)];
}

AssetIndex AssetRegistry::add_name(AssetKind kind, std::string name, AssetIndex index) {
  auto& n = names(kind).by_index;
  if (index < 0) {
    for (std::size_t i = 0; i < n.size(); ++i)
      if (n[i] == name) return static_cast<AssetIndex>(i);
    index = static_cast<AssetIndex>(n.size());
  }
  if (index >= static_cast<int>(n.size())) n.resize(index + 1);
  n[index] = std::move(name);
  return index;
}

template <class T>
AssetIndex AssetRegistry::add_entry(AssetKind kind, std::vector<T>& table, T info,
                                    AssetIndex index) {
  if (index < 0) index = find(kind, info.name);
  index = add_name(kind, info.name, index);
  return place(table, std::move(info), index);
}

namespace {
std::uint64_t g_sprite_changes = 1;
}  // namespace

std::uint64_t AssetRegistry::sprite_changes() { return g_sprite_changes; }

AssetIndex AssetRegistry::add_sprite(SpriteInfo info, AssetIndex index) {
  ++g_sprite_changes;
  return add_entry(AssetKind::Sprite, m_sprites, std::move(info), index);
}
AssetIndex AssetRegistry::add_background(BackgroundInfo info, AssetIndex index) {
  return add_entry(AssetKind::Background, m_backgrounds, std::move(info), index);
}
AssetIndex AssetRegistry::add_sound(SoundInfo info, AssetIndex index) {
  return add_entry(AssetKind::Sound, m_sounds, std::move(info), index);
}
AssetIndex AssetRegistry::add_font(FontInfo info, AssetIndex index) {
  return add_entry(AssetKind::Font, m_fonts, std::move(info), index);
}
AssetIndex AssetRegistry::add_shader(ShaderInfo info, AssetIndex index) {
  return add_entry(AssetKind::Shader, m_shaders, std::move(info), index);
}

const SpriteInfo* AssetRegistry::sprite(AssetIndex i) const { return at(m_sprites, i); }
const BackgroundInfo* AssetRegistry::background(AssetIndex i) const { return at(m_backgrounds, i); }
const SoundInfo* AssetRegistry::sound(AssetIndex i) const { return at(m_sounds, i); }
const FontInfo* AssetRegistry::font(AssetIndex i) const { return at(m_fonts, i); }
const ShaderInfo* AssetRegistry::shader(AssetIndex i) const { return at(m_shaders, i); }

AssetIndex AssetRegistry::find(AssetKind kind, std::string_view name) const {
  if (name.empty()) return -1;
  const auto& n = names(kind).by_index;
  for (std::size_t i = 0; i < n.size(); ++i)
    if (n[i] == name) return static_cast<AssetIndex>(i);
  return -1;
}

std::string AssetRegistry::name(AssetKind kind, AssetIndex i) const {
  const auto& n = names(kind).by_index;
  if (i < 0 || i >= static_cast<int>(n.size())) return "<undefined>";
  return n[i];
}

int AssetRegistry::count(AssetKind kind) const {
  return static_cast<int>(names(kind).by_index.size());
}

void AssetRegistry::clear() {
  ++g_sprite_changes;
  *this = AssetRegistry{};
}

bool AssetRegistry::load(const std::string& data_dir) {
  m_data_dir = data_dir;
  bool ok = true;
  for (AssetKind k : {AssetKind::Sprite, AssetKind::Background, AssetKind::Sound, AssetKind::Font,
                      AssetKind::Shader, AssetKind::Path, AssetKind::Timeline, AssetKind::Room}) {
    std::string text;
    const std::string file = data_dir + "/index/" + kind_file(k) + ".tsv";
    if (!read_file(file, text)) continue;  // a kind the game has none of yet
    for (auto& [index, name] : parse_index_list(text, file)) add_name(k, name, index);
  }
  std::string manifest;
  if (!read_file(data_dir + "/assets.json", manifest)) {
    show_debug_message("assets: no " + data_dir + "/assets.json");
    return false;
  }
  nlohmann::json j = nlohmann::json::parse(manifest, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    show_debug_message("assets: " + data_dir + "/assets.json is not valid JSON");
    return false;
  }
  auto num = [](const nlohmann::json& o, const char* key, double def) {
    auto it = o.find(key);
    return (it != o.end() && it->is_number()) ? it->get<double>() : def;
  };
  auto str = [](const nlohmann::json& o, const char* key, const char* def) {
    auto it = o.find(key);
    return (it != o.end() && it->is_string()) ? it->get<std::string>() : std::string(def);
  };
  auto index_of = [&](AssetKind k, const std::string& name) {
    AssetIndex i = find(k, name);
    if (i < 0) {
      show_debug_message("assets: " + name + " is not in index/" + kind_file(k) + ".tsv");
      ok = false;
    }
    return i;
  };
  auto section = [&](const char* key) -> const nlohmann::json& {
    static const nlohmann::json empty = nlohmann::json::object();
    auto it = j.find(key);
    return (it != j.end() && it->is_object()) ? *it : empty;
  };
  for (auto& [name, o] : section("sprites").items()) {
    if (!o.is_object()) continue;
    SpriteInfo s;
    s.name = name;
    s.width = static_cast<int>(num(o, "w", 1));
    s.height = static_cast<int>(num(o, "h", 1));
    s.xorigin = num(o, "xorig", 0);
    s.yorigin = num(o, "yorig", 0);
    s.frames = std::max(1, static_cast<int>(num(o, "frames", 1)));
    s.bbox_left = 0;
    s.bbox_top = 0;
    s.bbox_right = s.width - 1;
    s.bbox_bottom = s.height - 1;
    if (auto b = o.find("bbox"); b != o.end() && b->is_array() && b->size() == 4) {
      s.bbox_left = (*b)[0].get<int>();
      s.bbox_top = (*b)[1].get<int>();
      s.bbox_right = (*b)[2].get<int>();
      s.bbox_bottom = (*b)[3].get<int>();
    }
    s.mask_shape = str(o, "mask", "rectangle");
    s.family = str(o, "family", "");
    s.generator = str(o, "generator", "");
    AssetIndex i = index_of(AssetKind::Sprite, name);
    add_sprite(std::move(s), i);
  }
  for (auto& [name, o] : section("backgrounds").items()) {
    if (!o.is_object()) continue;
    BackgroundInfo b;
    b.name = name;
    b.width = static_cast<int>(num(o, "w", 1));
    b.height = static_cast<int>(num(o, "h", 1));
    b.tile_width = static_cast<int>(num(o, "tile_w", 0));
    b.tile_height = static_cast<int>(num(o, "tile_h", 0));
    b.family = str(o, "family", "");
    AssetIndex i = index_of(AssetKind::Background, name);
    add_background(std::move(b), i);
  }
  for (auto& [name, o] : section("sounds").items()) {
    if (!o.is_object()) continue;
    SoundInfo s;
    s.name = name;
    s.length = num(o, "length", 1);
    s.file = str(o, "file", "");
    s.kind = static_cast<int>(num(o, "kind", 0));
    AssetIndex i = index_of(AssetKind::Sound, name);
    add_sound(std::move(s), i);
  }
  for (auto& [name, o] : section("fonts").items()) {
    if (!o.is_object()) continue;
    FontInfo f;
    f.name = name;
    f.face = str(o, "face", "DejaVu Sans");
    f.size = num(o, "size", 12);
    f.bold = num(o, "bold", 0) > 0.5;
    f.italic = num(o, "italic", 0) > 0.5;
    f.first = static_cast<int>(num(o, "first", 32));
    f.last = static_cast<int>(num(o, "last", 127));
    AssetIndex i = index_of(AssetKind::Font, name);
    add_font(std::move(f), i);
  }
  for (auto& [name, o] : section("shaders").items()) {
    if (!o.is_object()) continue;
    ShaderInfo s;
    s.name = name;
    s.vertex = str(o, "vertex", "");
    s.fragment = str(o, "fragment", "");
    AssetIndex i = index_of(AssetKind::Shader, name);
    add_shader(std::move(s), i);
  }
  return ok;
}

AssetIndex asset_get_index(std::string_view name) {
  if (ObjectIndex o = objects().find(name); o >= 0) return o;
  for (AssetKind k : {AssetKind::Sprite, AssetKind::Sound, AssetKind::Background, AssetKind::Room,
                      AssetKind::Script, AssetKind::Timeline, AssetKind::Path, AssetKind::Font,
                      AssetKind::Shader}) {
    if (AssetIndex i = assets().find(k, name); i >= 0) return i;
  }
  return -1;
}

bool sprite_exists(AssetIndex spr) { return assets().sprite(spr) != nullptr; }

#define ENG_SPRITE_GETTER(type, fn, field, def)  \
  type fn(AssetIndex spr) {                      \
    const SpriteInfo* s = assets().sprite(spr);  \
    return s ? static_cast<type>(s->field) : def; \
  }
ENG_SPRITE_GETTER(int, sprite_get_width, width, 0)
ENG_SPRITE_GETTER(int, sprite_get_height, height, 0)
ENG_SPRITE_GETTER(double, sprite_get_xoffset, xorigin, 0)
ENG_SPRITE_GETTER(double, sprite_get_yoffset, yorigin, 0)
ENG_SPRITE_GETTER(int, sprite_get_number, frames, 0)
ENG_SPRITE_GETTER(int, sprite_get_bbox_left, bbox_left, 0)
ENG_SPRITE_GETTER(int, sprite_get_bbox_right, bbox_right, 0)
ENG_SPRITE_GETTER(int, sprite_get_bbox_top, bbox_top, 0)
ENG_SPRITE_GETTER(int, sprite_get_bbox_bottom, bbox_bottom, 0)
#undef ENG_SPRITE_GETTER

std::string sprite_get_name(AssetIndex spr) { return assets().name(AssetKind::Sprite, spr); }

bool background_exists(AssetIndex bg) { return assets().background(bg) != nullptr; }
int background_get_width(AssetIndex bg) {
  const BackgroundInfo* b = assets().background(bg);
  return b ? b->width : 0;
}
int background_get_height(AssetIndex bg) {
  const BackgroundInfo* b = assets().background(bg);
  return b ? b->height : 0;
}
std::string background_get_name(AssetIndex bg) {
  return assets().name(AssetKind::Background, bg);
}

}  // namespace eng
