// Textures: the id table the game's texture handles index, and the textures of sprite frames and
// backgrounds, loaded from PNG strips or generated as placeholders a person can tell apart.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/assets.h"
#include "engine/debug.h"
#include "engine/math.h"
#include "engine/runtime.h"
#include "gfx/gfx_module.h"
#include "gfx/texture_quads.h"

namespace eng {

namespace gfx {

namespace {

// ---- placeholders ----

struct Rgb {
  std::uint8_t r, g, b;
};

// One colour per family (or name), spread over the hue circle by a hash of the text.
Rgb family_colour(const std::string& key) {
  // Bytes are read as unsigned, so characters above 127 hash the same whether or not char is
  // signed, and the product wraps at 32 bits. A key therefore keeps its colour from run to run.
  std::uint32_t h = 2166136261u;
  for (unsigned char c : key) h = (h ^ c) * 16777619u;
  // Hue runs from 0 to just under 6, and its whole part picks the sector below. If h % 360 is 90,
  // hue is 1.5: sector 1, with x at half of c, so red is half as strong as green before mn is
  // added.
  const double hue = (h % 360) / 60.0;
  const double sat = 0.45 + ((h >> 9) % 30) / 100.0, val = 0.8;
  const double c = val * sat, x = c * (1 - std::abs(std::fmod(hue, 2.0) - 1)), mn = val - c;
  double r = 0, g = 0, b = 0;
  switch (static_cast<int>(hue)) {
    case 0:
      r = c, g = x;
      break;
    case 1:
      r = x, g = c;
      break;
    case 2:
      g = c, b = x;
      break;
    case 3:
      g = x, b = c;
      break;
    case 4:
      r = x, b = c;
      break;
    default:
      r = c, b = x;
      break;
  }
  auto byte = [&](double v) { return static_cast<std::uint8_t>(std::lround((v + mn) * 255)); };
  return {byte(r), byte(g), byte(b)};
}

// A 3 x 5 pixel font for the marks: five rows per glyph, each row three bits (4 = left pixel).
const char* glyph_rows(char ch) {
  static const char* kDigits[10] = {"75557", "26227", "71747", "71717", "55711",
                                    "74717", "74757", "71122", "75757", "75717"};
  static const char* kLetters[26] = {"25755", "65656", "34443", "65556", "74647", "74644", "34553",
                                     "55755", "72227", "11152", "55655", "44447", "57755", "65555",
                                     "25552", "65644", "25563", "65655", "34216", "72222", "55557",
                                     "55552", "55775", "55255", "55222", "71247"};
  if (ch >= '0' && ch <= '9') return kDigits[ch - '0'];
  if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
  if (ch >= 'A' && ch <= 'Z') return kLetters[ch - 'A'];
  // Canvas::text leaves a blank cell for a character without a glyph.
  return nullptr;
}

class Canvas {
 public:
  Canvas(int w, int h) : m_w(w), m_h(h), m_px(static_cast<std::size_t>(w) * h * 4, 0) {}
  void set(int x, int y, Rgb c) {
    // All drawing on the canvas ends here, so fill, frame and text may run over an edge and lose
    // only the pixels outside.
    if (x < 0 || y < 0 || x >= m_w || y >= m_h) return;
    std::uint8_t* p = &m_px[(static_cast<std::size_t>(y) * m_w + x) * 4];
    p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = 255;
  }
  void fill(int x0, int y0, int x1, int y1, Rgb c) {
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) set(x, y, c);
  }
  void frame(int x0, int y0, int x1, int y1, Rgb c) {
    for (int x = x0; x <= x1; ++x) set(x, y0, c), set(x, y1, c);
    for (int y = y0; y <= y1; ++y) set(x0, y, c), set(x1, y, c);
  }
  // Writes as many characters as fit before x_end; returns how many it wrote.
  int text(int x, int y, const std::string& s, int x_end, Rgb c) {
    int n = 0;
    for (char ch : s) {
      // A glyph takes 3 columns and a gap of 1, and x_end is exclusive. From x = 2 with x_end =
      // 13, glyphs start at 2, 6 and 10, and one at 14 no longer fits. Characters without a glyph
      // also advance and count.
      if (x + 3 > x_end) break;
      if (const char* rows = glyph_rows(ch)) {
        for (int r = 0; r < 5; ++r)
          for (int b = 0; b < 3; ++b)
            if ((rows[r] - '0') & (4 >> b)) set(x + b, y + r, c);
      }
      x += 4;
      ++n;
    }
    return n;
  }
  const std::uint8_t* data() const { return m_px.data(); }
  std::vector<std::uint8_t>& pixels() { return m_px; }

 private:
  int m_w, m_h;
  std::vector<std::uint8_t> m_px;
};

Rgb shade(Rgb c, double f) {
  // The clamp keeps a factor above 1 from leaving the byte range. Fractions are dropped: 204 *
  // 0.45 = 91.8 gives 91.
  auto s = [f](std::uint8_t v) { return static_cast<std::uint8_t>(std::clamp(v * f, 0.0, 255.0)); };
  return {s(c.r), s(c.g), s(c.b)};
}

// The name without its kind prefix, which every asset of a kind shares.
std::string short_label(const std::string& name) {
  const auto us = name.find('_');
  // "spr_player_run" becomes "player_run". A name with nothing after its first underscore, such as
  // "spr_", stays whole, so the label is not empty.
  return us != std::string::npos && us + 1 < name.size() ? name.substr(us + 1) : name;
}

// Opaque over the bounding box with a darker 1-px outline on its edge. In debug mode also the
// frame number at its top left and as much of the name as fits along its bottom; a player sees
// no labels. Frames step in shade, so even an unlabelled sprite shows its animation.
std::vector<std::uint8_t> sprite_placeholder(const SpriteInfo& s, int frame) {
  Canvas cv(s.width, s.height);
  // Sprites of one family share a hue. The shade steps through 1.0, 0.9, 0.8 and 0.7 and then
  // repeats, so frame 4 looks like frame 0 apart from its number.
  const Rgb base =
      shade(family_colour(s.family.empty() ? s.name : s.family), 1.0 - 0.1 * (frame % 4));
  // std::clamp needs an upper bound of at least 0 here, so width and height must be 1 or more;
  // make_sprite_textures checks this before it calls.
  int l = std::clamp(s.bbox_left, 0, s.width - 1), t = std::clamp(s.bbox_top, 0, s.height - 1);
  int r = std::clamp(s.bbox_right, 0, s.width - 1), b = std::clamp(s.bbox_bottom, 0, s.height - 1);
  // A box whose right or bottom lies before its left or top falls back to the whole sprite.
  if (r < l || b < t) l = 0, t = 0, r = s.width - 1, b = s.height - 1;
  cv.fill(l, t, r, b, base);
  cv.frame(l, t, r, b, shade(base, 0.45));
  if (debug_mode()) {
    const Rgb ink = (base.r + base.g + base.b > 380) ? Rgb{20, 20, 20} : Rgb{250, 250, 250};
    // The number fills rows t + 2 to t + 6, so a difference of 7 just keeps it off the bottom
    // outline. The name starts at b - 6, which at a difference of 15 is t + 9, clear of the
    // number.
    if (b - t >= 7) cv.text(l + 2, t + 2, std::to_string(frame), r - 1, ink);
    if (b - t >= 15) cv.text(l + 2, b - 6, short_label(s.name), r - 1, ink);
  }
  return std::move(cv.pixels());
}

// A checker of its cells (the tile size, else 32 px), so tiles cut from it differ; the cell
// numbers and the name only in debug mode.
std::vector<std::uint8_t> background_placeholder(const BackgroundInfo& bg) {
  Canvas cv(bg.width, bg.height);
  const Rgb base = family_colour(bg.family.empty() ? bg.name : bg.family);
  const int cw = bg.tile_width > 0 ? bg.tile_width : 32,
            ch = bg.tile_height > 0 ? bg.tile_height : 32;
  for (int y = 0; y < bg.height; y += ch) {
    for (int x = 0; x < bg.width; x += cw) {
      const bool odd = ((x / cw) + (y / ch)) % 2;
      const Rgb c = shade(base, odd ? 0.8 : 1.0);
      // Cells at the right and bottom are cut to the image. At width 100 with 32 px cells, the
      // last one spans columns 96 to 99.
      cv.fill(x, y, std::min(x + cw, bg.width) - 1, std::min(y + ch, bg.height) - 1, c);
      cv.frame(x, y, std::min(x + cw, bg.width) - 1, std::min(y + ch, bg.height) - 1,
               shade(base, 0.5));
      if (ch >= 8 && debug_mode()) {
        // Numbers cells row by row, and the division rounds up so that a cut column counts. Width
        // 100 with 32 px cells has 4 columns, so row 1, column 2 is cell 6.
        const int cell = (y / ch) * ((bg.width + cw - 1) / cw) + x / cw;
        cv.text(x + 2, y + 2, std::to_string(cell), x + cw - 1, Rgb{250, 250, 250});
      }
    }
  }
  if (bg.height >= 10 && debug_mode())
    cv.text(2, bg.height - 7, short_label(bg.name), bg.width - 1, Rgb{20, 20, 20});
  return std::move(cv.pixels());
}

std::string asset_file(const char* folder, const std::string& name) {
  return assets().source_file(folder, name + ".png");
}

// Copies a w x h cell at (x, y) out of a wider image.
std::vector<std::uint8_t> cut(const std::vector<std::uint8_t>& img, int img_w, int x, int y, int w,
                              int h) {
  // Nothing is checked here: the caller must make sure that the whole cell lies inside the image.
  std::vector<std::uint8_t> out(static_cast<std::size_t>(w) * h * 4);
  for (int row = 0; row < h; ++row)
    std::memcpy(&out[static_cast<std::size_t>(row) * w * 4],
                &img[(static_cast<std::size_t>(y + row) * img_w + x) * 4],
                static_cast<std::size_t>(w) * 4);
  return out;
}

std::vector<TextureId> make_sprite_textures(int sprite) {
  const SpriteInfo* s = assets().sprite(sprite);
  std::vector<TextureId> frames;
  if (!s || s->width < 1 || s->height < 1) return frames;
  const bool pixels = m().backend && m().backend->has_pixels();
  std::vector<std::uint8_t> strip;
  int sw = 0, sh = 0;
  if (pixels && load_png(asset_file("sprites", s->name), sw, sh, strip)) {
    // Frames lie side by side from the left. Four frames of 32x48 need at least 128x48, and a
    // larger image is accepted with the surplus ignored. Clearing the strip sends every frame to
    // the placeholder branch below.
    if (sw < s->width * s->frames || sh < s->height) {
      show_debug_message("sprites: " + s->name + ".png is " + std::to_string(sw) + "x" +
                         std::to_string(sh) + ", too small for " + std::to_string(s->frames) +
                         " frames of " + std::to_string(s->width) + "x" +
                         std::to_string(s->height) + "; using a placeholder");
      strip.clear();
    }
  } else {
    strip.clear();
  }
  for (int f = 0; f < s->frames; ++f) {
    std::vector<std::uint8_t> px;
    if (!strip.empty()) {
      px = cut(strip, sw, f * s->width, 0, s->width, s->height);
    } else if (pixels) {
      px = sprite_placeholder(*s, f);
    }
    // Without pixels the texture is made from its size alone. A failed frame is still stored, as
    // -1, so the position in the list stays the frame number.
    const TextureId id = texture_add(s->width, s->height, px.empty() ? nullptr : px.data(), false);
    if (!px.empty()) atlas_place(id, px.data());
    frames.push_back(id);
  }
  return frames;
}

}  // namespace

TextureId texture_add(int width, int height, const std::uint8_t* rgba, bool target) {
  Module& mod = m();
  if (!mod.backend || width < 1 || height < 1) return -1;
  const int handle = mod.backend->create_texture(width, height, rgba, target);
  if (handle == 0) return -1;
  // Always appends, so a released slot is not given to another texture and an old id cannot come
  // to mean a new one.
  mod.textures.push_back({handle, width, height, true, target});
  return static_cast<TextureId>(mod.textures.size() - 1);
}

TextureId texture_add_private(int width, int height) {
  Module& mod = m();
  if (!mod.backend || width < 1 || height < 1) return -1;
  const int handle = mod.backend->create_texture(width, height, nullptr, true);
  if (handle == 0) return -1;
  auto& list = mod.private_textures;
  // Private slots are reused, unlike those filled by texture_add, so a private id may name a
  // different texture after a release.
  auto free =
      std::find_if(list.begin(), list.end(), [](const TextureEntry& e) { return !e.alive; });
  if (free == list.end()) free = list.insert(list.end(), TextureEntry{});
  *free = {handle, width, height, true, true};
  // Slot 0 becomes -2 and slot 3 becomes -5, which leaves -1 free to mean no texture. entry_of
  // reverses this with -2 - id.
  return static_cast<TextureId>(-2 - (free - list.begin()));
}

namespace {
TextureEntry* entry_of(TextureId id) {
  Module& mod = m();
  if (id <= -2) {
    const std::size_t i = static_cast<std::size_t>(-2 - id);
    return i < mod.private_textures.size() && mod.private_textures[i].alive
               ? &mod.private_textures[i]
               : nullptr;
  }
  if (id <= 0 || id >= static_cast<int>(mod.textures.size()) || !mod.textures[id].alive)
    return nullptr;
  return &mod.textures[id];
}
}  // namespace

void texture_release(TextureId id) {
  TextureEntry* e = entry_of(id);
  if (!e) return;
  flush();  // a batch may still use it
  overlay_before(id);
  // Looked up again because the pointer leads into a vector, and it would dangle if the calls
  // above had made that vector grow.
  e = entry_of(id);
  // Stages keep the id; a freed id binds nothing.
  m().backend->free_texture(e->handle);
  *e = TextureEntry{};
}

const TextureEntry* texture_at(TextureId id) {
  return entry_of(id);
}

int sprite_frame_of(int sprite, double subimage) {
  const int frames = sprite_get_number(sprite);
  if (frames <= 0) return -1;
  // -1 stands for the running instance's own image_index, or frame 0 when there is no instance.
  // Other negative values wrap around instead.
  if (subimage == -1) {
    const Instance* self = self_instance();
    subimage = self ? self->image_index : 0;
  }
  if (!std::isfinite(subimage)) return 0;
  // With 4 frames, 5.7 floors to 5 and gives frame 1, and -2.5 floors to -3 and also gives 1,
  // because fmod keeps the sign and the next line adds the frame count.
  const double f = std::fmod(std::floor(subimage), frames);
  return static_cast<int>(f < 0 ? f + frames : f);
}

TextureId sprite_frame_texture(int sprite, int frame) {
  Module& mod = m();
  const SpriteInfo* info = assets().sprite(sprite);
  if (!info) return -1;
  Module::AssetTextures& t = mod.sprite_frames[sprite];
  // The name is the cache key: if the index now belongs to a sprite of another name, the old
  // textures are released and new ones are made. All frames are built at once, whichever was asked
  // for.
  if (t.name != info->name) {
    for (TextureId old : t.textures) texture_release(old);
    t = {info->name, make_sprite_textures(sprite)};
  }
  std::vector<std::uint64_t>& checked = mod.sprite_frames_checked;
  if (static_cast<std::size_t>(sprite) >= checked.size()) checked.resize(sprite + 1, 0);
  // Records the registry's change count at this check. keep_sprite_textures returns early while
  // the count is the same, and checks the name again after any sprite change.
  checked[sprite] = AssetRegistry::sprite_changes();
  if (frame < 0 || frame >= static_cast<int>(t.textures.size())) return -1;
  return t.textures[frame];
}

void keep_sprite_textures(int sprite) {
  const std::vector<std::uint64_t>& checked = m().sprite_frames_checked;
  if (sprite >= 0 && static_cast<std::size_t>(sprite) < checked.size() &&
      checked[sprite] == AssetRegistry::sprite_changes())
    return;
  // As a draw does: a sprite without frames makes nothing.
  const SpriteInfo* info = assets().sprite(sprite);
  if (info && info->frames > 0) sprite_frame_texture(sprite, 0);
}

TextureId background_texture(int background) {
  Module& mod = m();
  const BackgroundInfo* bg = assets().background(background);
  if (!bg) return -1;
  Module::AssetTextures& t = mod.background_textures[background];
  // A result of -1 is remembered too, so a background whose texture could not be made is not
  // loaded again on each call, only after its name changes.
  if (t.name == bg->name && !t.textures.empty()) return t.textures[0];
  for (TextureId old : t.textures) texture_release(old);
  TextureId id = -1;
  bool opaque = false;
  if (bg->width > 0 && bg->height > 0) {
    std::vector<std::uint8_t> px;
    if (mod.backend->has_pixels()) {
      int w = 0, h = 0;
      if (!load_png(asset_file("backgrounds", bg->name), w, h, px) || w < bg->width ||
          h < bg->height) {
        if (!px.empty())
          show_debug_message("backgrounds: " + bg->name + ".png is smaller than " +
                             std::to_string(bg->width) + "x" + std::to_string(bg->height) +
                             "; using a placeholder");
        px = background_placeholder(*bg);
      } else if (w != bg->width || h != bg->height) {
        // A larger image is cropped from its top left corner, not scaled.
        px = cut(px, w, 0, 0, bg->width, bg->height);
      }
    }
    id = texture_add(bg->width, bg->height, px.empty() ? nullptr : px.data(), false);
    opaque = id > 0 && !px.empty();
    // Looks at every fourth byte, the alpha, and stops at the first that is not 255. A background
    // made without pixels never counts as opaque.
    for (std::size_t i = 3; opaque && i < px.size(); i += 4) opaque = px[i] == 255;
  }
  t = {bg->name, {id}, opaque};
  return id;
}

bool background_opaque(int background) {
  // This call comes first because it brings the cached entry up to date, and the opaque flag is
  // read from that entry.
  if (background_texture(background) <= 0) return false;
  return m().background_textures[background].opaque;
}

// ---- the contract of texture_quads.h ----

int texture_create(int width, int height, const std::uint8_t* rgba) {
  const TextureId id = texture_add(width, height, rgba, false);
  return id > 0 ? id : 0;
}

void texture_update(int texture, int x, int y, int width, int height, const std::uint8_t* rgba) {
  const TextureEntry* t = texture_at(texture);
  // A rectangle that is not wholly inside the texture is ignored, not clipped.
  if (!t || x < 0 || y < 0 || width < 1 || height < 1 || x + width > t->width ||
      y + height > t->height)
    return;
  // Quads already queued were meant to show the old pixels, so they are drawn before the update.
  flush();
  overlay_before(texture);
  m().backend->update_texture(t->handle, x, y, width, height, rgba);
  m().textures[texture].page = -1;  // its copy in the atlas no longer matches
}

void texture_free(int texture) {
  texture_release(texture);
}

int texture_width(int texture) {
  const TextureEntry* t = texture_at(texture);
  return t ? t->width : 0;
}

int texture_height(int texture) {
  const TextureEntry* t = texture_at(texture);
  return t ? t->height : 0;
}

void draw_quads(int texture, const QuadVertex* vertices, int quad_count) {
  if (quad_count <= 0 || draws_leave_nothing()) return;
  std::vector<Vertex> v;
  v.reserve(static_cast<std::size_t>(quad_count) * 6);
  auto conv = [](const QuadVertex& q) {
    return make_vertex(q.x, q.y, q.u, q.v, static_cast<double>(q.bgr), q.alpha);
  };
  for (int i = 0; i < quad_count; ++i) {
    const QuadVertex* q = vertices + static_cast<std::ptrdiff_t>(i) * 4;
    const Vertex tl = conv(q[0]), tr = conv(q[1]), br = conv(q[2]), bl = conv(q[3]);
    // Each quad becomes two triangles that share the diagonal from top left to bottom right, so 10
    // quads submit 60 vertices.
    v.insert(v.end(), {tl, tr, br, tl, br, bl});
  }
  submit(Prim::TriangleList, texture > 0 ? texture : -1, v.data(), static_cast<int>(v.size()));
}

}  // namespace gfx

using gfx::m;

TextureId sprite_get_texture(double sprite, double subimage) {
  const int spr = index_of(sprite);
  const int frame = gfx::sprite_frame_of(spr, subimage);
  return frame < 0 ? -1 : gfx::sprite_frame_texture(spr, frame);
}

std::array<double, 8> sprite_get_uvs(double, double) {
  // Both arguments are ignored. Every frame has a texture of its own, so its coordinates span the
  // full 0 to 1.
  return {0, 0, 1, 1, 0, 0, 1, 1};
}

TextureId background_get_texture(double background) {
  return gfx::background_texture(static_cast<int>(background));
}

double texture_get_width(TextureId texture) {
  // The answer is in texture coordinates, not pixels: 1 for any live texture and 0 for none. The
  // pixel size follows from the texel functions below.
  return gfx::texture_at(texture) ? 1 : 0;
}
double texture_get_height(TextureId texture) {
  return gfx::texture_at(texture) ? 1 : 0;
}

double texture_get_texel_width(TextureId texture) {
  const gfx::TextureEntry* t = gfx::texture_at(texture);
  // One pixel's share of the width: 1 / 64 = 0.015625 for a 64 px texture. The divisor is at least
  // 1, because texture_add and texture_add_private refuse smaller sizes.
  return t ? 1.0 / t->width : 0;
}

double texture_get_texel_height(TextureId texture) {
  const gfx::TextureEntry* t = gfx::texture_at(texture);
  return t ? 1.0 / t->height : 0;
}

}  // namespace eng
