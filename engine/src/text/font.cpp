// Fonts: finding a face's file, opening it with FreeType, whole-pixel metrics and the atlas.
#include "text/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <tuple>

#include "engine/debug.h"
#include "gfx/texture_quads.h"

namespace eng::text {

namespace {

constexpr int kMaxAtlas = 4096;
// Points become pixels at 96/72, so a 12 pt font is 16 pixels high.
constexpr double kDpi = 96;

// The initialiser runs once, so a failed start is reported once and each later call returns the
// same null, which the Font constructor takes as having no face to open.
FT_Library library() {
  static FT_Library lib = [] {
    FT_Library l = nullptr;
    if (FT_Init_FreeType(&l) != 0) {
      show_debug_message("text: FreeType could not start; text measures 0 and draws nothing");
      return FT_Library{nullptr};
    }
    return l;
  }();
  return lib;
}

// Where the interface font's package and the project's data live.
std::vector<std::filesystem::path> search_roots() {
  std::vector<std::filesystem::path> roots;
  if (!assets().data_dir().empty()) {
    roots.emplace_back(assets().data_dir());
    roots.emplace_back(std::filesystem::path(assets().data_dir()) / "..");
  }
#ifdef THRESKED_SOURCE_DIR
  roots.emplace_back(THRESKED_SOURCE_DIR);
#endif
  return roots;
}

// Candidate files for a face, best first. Hind ships in weights 400 and 700 (no italic); DejaVu
// and Liberation come from the system's font packages.
std::vector<std::filesystem::path> candidates(const std::string& face, bool bold, bool italic) {
  // Order is preference: for Hind, each root is tried with .woff2 before .woff, and its fonts
  // folder before the npm package. The DejaVu file is appended for every face, so the list is
  // never empty.
  std::vector<std::filesystem::path> out;
  if (face == "Hind") {
    const std::string stem = std::string("hind-latin-") + (bold ? "700" : "400") + "-normal";
    for (const auto& root : search_roots()) {
      for (const char* ext : {".woff2", ".woff"}) {
        out.push_back(root / "fonts" / (stem + ext));
        out.push_back(root / "node_modules/@fontsource/hind/files" / (stem + ext));
      }
    }
  } else if (face == "Liberation Sans") {
    const char* style = bold ? (italic ? "BoldItalic" : "Bold") : (italic ? "Italic" : "Regular");
    for (const char* dir :
         {"/usr/share/fonts/truetype/liberation2", "/usr/share/fonts/truetype/liberation"})
      out.push_back(std::filesystem::path(dir) / (std::string("LiberationSans-") + style + ".ttf"));
  }
  // DejaVu Sans, asked for or as the stand-in for any face that cannot be had.
  const char* style = bold ? (italic ? "-BoldOblique" : "-Bold") : (italic ? "-Oblique" : "");
  out.push_back(std::filesystem::path("/usr/share/fonts/truetype/dejavu") /
                (std::string("DejaVuSans") + style + ".ttf"));
  return out;
}

// FreeType's 26.6 fixed point holds 64 units to a pixel; adding 63 before the shift rounds up, so
// 64 gives 1 and 65 gives 2.
int ceil_px(FT_Pos v) {
  return static_cast<int>((v + 63) >> 6);
}

}  // namespace

// Owns the FreeType face, so dropping the Font closes it; null means that no candidate could be
// opened.
struct Font::Face {
  FT_Face face = nullptr;
  ~Face() {
    if (face) FT_Done_Face(face);
  }
};

// Takes the first candidate that both opens and accepts the size; a file that fails either step is
// passed over for the next. Glyphs are not rendered here but on first use.
Font::Font(const FontInfo& info)
    : m_info(info), m_face(std::make_unique<Face>()), m_low(256), m_low_loaded(256, false) {
  m_pixels.assign(static_cast<std::size_t>(m_atlas_w) * m_atlas_h * 4, 0);
  const double px = std::max(1.0, info.size) * kDpi / 72.0;
  FT_Library lib = library();
  for (const auto& path : candidates(info.face, info.bold, info.italic)) {
    std::error_code ec;
    if (!lib || !std::filesystem::exists(path, ec)) continue;
    FT_Face f = nullptr;
    if (FT_New_Face(lib, path.c_str(), 0, &f) != 0) continue;
    // The size goes in as 26.6 points, 768 for 12 pt, and the width of 0 means the same as the
    // height.
    if (FT_Set_Char_Size(f, 0, static_cast<FT_F26Dot6>(std::lround(info.size * 64)),
                         static_cast<FT_UInt>(kDpi), static_cast<FT_UInt>(kDpi)) != 0) {
      FT_Done_Face(f);
      continue;
    }
    m_face->face = f;
    m_file = path.string();
    break;
  }
  if (!m_face->face) {
    show_debug_message("text: no font file for " + info.name + " (" + info.face +
                       "); its text measures 0");
    m_line_height = static_cast<int>(std::lround(px));
    m_ascent = m_line_height;
    return;
  }
  if (info.face != "DejaVu Sans" && m_file.find("DejaVu") != std::string::npos)
    show_debug_message("text: " + info.face + " not found for " + info.name +
                       "; drawing it in DejaVu Sans");
  const FT_Size_Metrics& m = m_face->face->size->metrics;
  // The descender is negative below the baseline, hence the sign change. Each part is rounded up
  // on its own so neither is cut off: 950 and -217 give 15 and 4, a line of 19 pixels.
  m_ascent = ceil_px(m.ascender);
  m_line_height = m_ascent + ceil_px(-m.descender);
}

Font::~Font() {
  if (owns_texture()) gfx::texture_free(m_texture);
}

// Blank results are cached as well, so a missing character is looked up once. The returned
// reference outlasts later calls: m_low is never resized, and an unordered_map keeps its elements
// in place when it rehashes.
const Glyph& Font::glyph(char32_t cp) {
  if (cp < 256) {
    if (!m_low_loaded[cp]) {
      m_low[cp] = load(cp);
      m_low_loaded[cp] = true;
    }
    return m_low[cp];
  }
  auto it = m_high.find(cp);
  if (it == m_high.end()) it = m_high.emplace(cp, load(cp)).first;
  return it->second;
}

Glyph Font::load(char32_t cp) {
  Glyph g;
  FT_Face f = m_face->face;
  // Both ends of the font's range are included, and a negative bound counts as 0. A character
  // outside it gets the empty glyph, with advance 0.
  if (!f || cp < static_cast<char32_t>(std::max(0, m_info.first)) ||
      cp > static_cast<char32_t>(std::max(0, m_info.last)))
    return g;
  const FT_UInt index = FT_Get_Char_Index(f, cp);
  // Index 0 is FreeType's missing-glyph box; returning early measures the character 0 instead of
  // drawing that box.
  if (index == 0 || FT_Load_Glyph(f, index, FT_LOAD_DEFAULT | FT_LOAD_RENDER) != 0) return g;
  const FT_GlyphSlot slot = f->glyph;
  // Rounded to the nearest pixel: 607 units give 9, 608 give 10.
  g.advance = static_cast<int>((slot->advance.x + 32) >> 6);
  const FT_Bitmap& bm = slot->bitmap;
  // A space leaves here with its advance set and no bitmap, taking no room in the atlas.
  if (bm.width == 0 || bm.rows == 0 || bm.pixel_mode != FT_PIXEL_MODE_GRAY) return g;
  g.left = slot->bitmap_left;
  g.top = slot->bitmap_top;
  g.width = static_cast<int>(bm.width);
  g.height = static_cast<int>(bm.rows);
  if (!place(g.width, g.height, g.atlas_x, g.atlas_y)) {
    g.width = g.height = 0;  // the atlas is full: the character advances but shows nothing
    return g;
  }
  // The copy has to follow place(), which may call grow() and so replace m_pixels and change
  // m_atlas_w. Source rows are stepped by the pitch, which can be larger than the bitmap's width.
  for (int row = 0; row < g.height; ++row) {
    const std::uint8_t* src = bm.buffer + static_cast<std::ptrdiff_t>(row) * bm.pitch;
    std::uint8_t* dst =
        &m_pixels[(static_cast<std::size_t>(g.atlas_y + row) * m_atlas_w + g.atlas_x) * 4];
    for (int col = 0; col < g.width; ++col) {
      dst[col * 4 + 0] = dst[col * 4 + 1] = dst[col * 4 + 2] = 255;
      dst[col * 4 + 3] = src[col];
    }
  }
  // The dirty rows run from top up to but not including bottom, with -1 for none. From clean, a
  // glyph at row 1 of height 12 gives 1 to 13; another at row 14 of height 10 widens that to 1 to
  // 24.
  m_dirty_top = m_dirty_top < 0 ? g.atlas_y : std::min(m_dirty_top, g.atlas_y);
  m_dirty_bottom = std::max(m_dirty_bottom, g.atlas_y + g.height);
  return g;
}

// Fills shelves from left to right and stacks them downwards, growing the atlas when needed. The 2
// extra pixels are the gaps on both sides, so 4094 is the largest glyph side that can fit. On
// false, x and y are left untouched.
bool Font::place(int w, int h, int& x, int& y) {
  if (w + 2 > kMaxAtlas || h + 2 > kMaxAtlas) return false;
  while (w + 2 > m_atlas_w) grow();
  // In a 256-pixel atlas with the shelf at x 250, a glyph 5 wide still fits (256), while one 6
  // wide (257) starts a new shelf below the tallest glyph of this one.
  if (m_shelf_x + w + 1 > m_atlas_w) {  // next shelf
    m_shelf_y += m_shelf_h + 1;
    m_shelf_x = 1;
    m_shelf_h = 0;
  }
  // Loops because a grow() that doubles the width adds no height: 256x512 becomes 512x512 first,
  // then 512x1024.
  while (m_shelf_y + h + 1 > m_atlas_h) {
    if (m_atlas_h >= kMaxAtlas) return false;
    grow();
  }
  x = m_shelf_x;
  y = m_shelf_y;
  m_shelf_x += w + 1;
  m_shelf_h = std::max(m_shelf_h, h);
  return true;
}

// Doubles the atlas height (the width first, while it is narrower than the height), keeping
// every glyph where it is.
void Font::grow() {
  const int new_w = m_atlas_w < m_atlas_h ? m_atlas_w * 2 : m_atlas_w;
  const int new_h = m_atlas_w < m_atlas_h ? m_atlas_h : m_atlas_h * 2;
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(new_w) * new_h * 4, 0);
  // Copied row by row, since a wider atlas puts each row at a new offset in the buffer.
  for (int row = 0; row < m_atlas_h; ++row)
    std::copy_n(&m_pixels[static_cast<std::size_t>(row) * m_atlas_w * 4], m_atlas_w * 4,
                &pixels[static_cast<std::size_t>(row) * new_w * 4]);
  m_pixels = std::move(pixels);
  // Glyphs keep their pixel positions; only UVs (computed at draw time) change.
  m_atlas_w = new_w;
  m_atlas_h = new_h;
  m_dirty_top = 0;
  m_dirty_bottom = m_atlas_h;
}

bool Font::owns_texture() const {
  // A restart of the drawing module drops every texture; the id may then name another one.
  return m_texture && gfx::texture_width(m_texture) == m_texture_w &&
         gfx::texture_height(m_texture) == m_texture_h;
}

int Font::texture() {
  // The id is forgotten without freeing it, because it may by now belong to someone else's
  // texture.
  if (!owns_texture()) m_texture = 0;
  // Call this after fetching the glyphs to be drawn: a later glyph() may grow the atlas, and the
  // next call then frees this texture and returns a new one.
  if (m_texture && (m_texture_w != m_atlas_w || m_texture_h != m_atlas_h)) {
    gfx::texture_free(m_texture);  // the atlas grew
    m_texture = 0;
  }
  if (!m_texture) {
    m_texture = gfx::texture_create(m_atlas_w, m_atlas_h, m_pixels.data());
    m_texture_w = m_atlas_w;
    m_texture_h = m_atlas_h;
    m_dirty_top = m_dirty_bottom = -1;
    return m_texture;
  }
  // Whole rows are sent, so the source is one unbroken run of m_pixels and needs no stride.
  if (m_dirty_top >= 0) {
    gfx::texture_update(m_texture, 0, m_dirty_top, m_atlas_w, m_dirty_bottom - m_dirty_top,
                        &m_pixels[static_cast<std::size_t>(m_dirty_top) * m_atlas_w * 4]);
    m_dirty_top = m_dirty_bottom = -1;
  }
  return m_texture;
}

namespace {

struct Cache {
  std::map<int, std::unique_ptr<Font>> fonts;  ///< by font index; -1 is the default font
};

Cache& cache() {
  static Cache c;
  return c;
}

// Compares the fields that decide the file, size, range and messages of a Font; a difference in
// one of them makes font_for load it anew.
bool same(const FontInfo& a, const FontInfo& b) {
  return std::tie(a.name, a.face, a.size, a.bold, a.italic, a.first, a.last) ==
         std::tie(b.name, b.face, b.size, b.bold, b.italic, b.first, b.last);
}

FontInfo default_font() {
  FontInfo f;
  f.name = "<default>";
  f.face = "Liberation Sans";
  f.size = 12;
  return f;
}

}  // namespace

Font& font_for(double font) {
  const double t = std::trunc(font);
  // Fractions are cut, so 2.7 means font 2. NaN, infinities, values of -1 or less and those from
  // 1e9 up become -1, which also keeps the cast within int.
  int index = (std::isfinite(t) && t >= 0 && t < 1e9) ? static_cast<int>(t) : -1;
  const FontInfo* info = index >= 0 ? assets().font(index) : nullptr;
  static const FontInfo fallback = default_font();
  if (!info) {
    // Unknown indices share the one slot at -1 rather than each loading a default font of its own.
    index = -1;
    info = &fallback;
  }
  auto& slot = cache().fonts[index];
  // Replacing the slot destroys the old Font, so a reference from an earlier call must not be kept
  // past a manifest change.
  if (!slot || !same(slot->info(), *info)) slot = std::make_unique<Font>(*info);
  return *slot;
}

// Each Font frees its texture as it goes, if it still owns it; references handed out by font_for
// end here.
void reset_fonts() {
  cache().fonts.clear();
}

}  // namespace eng::text
