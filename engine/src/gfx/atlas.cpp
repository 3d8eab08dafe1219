// The sprite atlas: every sprite frame small enough gets a copy in a shared page texture, and the
// batcher draws frames of one page as one batch, whatever frame each draw names. The game keeps
// one texture per frame with UV 0 to 1 across it (shaders and the texture built-ins rely on
// that); only the batcher maps those UVs into the page, and only for draws whose result the page
// gives exactly: no shader or one that reads the frame only at its own UVs, no repeat, UVs inside
// the frame. Each copy has a border of its own edge pixels, so filtering at a frame's edge reads
// what a frame texture clamped at its edge would.
#include <algorithm>
#include <cstring>

#include "gfx/gfx_module.h"

namespace eng::gfx {

namespace {

constexpr int kPageSize = 2048;
// Bigger frames keep to their own textures: they are few, and would fill pages fast.
constexpr int kMaxFrameSide = 128;
constexpr int kBorder = 1;

// The frame with its border: each edge pixel repeated outwards.
std::vector<std::uint8_t> bordered(const std::uint8_t* rgba, int w, int h) {
  const int bw = w + 2 * kBorder, bh = h + 2 * kBorder;
  std::vector<std::uint8_t> out(static_cast<std::size_t>(bw) * bh * 4);
  for (int y = 0; y < bh; ++y) {
    const int sy = std::clamp(y - kBorder, 0, h - 1);
    for (int x = 0; x < bw; ++x) {
      const int sx = std::clamp(x - kBorder, 0, w - 1);
      std::memcpy(&out[(static_cast<std::size_t>(y) * bw + x) * 4],
                  &rgba[(static_cast<std::size_t>(sy) * w + sx) * 4], 4);
    }
  }
  return out;
}

// A place for a bw x bh block on the open shelf of the last page, a new shelf or a new page;
// false when no page can be made.
bool reserve(int bw, int bh, int& page, int& x, int& y) {
  Module& mod = m();
  auto fits = [&](const AtlasPage& p) {
    if (p.shelf_x + bw > kPageSize) return p.shelf_y + p.shelf_h + bh <= kPageSize;
    return p.shelf_y + bh <= kPageSize;
  };
  if (mod.atlas_pages.empty() || !fits(mod.atlas_pages.back())) {
    const int handle = mod.backend->create_texture(kPageSize, kPageSize, nullptr, false);
    if (handle == 0) return false;
    mod.atlas_pages.push_back({handle});
  }
  AtlasPage& p = mod.atlas_pages.back();
  if (p.shelf_x + bw > kPageSize) {
    p.shelf_y += p.shelf_h;
    p.shelf_x = 0;
    p.shelf_h = 0;
  }
  page = static_cast<int>(mod.atlas_pages.size()) - 1;
  x = p.shelf_x;
  y = p.shelf_y;
  p.shelf_x += bw;
  p.shelf_h = std::max(p.shelf_h, bh);
  return true;
}

}  // namespace

void atlas_place(TextureId frame, const std::uint8_t* rgba) {
  Module& mod = m();
  TextureEntry* t = frame > 0 && frame < static_cast<int>(mod.textures.size())
                        ? &mod.textures[frame]
                        : nullptr;
  if (!t || !t->alive || t->target || !rgba || !mod.backend->has_pixels()) return;
  if (t->width > kMaxFrameSide || t->height > kMaxFrameSide) return;
  const int bw = t->width + 2 * kBorder, bh = t->height + 2 * kBorder;
  int page = -1, x = 0, y = 0;
  if (!reserve(bw, bh, page, x, y)) return;
  const std::vector<std::uint8_t> px = bordered(rgba, t->width, t->height);
  mod.backend->update_texture(mod.atlas_pages[page].handle, x, y, bw, bh, px.data());
  t->page = page;
  t->page_u = static_cast<double>(x + kBorder) / kPageSize;
  t->page_v = static_cast<double>(y + kBorder) / kPageSize;
  t->page_du = static_cast<double>(t->width) / kPageSize;
  t->page_dv = static_cast<double>(t->height) / kPageSize;
}

int atlas_page_for(TextureId texture, const Vertex* vertices, int count) {
  const TextureEntry* t = texture_at(texture);
  if (!t || t->page < 0) return -1;
  const Module& mod = m();
  if (mod.state.repeat[0]) return -1;
  if (const ShaderEntry* sh = current_shader(); sh && !sh->reads_frame_as_given) return -1;
  for (int i = 0; i < count; ++i) {
    const float u = vertices[i].u, v = vertices[i].v;
    if (!(u >= 0 && u <= 1 && v >= 0 && v <= 1)) return -1;
  }
  return t->page;
}

void atlas_map(TextureId texture, Vertex* vertices, int count) {
  const TextureEntry* t = texture_at(texture);
  for (int i = 0; i < count; ++i) {
    vertices[i].u = static_cast<float>(t->page_u + vertices[i].u * t->page_du);
    vertices[i].v = static_cast<float>(t->page_v + vertices[i].v * t->page_dv);
  }
}

int atlas_page_handle(int page) {
  const Module& mod = m();
  return page >= 0 && page < static_cast<int>(mod.atlas_pages.size())
             ? mod.atlas_pages[page].handle
             : 0;
}

}  // namespace eng::gfx
