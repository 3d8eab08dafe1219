// Surfaces and drawing targets: the surface table (ids never reused), the target stack with the
// view and projection each target brings, surface draws, copies, pixel reads and saving.
#include "engine/surfaces.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/assets.h"
#include "engine/colour.h"
#include "engine/debug.h"
#include "engine/math.h"
#include "engine/runtime.h"
#include "files/paths.h"
#include "gfx/cover.h"
#include "gfx/gfx_module.h"
#include "gfx/sprite_draw.h"

namespace eng {

namespace gfx {

namespace {

// The limit itself is allowed. surface_size refuses a larger request, while
// size_application_surface clamps it to this.
constexpr int kMaxSurfaceSide = 8192;

SurfaceEntry* surface_at(double id) {
  Module& mod = m();
  // NaN compares false with everything, so without the isfinite test it would pass both range
  // checks and reach the cast.
  if (!std::isfinite(id) || id < 0) return nullptr;
  const bool unlisted = id >= kUnlistedSurfaceBase;
  std::vector<SurfaceEntry>& list = unlisted ? mod.unlisted_surfaces : mod.surfaces;
  const double i = unlisted ? id - kUnlistedSurfaceBase : id;
  if (i >= static_cast<double>(list.size())) return nullptr;
  SurfaceEntry& s = list[static_cast<std::size_t>(i)];
  return s.alive ? &s : nullptr;
}

SurfaceEntry* surface_at(const Value& v) {
  return v.is_real() ? surface_at(v.real()) : nullptr;
}

// Checks and truncates a requested size; false (with a message) when it is refused.
bool surface_size(const char* fn, double w, double h, int& iw, int& ih) {
  // The untruncated numbers are tested: 0.9 is refused, 1.9 becomes 1, and 8192.5 is refused
  // although it would truncate to 8192. iw and ih are written only on success, so callers must not
  // read them after false.
  if (!std::isfinite(w) || !std::isfinite(h) || w < 1 || h < 1 || w > kMaxSurfaceSide ||
      h > kMaxSurfaceSide) {
    show_debug_message(std::string(fn) + ": a surface cannot be " + string(w) + " x " + string(h));
    return false;
  }
  iw = static_cast<int>(w);
  ih = static_cast<int>(h);
  return true;
}

// A target texture (one of the engine's own for an unlisted surface), or -1 when the backend (or
// a test) refuses it.
TextureId new_target(const char* fn, int w, int h, bool unlisted = false) {
  Module& mod = m();
  // gfx_test::fail_next_surface_creates sets both counters. With 2 failures after 1 pass, the
  // first call uses up the pass and goes on to the backend, the next two return -1 without asking
  // it, and the fourth is normal again.
  if (mod.fail_surface_creates > 0 && mod.pass_surface_creates > 0) {
    --mod.pass_surface_creates;
  } else if (mod.fail_surface_creates > 0) {
    --mod.fail_surface_creates;
    show_debug_message(std::string(fn) + ": the surface could not be created");
    return -1;
  }
  // Private ids are -2 and below, so only -1 means failure here. Testing for a negative id would
  // reject every unlisted surface.
  const TextureId t = unlisted ? texture_add_private(w, h) : texture_add(w, h, nullptr, true);
  if (t == -1) show_debug_message(std::string(fn) + ": the surface could not be created");
  return t;
}

// The frame copies the texture id and size and keeps no link to the entry. That is why
// surface_free and surface_resize refuse a surface on the stack: its frame would go on naming the
// released texture.
TargetFrame frame_for_surface(int id, const SurfaceEntry& s) {
  TargetFrame f;
  f.texture = s.texture;
  f.surface = id;
  f.view = ortho_view(0, 0, s.width, s.height, 0);
  f.projection = ortho_projection(s.width, s.height);
  f.viewport = {0, 0, s.width, s.height};
  return f;
}

TargetFrame& top() {
  Module& mod = m();
  return mod.target_stack.empty() ? mod.base : mod.target_stack.back();
}

TextureId surface_texture(double surface) {
  SurfaceEntry* s = surface_at(surface);
  return s ? s->texture : -1;
}

}  // namespace

const TargetFrame& current_target() {
  return top();
}

TargetFrame& current_target_frame() {
  return top();
}

bool target_takes_pixels() {
  return m().frame_pixels || top().surface > application_surface;
}

void set_base_target(TextureId texture, int surface, const Matrix& view, const Matrix& projection,
                     const Viewport& viewport) {
  // Queued draws belong to the target that was current when they were submitted, so they go out
  // before the target changes. The view, projection and stack functions below keep the same order.
  flush();
  Module& mod = m();
  if (!mod.target_stack.empty()) {
    show_debug_message("surface_set_target: " + std::to_string(mod.target_stack.size()) +
                       " target(s) were never reset");
    mod.target_stack.clear();
  }
  mod.base = {texture, surface, view, projection, viewport};
}

void set_target_view(const Matrix& view) {
  flush();
  top().view = view;
}

void set_target_projection(const Matrix& projection) {
  flush();
  top().projection = projection;
}

// Drops every surface but the application surface at index 0. The slots stay in both tables as
// dead entries, so an old id finds nothing instead of matching a surface created later.
void lose_all_surfaces() {
  Module& mod = m();
  flush();
  for (std::size_t i = 1; i < mod.surfaces.size(); ++i) {
    SurfaceEntry& s = mod.surfaces[i];
    if (!s.alive) continue;
    texture_release(s.texture);
    s = SurfaceEntry{};
  }
  for (SurfaceEntry& s : mod.unlisted_surfaces) {
    if (s.alive) texture_release(s.texture);
    s = SurfaceEntry{};
  }
  // A target that was lost cannot stay current.
  auto& stack = mod.target_stack;
  // Frames go from any depth, not just the top, and the rest keep their order. A pushed
  // application surface has id 0 and stays.
  stack.erase(std::remove_if(stack.begin(), stack.end(),
                             [](const TargetFrame& f) { return f.surface > 0; }),
              stack.end());
}

void size_application_surface(int width, int height) {
  Module& mod = m();
  width = std::clamp(width, 1, kMaxSurfaceSide);
  height = std::clamp(height, 1, kMaxSurfaceSide);
  // A call at the current size keeps the texture and its contents. A change of size makes a new
  // texture and copies nothing over.
  if (!mod.surfaces.empty() && mod.surfaces[0].alive && mod.surfaces[0].width == width &&
      mod.surfaces[0].height == height)
    return;
  flush();
  if (mod.surfaces.empty()) mod.surfaces.resize(1);
  SurfaceEntry& app = mod.surfaces[0];
  texture_release(app.texture);
  app = {texture_add(width, height, nullptr, true), width, height, true};
  // The base frame holds its own copy of the texture id, which would otherwise still name the
  // released texture.
  if (mod.base.surface == 0) mod.base.texture = app.texture;
}

// Returns w * h * 4 bytes. An unknown texture gives zeros, and a zero or negative side gives an
// empty buffer, so a caller that indexes the result must ask for at least one pixel.
std::vector<std::uint8_t> read_target(TextureId texture, int x, int y, int w, int h) {
  std::vector<std::uint8_t> px(static_cast<std::size_t>(std::max(w, 0)) * std::max(h, 0) * 4, 0);
  const TextureEntry* t = texture_at(texture);
  if (!t || w <= 0 || h <= 0) return px;
  // Draws still in the batch must reach the texture first, or the read would miss them.
  flush();
  cover_before_read(texture);
  overlay_before(texture);
  m().backend->read_pixels(t->handle, x, y, w, h, px.data());
  return px;
}

double read_target_pixel(TextureId texture, int width, int height, double x, double y) {
  if (!std::isfinite(x) || !std::isfinite(y)) return 0;
  // With floor, -0.5 becomes -1 and is rejected below; a plain cast would turn it into column 0.
  const int px = static_cast<int>(std::floor(x)), py = static_cast<int>(std::floor(y));
  if (px < 0 || py < 0 || px >= width || py >= height) return 0;
  const auto p = read_target(texture, px, py, 1, 1);
  // Red goes in the low byte and alpha in the high one. Bytes 255, 128, 0, 255 give 255 + 128 *
  // 256 + 255 * 16777216 = 4278223103, which a double holds exactly. Positions outside return 0,
  // the same as a fully transparent black pixel.
  return static_cast<double>(static_cast<std::uint32_t>(p[0]) | (p[1] << 8) | (p[2] << 16) |
                             (static_cast<std::uint32_t>(p[3]) << 24));
}

}  // namespace gfx

using gfx::m;

int surface_create(double width, double height) {
  int w, h;
  if (!gfx::surface_size("surface_create", width, height, w, h)) return -1;
  const TextureId t = gfx::new_target("surface_create", w, h);
  if (t < 0) return -1;
  m().surfaces.push_back({t, w, h, true});
  return static_cast<int>(m().surfaces.size() - 1);
}

double surface_create_unlisted(double width, double height) {
  int w, h;
  if (!gfx::surface_size("surface_create_unlisted", width, height, w, h)) return -1;
  const TextureId t = gfx::new_target("surface_create_unlisted", w, h, true);
  if (t == -1) return -1;
  auto& list = m().unlisted_surfaces;
  list.push_back({t, w, h, true});
  // surface_at takes this sum apart again. If the list already held two entries, the new one sits
  // in slot 2 and its id is the base plus 2.
  return gfx::kUnlistedSurfaceBase + static_cast<double>(list.size() - 1);
}

void surface_free(const Value& surface) {
  gfx::SurfaceEntry* s = gfx::surface_at(surface);
  if (!s) return;
  const int id = static_cast<int>(surface.real());
  if (id == application_surface) {
    show_debug_message("surface_free: the application surface cannot be freed");
    return;
  }
  auto& stack = m().target_stack;
  if (std::any_of(stack.begin(), stack.end(), [id](auto& f) { return f.surface == id; })) {
    show_debug_message("surface_free: surface " + std::to_string(id) + " is a drawing target");
    return;
  }
  // The entry must still hold the texture id at this point. Clearing it afterwards leaves a dead
  // slot, and later surfaces are appended behind it.
  gfx::texture_release(s->texture);
  *s = gfx::SurfaceEntry{};
}

bool surface_exists(const Value& surface) {
  return gfx::surface_at(surface) != nullptr;
}

bool surface_resize(double surface, double width, double height) {
  gfx::SurfaceEntry* s = gfx::surface_at(surface);
  if (!s) {
    show_debug_message("surface_resize: no surface " + string(surface));
    return false;
  }
  int w, h;
  if (!gfx::surface_size("surface_resize", width, height, w, h)) return false;
  const int id = static_cast<int>(surface);
  auto& stack = m().target_stack;
  if (std::any_of(stack.begin(), stack.end(), [id](auto& f) { return f.surface == id; })) {
    show_debug_message("surface_resize: surface " + std::to_string(id) + " is a drawing target");
    return false;
  }
  // This comes before the size comparison, so a request for the size the application surface
  // already has still pins it.
  if (id == application_surface) gfx::pin_application_surface(true);
  if (s->width == w && s->height == h) return true;
  // The new texture is made before the old one is released, so a failure leaves the surface and
  // its contents as they were. On success the old contents are not carried over.
  const TextureId t =
      gfx::new_target("surface_resize", w, h, surface >= gfx::kUnlistedSurfaceBase);
  if (t == -1) return false;
  s = gfx::surface_at(surface);  // the texture table may have moved
  gfx::texture_release(s->texture);
  *s = {t, w, h, true};
  if (m().base.surface == id) m().base.texture = t;
  return true;
}

double surface_get_width(double surface) {
  const gfx::SurfaceEntry* s = gfx::surface_at(surface);
  return s ? s->width : 0;
}
double surface_get_height(double surface) {
  const gfx::SurfaceEntry* s = gfx::surface_at(surface);
  return s ? s->height : 0;
}
TextureId surface_get_texture(double surface) {
  return gfx::surface_texture(surface);
}

bool surface_set_target(double surface) {
  const gfx::SurfaceEntry* s = gfx::surface_at(surface);
  if (!s) {
    show_debug_message("surface_set_target: no surface " + string(surface));
    return false;
  }
  gfx::flush();
  // Targets nest, and each push needs its own surface_reset_target. observe_draw runs after the
  // push so that its mark carries the new target's id.
  m().target_stack.push_back(gfx::frame_for_surface(static_cast<int>(surface), *s));
  observe_draw({DrawMark::Kind::Target, Event::draw, -1, 0, surface_get_target()});
  return true;
}

bool surface_reset_target() {
  auto& stack = m().target_stack;
  if (stack.empty()) {
    show_debug_message("surface_reset_target: no surface target to reset");
    return false;
  }
  gfx::flush();
  // The frame beneath becomes current again with the view and projection it already had. Popping
  // the last one returns to the base.
  stack.pop_back();
  observe_draw({DrawMark::Kind::Target, Event::draw, -1, 0, surface_get_target()});
  return true;
}

// -1 means the stack is empty and drawing goes to the base, even when the base is itself a
// surface.
int surface_get_target() {
  const auto& stack = m().target_stack;
  return stack.empty() ? -1 : stack.back().surface;
}

double surface_getpixel_ext(double surface, double x, double y) {
  const gfx::SurfaceEntry* s = gfx::surface_at(surface);
  return s ? gfx::read_target_pixel(s->texture, s->width, s->height, x, y) : 0;
}

double surface_getpixel(double surface, double x, double y) {
  // Masks off the alpha byte: the value 4278223103 from surface_getpixel_ext becomes 33023.
  return static_cast<double>(static_cast<std::uint32_t>(surface_getpixel_ext(surface, x, y)) &
                             0xFFFFFF);
}

void surface_copy_part(double dest, double x, double y, double src, double xs, double ys, double ws,
                       double hs) {
  const gfx::SurfaceEntry* d = gfx::surface_at(dest);
  const gfx::SurfaceEntry* s = gfx::surface_at(src);
  if (!d || !s) {
    show_debug_message("surface_copy: no surface " + string(d ? src : dest));
    return;
  }
  // Clip the source rectangle to both surfaces.
  int sx = static_cast<int>(xs), sy = static_cast<int>(ys);
  int dx = static_cast<int>(x), dy = static_cast<int>(y);
  int w = static_cast<int>(ws), h = static_cast<int>(hs);
  // Cutting one side moves the other by the same amount, so the remaining pixels land where they
  // would have without the cut. With xs = -5, ws = 20 and x = 10, sx becomes 0, dx 15 and w 15.
  if (sx < 0) w += sx, dx -= sx, sx = 0;
  if (sy < 0) h += sy, dy -= sy, sy = 0;
  if (dx < 0) w += dx, sx -= dx, dx = 0;
  if (dy < 0) h += dy, sy -= dy, dy = 0;
  // Trims the far edges: 50 px from sx = 40 of a 64 px wide source leaves w = 24, if the
  // destination has room.
  w = std::min({w, s->width - sx, d->width - dx});
  h = std::min({h, s->height - sy, d->height - dy});
  if (w <= 0 || h <= 0) return;
  // Earlier draws to either texture must land before the copy, so that it reads a finished source
  // and is not overdrawn by older work.
  gfx::flush();
  gfx::cover_before_read(s->texture);
  gfx::overlay_before(s->texture);
  gfx::overlay_before(d->texture);
  const gfx::TextureEntry* st = gfx::texture_at(s->texture);
  const gfx::TextureEntry* dt = gfx::texture_at(d->texture);
  m().backend->copy_texture(st->handle, sx, sy, w, h, dt->handle, dx, dy);
}

void surface_copy(double dest, double x, double y, double src) {
  surface_copy_part(dest, x, y, src, 0, 0, surface_get_width(src), surface_get_height(src));
}

bool surface_save(double surface, const std::string& filename) {
  const gfx::SurfaceEntry* s = gfx::surface_at(surface);
  if (!s) {
    show_debug_message("surface_save: no surface " + string(surface));
    return false;
  }
  const auto target = files::write_path(filename, "surface_save");
  if (!target) return false;
  if (!m().backend->has_pixels()) {
    show_debug_message("surface_save: this run draws no pixels");
    return false;
  }
  const auto px = gfx::read_target(s->texture, 0, 0, s->width, s->height);
  return gfx::save_png(target->string(), s->width, s->height, px.data());
}

AssetIndex sprite_create_from_surface(double surface, double x, double y, double width,
                                      double height, bool removeback, bool smooth, double xorig,
                                      double yorig) {
  const gfx::SurfaceEntry* s = gfx::surface_at(surface);
  if (!s) {
    show_debug_message("sprite_create_from_surface: no surface " + string(surface));
    return -1;
  }
  const int sx = static_cast<int>(x), sy = static_cast<int>(y);
  // The size is trimmed at the right and bottom, but a negative start is refused, not clipped. On
  // a 64 px wide surface, x = 48 with width 32 gives w = 16, while x = 64 gives w = 0 and fails.
  const int w = std::min(static_cast<int>(width), s->width - sx);
  const int h = std::min(static_cast<int>(height), s->height - sy);
  if (sx < 0 || sy < 0 || w < 1 || h < 1) {
    show_debug_message("sprite_create_from_surface: the rectangle lies outside the surface");
    return -1;
  }
  gfx::Module& mod = m();
  TextureId tex;
  if (mod.backend->has_pixels()) {
    auto px = gfx::read_target(s->texture, sx, sy, w, h);
    if (removeback) {
      // The bottom-left pixel's colour becomes transparent.
      const std::uint8_t* key = &px[static_cast<std::size_t>(h - 1) * w * 4];
      // The match is exact on the three colour bytes and ignores alpha. A matching pixel keeps its
      // colour and loses only its alpha.
      const std::uint8_t k[3] = {key[0], key[1], key[2]};
      for (std::size_t i = 0; i < px.size(); i += 4)
        if (px[i] == k[0] && px[i + 1] == k[1] && px[i + 2] == k[2]) px[i + 3] = 0;
    }
    tex = gfx::texture_add(w, h, px.data(), false);
  } else {
    tex = gfx::texture_add(w, h, nullptr, false);
  }
  if (tex < 0) return -1;
  SpriteInfo info;
  info.name = "__surface_sprite_" + std::to_string(assets().count(AssetKind::Sprite));
  info.width = w;
  info.height = h;
  info.xorigin = xorig;
  info.yorigin = yorig;
  info.bbox_right = w - 1;
  info.bbox_bottom = h - 1;
  const std::string name = info.name;
  const AssetIndex index = assets().add_sprite(std::move(info), assets().count(AssetKind::Sprite));
  // This name must equal the registered one. sprite_frame_texture compares the two, and on a
  // mismatch it would release this texture and build frames from a file or placeholder.
  mod.sprite_frames[index] = {name, {tex}};
  mod.runtime_sprites.push_back(index);
  (void)smooth;  // sampling is engine state (texture_set_interpolation), not the sprite's
  return index;
}

void sprite_delete(double sprite) {
  gfx::Module& mod = m();
  const int index = index_of(sprite);
  auto it = std::find(mod.runtime_sprites.begin(), mod.runtime_sprites.end(), index);
  if (it == mod.runtime_sprites.end()) {
    show_debug_message("sprite_delete: sprite " + string(sprite) + " was not made at run time");
    return;
  }
  mod.runtime_sprites.erase(it);
  // The textures are released while the map entry still lists them, since erasing it drops the
  // ids.
  for (TextureId t : mod.sprite_frames[index].textures) gfx::texture_release(t);
  mod.sprite_frames.erase(index);
  assets().add_sprite(SpriteInfo{}, index);  // an entry without a name is no sprite
}

// ---- drawing surfaces (the same placements as sprites, with the origin at the top left) ----

void draw_surface(double surface, double x, double y) {
  // The forms without an alpha argument read draw_get_alpha() at the call; the _ext forms pass on
  // the alpha they are given. A missing surface draws nothing and gives no message.
  draw_surface_ext(surface, x, y, 1, 1, 0, c_white, draw_get_alpha());
}

void draw_surface_ext(double surface, double x, double y, double xscale, double yscale, double rot,
                      double colour, double alpha) {
  const gfx::SurfaceEntry* s = gfx::surface_at(surface);
  if (!s) return;
  gfx::draw_image_ext({s->texture, s->width, s->height, 0, 0}, x, y, xscale, yscale, rot, colour,
                      alpha);
}

void draw_surface_stretched(double surface, double x, double y, double width, double height) {
  draw_surface_stretched_ext(surface, x, y, width, height, c_white, draw_get_alpha());
}

void draw_surface_stretched_ext(double surface, double x, double y, double width, double height,
                                double colour, double alpha) {
  const gfx::SurfaceEntry* s = gfx::surface_at(surface);
  if (!s) return;
  gfx::draw_image_stretched({s->texture, s->width, s->height, 0, 0}, x, y, width, height, colour,
                            alpha);
}

void draw_surface_part(double surface, double left, double top, double width, double height,
                       double x, double y) {
  draw_surface_part_ext(surface, left, top, width, height, x, y, 1, 1, c_white, draw_get_alpha());
}

void draw_surface_part_ext(double surface, double left, double top, double width, double height,
                           double x, double y, double xscale, double yscale, double colour,
                           double alpha) {
  // A part is a general draw with no rotation and the same colour at all four corners.
  draw_surface_general(surface, left, top, width, height, x, y, xscale, yscale, 0, colour, colour,
                       colour, colour, alpha);
}

void draw_surface_tiled(double surface, double x, double y) {
  draw_surface_tiled_ext(surface, x, y, 1, 1, c_white, draw_get_alpha());
}

void draw_surface_tiled_ext(double surface, double x, double y, double xscale, double yscale,
                            double colour, double alpha) {
  const gfx::SurfaceEntry* s = gfx::surface_at(surface);
  if (!s) return;
  gfx::draw_image_tiled({s->texture, s->width, s->height, 0, 0}, x, y, xscale, yscale, colour,
                        alpha);
}

void draw_surface_general(double surface, double left, double top, double width, double height,
                          double x, double y, double xscale, double yscale, double rot, double c1,
                          double c2, double c3, double c4, double alpha) {
  const gfx::SurfaceEntry* s = gfx::surface_at(surface);
  if (!s) return;
  gfx::draw_image_general({s->texture, s->width, s->height, 0, 0}, left, top, width, height, x, y,
                          xscale, yscale, rot, {c1, c2, c3, c4}, alpha);
}

namespace gfx_test {

void lose_surfaces() {
  gfx::lose_all_surfaces();
}
void fail_next_surface_creates(int count, int after) {
  // Both counters are replaced, not added to. The value of after counts the creations let through
  // first and has no effect when count is 0.
  m().fail_surface_creates = std::max(count, 0);
  m().pass_surface_creates = std::max(after, 0);
}

}  // namespace gfx_test

}  // namespace eng
