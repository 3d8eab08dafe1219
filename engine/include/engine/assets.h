// The asset manifest: every sprite, background, sound, font, shader, path and timeline the game
// names, with its index from the checked-in index lists and the properties the game relies on.
// Pixel and sample data are the media modules' business; this holds only the facts every module
// (collisions, drawing, audio) needs.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/ids.h"
#include "engine/text_hash.h"

namespace eng {

namespace detail {
/// Behind AssetRegistry::sprite_changes: read on every move of every instance.
inline std::uint64_t g_sprite_changes = 1;
}  // namespace detail

/// The highest index an index list may give: far beyond the game's assets, and small enough that
/// the tables indexed by them stay small.
inline constexpr int kMaxAssetIndex = 65535;

enum class AssetKind { Sprite, Background, Sound, Font, Shader, Path, Timeline, Room, Object, Script };

struct SpriteInfo {
  std::string name;
  int width = 1, height = 1;
  double xorigin = 0, yorigin = 0;
  int frames = 1;
  /// Bounding box of the mask in sprite pixels, inclusive.
  int bbox_left = 0, bbox_top = 0, bbox_right = 0, bbox_bottom = 0;
  /// "rectangle", "ellipse" or "diamond": what precise collision tests against.
  std::string mask_shape = "rectangle";
  /// Placeholder colour family and label, or the generator for data sprites.
  std::string family;
  std::string generator;
  double speed = 1;  ///< frames per step at image_speed 1 (kept for completeness)
};

struct BackgroundInfo {
  std::string name;
  int width = 1, height = 1;
  int tile_width = 0, tile_height = 0;  ///< tile sets: the cell size (0 when not a tile set)
  std::string family;
};

struct SoundInfo {
  std::string name;
  double length = 1;  ///< seconds
  std::string file;   ///< under data/sounds/, empty when generated
  int kind = 0;       ///< 0 effect, 1 music
};

struct FontInfo {
  std::string name;
  std::string face;  ///< "Hind", "DejaVu Sans", "Liberation Sans" ...
  double size = 12;  ///< points
  bool bold = false, italic = false;
  int first = 32, last = 127;
};

struct ShaderInfo {
  std::string name;
  std::string vertex, fragment;  ///< file names under data/shaders/
};

class AssetRegistry {
 public:
  /// Reads the index lists (data/index/<kind>.tsv) and the manifest (data/assets.json) of a data
  /// directory. Returns false with a debug message when a file is missing or damaged or names an
  /// asset the lists lack; what could be read stays. A list index outside 0 to kMaxAssetIndex, or
  /// a manifest number outside its stated range (assets.cpp, data/README.md), refuses that file:
  /// load_error() then says which file and what is wrong (not printed: the caller reports it).
  bool load(const std::string& data_dir);
  /// Reads an index list's text (named `file` in messages) for one kind; "" or what is wrong with
  /// it (nothing is added then).
  std::string load_index_list(AssetKind kind, const std::string& text, const std::string& file);
  /// Reads a manifest's text; "" or what is wrong with it (nothing is added then).
  std::string load_manifest(std::string_view text);
  /// Why the last load refused a file ("" when none was refused).
  const std::string& load_error() const { return m_load_error; }
  /// Adds an entry at the given index (tests and generated content).
  AssetIndex add_sprite(SpriteInfo info, AssetIndex index = -1);
  /// Counts every change to any sprite's entry (adding, replacing, clearing), across clears, so
  /// what is worked out from a sprite can tell it is still current.
  static std::uint64_t sprite_changes() { return detail::g_sprite_changes; }
  AssetIndex add_background(BackgroundInfo info, AssetIndex index = -1);
  AssetIndex add_sound(SoundInfo info, AssetIndex index = -1);
  AssetIndex add_font(FontInfo info, AssetIndex index = -1);
  AssetIndex add_shader(ShaderInfo info, AssetIndex index = -1);
  /// Registers a name for a kind without properties (paths, timelines, rooms, scripts).
  AssetIndex add_name(AssetKind kind, std::string name, AssetIndex index = -1);

  const SpriteInfo* sprite(AssetIndex i) const;
  const BackgroundInfo* background(AssetIndex i) const;
  const SoundInfo* sound(AssetIndex i) const;
  const FontInfo* font(AssetIndex i) const;
  const ShaderInfo* shader(AssetIndex i) const;
  /// Index of a name of one kind, -1 when unknown.
  AssetIndex find(AssetKind kind, std::string_view name) const;
  std::string name(AssetKind kind, AssetIndex i) const;
  int count(AssetKind kind) const;
  void clear();
  const std::string& data_dir() const { return m_data_dir; }
  /// Where an asset's file is read from: `<data dir>/<folder>/<file>` when that exists, else the
  /// build's generated one (which may not exist either: the caller then makes a stand-in).
  std::string source_file(std::string_view folder, std::string_view file) const;

 private:
  // Names are looked up by the game every frame, so each kind keeps, beside its table, the
  // lowest index of every name (gaps, the empty name, too).
  struct Names {
    std::vector<std::string> by_index;
    TextMap<AssetIndex> lowest;
    AssetIndex lowest_of(std::string_view name) const;
    void set(AssetIndex index, std::string name);
  };
  template <class T>
  AssetIndex add_entry(AssetKind kind, std::vector<T>& table, T info, AssetIndex index);
  Names& names(AssetKind k);
  const Names& names(AssetKind k) const;
  std::vector<SpriteInfo> m_sprites;
  std::vector<BackgroundInfo> m_backgrounds;
  std::vector<SoundInfo> m_sounds;
  std::vector<FontInfo> m_fonts;
  std::vector<ShaderInfo> m_shaders;
  Names m_names[10];
  std::string m_data_dir;
  std::string m_load_error;
  int m_missing_names = 0;
};

AssetRegistry& assets();

/// The index of an object, sprite, sound, background, font, shader, path, timeline, room or
/// script by name; -1 when no asset has that name.
AssetIndex asset_get_index(std::string_view name);

bool sprite_exists(AssetIndex spr);
int sprite_get_width(AssetIndex spr);
int sprite_get_height(AssetIndex spr);
double sprite_get_xoffset(AssetIndex spr);
double sprite_get_yoffset(AssetIndex spr);
int sprite_get_number(AssetIndex spr);
int sprite_get_bbox_left(AssetIndex spr);
int sprite_get_bbox_right(AssetIndex spr);
int sprite_get_bbox_top(AssetIndex spr);
int sprite_get_bbox_bottom(AssetIndex spr);
std::string sprite_get_name(AssetIndex spr);
bool background_exists(AssetIndex bg);
int background_get_width(AssetIndex bg);
int background_get_height(AssetIndex bg);
std::string background_get_name(AssetIndex bg);

}  // namespace eng
