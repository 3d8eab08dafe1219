/*
 * Keeps the names and indices of each asset kind, and for sprites, backgrounds, sounds, fonts and
 * shaders a table of details under the same indices. Loading reads the index lists first, which
 * fix where each name stands, and then the manifest, whose entries look up their index by name.
 * Manifest entries wait in local lists until the whole text has passed its checks, and then go
 * through the add functions, which enter the name and put the details in the matching slot. The
 * functions at the end answer from the one shared registry and give plain defaults for an index
 * without details.
 */
#include "engine/assets.h"

#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>
#include <utility>

#include "core/json_fields.h"
#include "engine/debug.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/scripts.h"
#include "files/paths.h"

namespace eng {

namespace {

// The range of every number the manifest holds: wide beyond any asset the game has, narrow enough
// that what is sized by them (placeholder pixels, generated sounds, glyph tables) stays small.
namespace manifest_ranges {
using detail::NumberRange;
constexpr NumberRange kSide{1, 8192, true};  ///< sprite and background sides, as surfaces
// Starts at 0, unlike kSide, because 0 is what a background without tile sizes gets.
constexpr NumberRange kTileSide{0, 8192, true};
// Negative values are allowed, so an origin or a box edge may lie outside the image.
constexpr NumberRange kOrigin{-16384, 16384};  ///< origins and bounding-box edges
constexpr NumberRange kFrames{1, 1024, true};
constexpr NumberRange kSoundLength{0, 600};  ///< seconds
constexpr NumberRange kSoundKind{0, 1, true};
constexpr NumberRange kFontSize{1, 512};
constexpr NumberRange kFlag{0, 1};
constexpr NumberRange kCodePoint{0, 0x10FFFF, true};
}  // namespace manifest_ranges

// The result names the file under index/ and also appears in messages. A new kind needs a case
// here before load() can find its list.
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

// Index lists: one "index<TAB>name" per line, '#' comments. Returns (index, name) pairs; an index
// outside 0 to kMaxAssetIndex refuses the whole list (`error` says where).
std::vector<std::pair<int, std::string>> parse_index_list(const std::string& text,
                                                          const std::string& what,
                                                          std::string& error) {
  std::vector<std::pair<int, std::string>> out;
  std::istringstream in(text);
  std::string line;
  int lineno = 0;
  while (std::getline(in, line)) {
    ++lineno;
    // Cutting the comment off does not disturb lineno, which counts comment and blank lines too,
    // so messages match the file.
    if (auto h = line.find('#'); h != std::string::npos) line.erase(h);
    std::istringstream ls(line);
    // Wider than an index needs to be, so that 3000000000 is read as itself and refused by the
    // range check below instead of failing to parse as an int.
    long long index;
    std::string name;
    if (!(ls >> index)) {
      // Blank and comment-only lines end up here too and are passed over silently. Only a line
      // with other text is reported.
      if (line.find_first_not_of(" \t\r") != std::string::npos)
        show_debug_message(what + ": bad line " + std::to_string(lineno));
      continue;
    }
    // This must come before the index is used, because Names::set() grows its table to index + 1
    // slots.
    if (index < 0 || index > kMaxAssetIndex) {
      error = what + " line " + std::to_string(lineno) + ": index " + std::to_string(index) +
              " is outside 0 to " + std::to_string(kMaxAssetIndex);
      // The pairs read so far are dropped, so the caller adds nothing from a refused list.
      return {};
    }
    if (!(ls >> name)) {
      show_debug_message(what + ": bad line " + std::to_string(lineno));
      continue;
    }
    // Pairs keep the order of the file and are added in that order, so of two lines for index 5
    // the later one's name stays.
    out.emplace_back(static_cast<int>(index), name);
  }
  return out;
}

// Puts info at index, growing the table if needed. Placing at 5 in a table of 2 makes 6 slots, and
// slots 2 to 4 keep the empty name by which at() knows a gap.
template <class T>
AssetIndex place(std::vector<T>& v, T info, AssetIndex index) {
  if (index < 0) index = static_cast<AssetIndex>(v.size());
  if (index >= static_cast<int>(v.size())) v.resize(index + 1);
  v[index] = std::move(info);
  return index;
}

// Gives null for an index outside the table or a slot without a name. The pointer leads into the
// vector, so adding another asset of that kind may invalidate it.
template <class T>
const T* at(const std::vector<T>& v, AssetIndex i) {
  if (i < 0 || i >= static_cast<int>(v.size()) || v[i].name.empty()) return nullptr;
  return &v[i];
}

}  // namespace

// Built on the first call, so code that runs during static initialisation can use it as well.
AssetRegistry& assets() {
  static AssetRegistry r;
  return r;
}

// The kind's enum value is its position in m_names, so a new kind needs a place there.
AssetRegistry::Names& AssetRegistry::names(AssetKind k) { return m_names[static_cast<int>(k)]; }
const AssetRegistry::Names& AssetRegistry::names(AssetKind k) const {
  return m_names[static_cast<int>(k)];
}

// Unlike find(), this also answers for the empty name, giving the first gap. add_name() relies on
// that.
AssetIndex AssetRegistry::Names::lowest_of(std::string_view name) const {
  auto it = lowest.find(name);
  return it == lowest.end() ? -1 : it->second;
}

// Keeps one rule: lowest maps each name in by_index to the smallest index holding it, with the
// empty name standing for gaps. With a, x, a at 0 to 2, setting 0 to b moves a's entry to 2 and
// adds b at 0.
void AssetRegistry::Names::set(AssetIndex index, std::string name) {
  const auto size = static_cast<AssetIndex>(by_index.size());
  if (index >= size) {
    // Placing at 4 in a table of 1 leaves 1 to 3 as gaps, so the empty name is entered at 1 unless
    // a lower gap is already known. Placing right at the end leaves none.
    by_index.resize(index + 1);
    // The slots between the old end and the new name are gaps.
    if (index > size) lowest.try_emplace("", size);
  }
  std::string old = std::exchange(by_index[index], std::move(name));
  // The old name may still stand at a higher index; its lowest is then the next one.
  if (auto it = lowest.find(old); it != lowest.end() && it->second == index) {
    // Nothing below index can hold the old name, since index was its lowest, so the search only
    // goes up. The same step moves the empty name on to the next gap when the first one is filled.
    lowest.erase(it);
    for (auto i = static_cast<std::size_t>(index) + 1; i < by_index.size(); ++i) {
      if (by_index[i] == old) {
        lowest.emplace(old, static_cast<AssetIndex>(i));
        break;
      }
    }
  }
  // The key is read from the slot because name has been moved from. If the name is known at a
  // higher index, its entry comes down to this one, which also restores a name set again in its
  // own slot.
  auto [it, added] = lowest.try_emplace(by_index[index], index);
  if (!added && it->second > index) it->second = index;
}

// With an index, the name takes that slot and replaces what stood there. Without one, a known name
// keeps its place and a new name goes to the end, not into a gap: with names at 0 and 3, the next
// is 4.
AssetIndex AssetRegistry::add_name(AssetKind kind, std::string name, AssetIndex index) {
  Names& n = names(kind);
  if (index < 0) {
    if (AssetIndex found = n.lowest_of(name); found >= 0) return found;
    index = static_cast<AssetIndex>(n.by_index.size());
  }
  n.set(index, std::move(name));
  return index;
}

// Keeps the names and the details in step by using one index for both. The name is copied into
// add_name() because info is moved away on the next line.
template <class T>
AssetIndex AssetRegistry::add_entry(AssetKind kind, std::vector<T>& table, T info,
                                    AssetIndex index) {
  // An entry whose name is already known overwrites the details at that index instead of adding a
  // second one.
  if (index < 0) index = find(kind, info.name);
  index = add_name(kind, info.name, index);
  return place(table, std::move(info), index);
}

AssetIndex AssetRegistry::add_sprite(SpriteInfo info, AssetIndex index) {
  // The counter goes up here and in clear(), the two places that change m_sprites. Another way to
  // change the table would have to count as well.
  ++detail::g_sprite_changes;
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

// Null also for a sprite that has a name in the index list but no manifest entry, because the list
// fills the names and not this table.
const SpriteInfo* AssetRegistry::sprite(AssetIndex i) const { return at(m_sprites, i); }
const BackgroundInfo* AssetRegistry::background(AssetIndex i) const { return at(m_backgrounds, i); }
const SoundInfo* AssetRegistry::sound(AssetIndex i) const { return at(m_sounds, i); }
const FontInfo* AssetRegistry::font(AssetIndex i) const { return at(m_fonts, i); }
const ShaderInfo* AssetRegistry::shader(AssetIndex i) const { return at(m_shaders, i); }

AssetIndex AssetRegistry::find(AssetKind kind, std::string_view name) const {
  // Without this, an empty name would find the first gap, which lowest keeps under "".
  if (name.empty()) return -1;
  return names(kind).lowest_of(name);
}

// A gap gives an empty string, while an index outside the table gives "<undefined>".
std::string AssetRegistry::name(AssetKind kind, AssetIndex i) const {
  const auto& n = names(kind).by_index;
  if (i < 0 || i >= static_cast<int>(n.size())) return "<undefined>";
  return n[i];
}

// Gaps count too: names at 0 and 4 make 5. It serves as the bound for walking indices, not as the
// number of assets.
int AssetRegistry::count(AssetKind kind) const {
  return static_cast<int>(names(kind).by_index.size());
}

// The whole object is replaced, so the data folder and the load error go too, and pointers handed
// out by sprite() and the like are no longer valid.
void AssetRegistry::clear() {
  ++detail::g_sprite_changes;
  *this = AssetRegistry{};
}

std::string AssetRegistry::source_file(std::string_view folder, std::string_view file) const {
  std::string own = m_data_dir + "/" + std::string(folder) + "/" + std::string(file);
  std::error_code ec;
  // The error_code form treats a path that can't be examined as no file instead of throwing. The
  // generated path below is returned without checking that it exists.
  if (std::filesystem::is_regular_file(own, ec)) return own;
  return default_generated_dir() + "/" + std::string(folder) + "/" + std::string(file);
}

// Returns false in two cases: a file was refused, and m_load_error says why, or the manifest had
// names without an index, in which case its entries were still added and m_load_error is empty.
// Lists read before a refusal stay loaded.
bool AssetRegistry::load(const std::string& data_dir) {
  // Set before anything can be refused, so source_file() looks in this folder even when there is
  // no manifest.
  m_data_dir = data_dir;
  m_load_error.clear();
  // A refused file is the caller's to report (engine_data_error), in one line.
  const auto refuse = [&](std::string why) {
    m_load_error = std::move(why);
    return false;
  };
  // The lists must come before the manifest, which looks each name up in them. Objects and scripts
  // are not read here.
  for (AssetKind k : {AssetKind::Sprite, AssetKind::Background, AssetKind::Sound, AssetKind::Font,
                      AssetKind::Shader, AssetKind::Path, AssetKind::Timeline, AssetKind::Room}) {
    const std::string file = data_dir + "/index/" + kind_file(k) + ".tsv";
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) continue;  // a kind the game has none of yet
    std::string why;
    // A list that is there but can't be read is an error, unlike one that is absent.
    const std::optional<std::string> text = files::read_whole_file(file, why);
    if (!text) return refuse(file + ": " + why);
    if (std::string error = load_index_list(k, *text, file); !error.empty()) return refuse(error);
  }
  const std::string manifest_file = data_dir + "/assets.json";
  std::string why;
  const std::optional<std::string> manifest = files::read_whole_file(manifest_file, why);
  if (!manifest) return refuse("no " + manifest_file + " (" + why + ")");
  const std::string error = load_manifest(*manifest);
  if (!error.empty()) return refuse(manifest_file + ": " + error);
  return m_missing_names == 0;
}

// The whole text is parsed before the first name is added, so a refused list changes no names. An
// empty result means success.
std::string AssetRegistry::load_index_list(AssetKind kind, const std::string& text,
                                           const std::string& file) {
  std::string error;
  const auto entries = parse_index_list(text, file, error);
  if (!error.empty()) return error;
  for (auto& [index, name] : entries) add_name(kind, name, index);
  return "";
}

std::string AssetRegistry::load_manifest(std::string_view text) {
  m_missing_names = 0;
  // The last argument turns exceptions off, so bad syntax gives a discarded value, which the next
  // line tests along with a top level that is not an object.
  nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return "not valid JSON";
  using namespace manifest_ranges;
  detail::JsonFields f;
  // A name without an index is logged and counted but not refused. It goes on with -1, which
  // add_entry() turns into a new slot at the end.
  auto index_of = [&](AssetKind k, const std::string& name) {
    AssetIndex i = find(k, name);
    if (i < 0) {
      show_debug_message("assets: " + name + " is not in index/" + kind_file(k) + ".tsv");
      ++m_missing_names;
    }
    return i;
  };
  auto section = [&](const char* key) -> const nlohmann::json& {
    // Static because the lambda returns a reference, which must stay valid while the caller walks
    // it. An absent section, or one that is not an object, is thus walked as empty.
    static const nlohmann::json empty = nlohmann::json::object();
    auto it = j.find(key);
    return (it != j.end() && it->is_object()) ? *it : empty;
  };
  // Entries are added only once the whole manifest has been read: a refused one changes nothing.
  std::vector<std::pair<SpriteInfo, AssetIndex>> sprites;
  std::vector<std::pair<BackgroundInfo, AssetIndex>> backgrounds;
  std::vector<std::pair<SoundInfo, AssetIndex>> sounds;
  std::vector<std::pair<FontInfo, AssetIndex>> fonts;
  std::vector<std::pair<ShaderInfo, AssetIndex>> shaders;
  for (auto& [name, o] : section("sprites").items()) {
    if (!o.is_object()) continue;
    // Tells f which entry the next fields belong to, so it must come before the entry's first
    // read.
    f.at("sprite " + name);
    SpriteInfo s;
    s.name = name;
    s.width = static_cast<int>(f.num(o, "w", 1, kSide));
    s.height = static_cast<int>(f.num(o, "h", 1, kSide));
    s.xorigin = f.num(o, "xorig", 0, kOrigin);
    s.yorigin = f.num(o, "yorig", 0, kOrigin);
    s.frames = static_cast<int>(f.num(o, "frames", 1, kFrames));
    s.bbox_left = 0;
    s.bbox_top = 0;
    // Box edges are inclusive: a sprite 32 wide gets 0 to 31. This full-image box stands unless
    // the entry has a bbox of its own.
    s.bbox_right = s.width - 1;
    s.bbox_bottom = s.height - 1;
    if (auto b = o.find("bbox"); b != o.end()) {
      if (!b->is_array() || b->size() != 4) {
        f.fail("bbox is not four numbers [left, top, right, bottom]");
      } else {
        static constexpr const char* kNames[] = {"bbox left", "bbox top", "bbox right",
                                                 "bbox bottom"};
        // Must stay in the order of kNames and of the manifest's array: left, top, right, bottom.
        int* sides[] = {&s.bbox_left, &s.bbox_top, &s.bbox_right, &s.bbox_bottom};
        for (int i = 0; i < 4; ++i)
          *sides[i] = static_cast<int>(f.value((*b)[i], kNames[i], 0, kOrigin));
      }
    }
    s.mask_shape = f.str(o, "mask", "rectangle");
    s.family = f.str(o, "family");
    s.generator = f.str(o, "generator");
    sprites.emplace_back(std::move(s), index_of(AssetKind::Sprite, name));
  }
  for (auto& [name, o] : section("backgrounds").items()) {
    if (!o.is_object()) continue;
    f.at("background " + name);
    BackgroundInfo b;
    b.name = name;
    b.width = static_cast<int>(f.num(o, "w", 1, kSide));
    b.height = static_cast<int>(f.num(o, "h", 1, kSide));
    b.tile_width = static_cast<int>(f.num(o, "tile_w", 0, kTileSide));
    b.tile_height = static_cast<int>(f.num(o, "tile_h", 0, kTileSide));
    b.family = f.str(o, "family");
    backgrounds.emplace_back(std::move(b), index_of(AssetKind::Background, name));
  }
  for (auto& [name, o] : section("sounds").items()) {
    if (!o.is_object()) continue;
    f.at("sound " + name);
    SoundInfo s;
    s.name = name;
    s.length = f.num(o, "length", 1, kSoundLength);
    s.file = f.str(o, "file");
    s.kind = static_cast<int>(f.num(o, "kind", 0, kSoundKind));
    sounds.emplace_back(std::move(s), index_of(AssetKind::Sound, name));
  }
  for (auto& [name, o] : section("fonts").items()) {
    if (!o.is_object()) continue;
    f.at("font " + name);
    FontInfo fi;
    fi.name = name;
    fi.face = f.str(o, "face", "DejaVu Sans");
    fi.size = f.num(o, "size", 12, kFontSize);
    // Flags are read as numbers from 0 to 1, and only a value above 0.5 turns the style on.
    fi.bold = f.num(o, "bold", 0, kFlag) > 0.5;
    fi.italic = f.num(o, "italic", 0, kFlag) > 0.5;
    fi.first = static_cast<int>(f.num(o, "first", 32, kCodePoint));
    fi.last = static_cast<int>(f.num(o, "last", 127, kCodePoint));
    // Equal ends are fine and mean a single character. An entry that gives only a first of 200
    // fails here, because last is then 127.
    if (fi.first > fi.last) f.fail("first comes after last");
    fonts.emplace_back(std::move(fi), index_of(AssetKind::Font, name));
  }
  for (auto& [name, o] : section("shaders").items()) {
    if (!o.is_object()) continue;
    f.at("shader " + name);
    ShaderInfo s;
    s.name = name;
    s.vertex = f.str(o, "vertex");
    s.fragment = f.str(o, "fragment");
    shaders.emplace_back(std::move(s), index_of(AssetKind::Shader, name));
  }
  // The last way out before the tables change. A problem in any section keeps all five from being
  // added.
  if (!f.ok()) return f.error();
  // Entries that carry -1 get their slots now, one after another at the end of the names.
  for (auto& [info, i] : sprites) add_sprite(std::move(info), i);
  for (auto& [info, i] : backgrounds) add_background(std::move(info), i);
  for (auto& [info, i] : sounds) add_sound(std::move(info), i);
  for (auto& [info, i] : fonts) add_font(std::move(info), i);
  for (auto& [info, i] : shaders) add_shader(std::move(info), i);
  return "";
}

// The result does not say which kind matched. Objects are asked first, then the kinds in the order
// listed, so a name shared by a sprite and a sound gives the sprite's index.
AssetIndex asset_get_index(std::string_view name) {
  if (ObjectIndex o = objects().find(name); o >= 0) return o;
  for (AssetKind k : {AssetKind::Sprite, AssetKind::Sound, AssetKind::Background, AssetKind::Room,
                      AssetKind::Script, AssetKind::Timeline, AssetKind::Path, AssetKind::Font,
                      AssetKind::Shader}) {
    if (AssetIndex i = assets().find(k, name); i >= 0) return i;
  }
  return -1;
}

// False as well for a sprite that is only named in the index list, though sprite_get_name() still
// gives its name.
bool sprite_exists(AssetIndex spr) { return assets().sprite(spr) != nullptr; }

// Defines one lookup function per use. The default stands in for an unknown sprite, so the result
// alone can't tell a left edge of 0 from no sprite at all; sprite_exists() can.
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
// Reads the names, not the details, so it answers for a listed background even where
// background_exists() is false and the sizes are 0.
std::string background_get_name(AssetIndex bg) {
  return assets().name(AssetKind::Background, bg);
}

}  // namespace eng
