// Loaded fonts: a FreeType face per manifest font, its whole-pixel metrics, and a glyph atlas
// (white RGBA with coverage in alpha) that is filled as characters are first used and uploaded
// through the drawing module when text is drawn.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/assets.h"

namespace eng::text {

struct Glyph {
  int advance = 0;            ///< whole pixels; 0 for a character the font does not hold
  int left = 0, top = 0;      ///< bitmap offset from the pen: right of it, above the baseline
  int width = 0, height = 0;  ///< bitmap size in pixels (0 for blanks)
  int atlas_x = 0, atlas_y = 0;
};

class Font {
 public:
  /// Opens the face for `info`; a face that cannot be found falls back to DejaVu Sans, and a font
  /// with no face at all measures every character 0 (one line height still).
  explicit Font(const FontInfo& info);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  const FontInfo& info() const { return m_info; }
  int line_height() const { return m_line_height; }
  /// Pixels from a line's top to its baseline.
  int ascent() const { return m_ascent; }
  /// The glyph of a code point, rendered into the atlas on first use.
  const Glyph& glyph(char32_t cp);
  int advance(char32_t cp) { return glyph(cp).advance; }
  /// The atlas texture with every glyph used so far uploaded; 0 when the backend has none.
  int texture();
  int atlas_width() const { return m_atlas_w; }
  int atlas_height() const { return m_atlas_h; }
  /// The file the face was read from ("" when none could be opened).
  const std::string& file() const { return m_file; }

 private:
  Glyph load(char32_t cp);
  bool place(int w, int h, int& x, int& y);
  void grow();
  bool owns_texture() const;

  FontInfo m_info;
  struct Face;
  std::unique_ptr<Face> m_face;
  std::string m_file;
  int m_line_height = 0;
  int m_ascent = 0;
  std::vector<Glyph> m_low;  ///< code points below 256
  std::vector<bool> m_low_loaded;
  std::unordered_map<char32_t, Glyph> m_high;
  // The atlas: shelves of glyph cells, each with a 1-pixel gap.
  std::vector<std::uint8_t> m_pixels;
  int m_atlas_w = 256, m_atlas_h = 256;
  int m_shelf_x = 1, m_shelf_y = 1, m_shelf_h = 0;
  int m_texture = 0;
  int m_texture_w = 0, m_texture_h = 0;  ///< size it was made at; remade when the atlas grows
  int m_dirty_top = -1, m_dirty_bottom = -1;
};

/// The font to use for a font index: the manifest's font, or the default font (Liberation Sans
/// 12 pt) for -1 and any index that names no font. Reloaded when the manifest entry changes.
Font& font_for(double font);
/// Drops every loaded font and its texture (tests; a new drawing backend).
void reset_fonts();

}  // namespace eng::text
