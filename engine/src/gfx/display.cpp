// Starting the drawing module on a backend, the display, window and GUI sizes, the window's events
// and presentation, screenshots and the draw log.
#include "engine/display.h"

#include <algorithm>
#include <cmath>

#include "engine/debug.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "engine/surfaces.h"
#include "files/paths.h"
#include "gfx/gfx_module.h"
#include "gfx/kept_drawing.h"
#include "platform/platform.h"

namespace eng {

namespace gfx {

namespace {
// Never destroyed: the headless context lives as long as the process, because unloading Mesa's
// driver at exit leaves its allocations unaccounted for, and the OS frees everything anyway.
Module& module_storage() {
  static Module* mod = new Module;
  return *mod;
}
}  // namespace

// g_started is set before the reset, because reset_module reaches the module through m().
Module& start_module() {
  Module& mod = module_storage();
  g_started = &mod;
  reset_module(make_null_backend(nullptr), BackendKind::Null);
  return mod;
}

// Rebuilds everything tied to a backend, in dependency order: empty tables, the white texture and
// default programs, the screen texture, the application surface, the base target that points at
// it, then the shaders and frame hooks. The display settings, window, headless context, logging
// and caching flags are left as they are.
void reset_module(std::unique_ptr<Backend> backend, BackendKind kind) {
  Module& mod = m();
  mod.kept = nullptr;
  // Only a backend with pixels is wrapped. On the null backend mod.kept stays nullptr, which is
  // why its users test it first.
  if (backend && backend->has_pixels()) backend = make_kept_backend(std::move(backend), mod.kept);
  mod.backend = std::move(backend);
  mod.kind = kind;
  mod.state = DrawState{};
  mod.state.world = identity();
  mod.textures.assign(1, TextureEntry{});
  mod.private_textures.clear();
  mod.clear_texel = -1;
  mod.presented = {};
  // Replacing the token drops the module's hold on the old one, so a weak_ptr to it expires once
  // nobody else shares it.
  mod.life = std::make_shared<const int>(0);
  mod.surfaces.clear();
  mod.unlisted_surfaces.clear();
  mod.target_stack.clear();
  mod.sprite_frames.clear();
  mod.sprite_frames_checked.clear();
  mod.background_textures.clear();
  mod.atlas_pages.clear();
  mod.runtime_sprites.clear();
  mod.shaders.clear();
  mod.uniform_handles.clear();
  mod.formats.clear();
  mod.format_open = false;
  mod.vertex_buffers.clear();
  mod.byte_buffers.clear();
  mod.batch.clear();
  mod.prim_open = false;
  mod.prim_vertices.clear();
  mod.fail_surface_creates = 0;
  mod.pass_surface_creates = 0;
  // Emptied in place, since a logging null backend was given this vector's address.
  mod.log.clear();
  mod.frame_finished = false;
  mod.frame_pixels = true;
  mod.self_copy = -1;

  static const std::uint8_t kWhite[4] = {255, 255, 255, 255};
  mod.white = texture_add(1, 1, kWhite, false);
  mod.default_built = 0;
  // The braces leave the other variants at zero. present_lays_overlay reads a zero in slot 1 or 2
  // as no overlay program, so they are compiled only where there are pixels.
  mod.default_program = {compile_default_program()};
  if (mod.backend->has_pixels())
    for (int v = 1; v < kOverlayVariants; ++v) mod.default_program[v] = compile_default_program(v);
  mod.overlay = {};
  mod.overlay_in_present = false;
  mod.presented = {};
  int sw, sh;
  // Reads the window if there is one and the DisplayState otherwise, so gfx_start settles both
  // before it calls reset_module.
  screen_size(sw, sh);
  mod.screen = texture_add(sw, sh, nullptr, true);
  // Until a room says otherwise the world is drawn at the screen's size.
  size_application_surface(room_width > 0 ? static_cast<int>(room_width) : sw,
                           room_height > 0 ? static_cast<int>(room_height) : sh);
  const SurfaceEntry& a = mod.surfaces[application_surface];
  mod.base = {a.texture,
              application_surface,
              ortho_view(0, 0, a.width, a.height, 0),
              ortho_projection(a.width, a.height),
              {0, 0, a.width, a.height}};
  load_shaders();
  install_frame_hooks();
}

// Goes through module_storage() rather than m(), so releasing does not depend on a started module.
void release_module() {
  Module& mod = module_storage();
  mod.batch.clear();
  mod.private_textures.clear();
  mod.clear_texel = -1;
  mod.presented = {};
  mod.life.reset();
  // Cleared before the backend it was obtained with is destroyed, so that it cannot dangle.
  mod.kept = nullptr;
  // The backend's objects go while their context is current. A headless context stays for the
  // next start on it (tests start and stop often, and making one costs the most) and for good.
  mod.backend.reset();
  mod.window.reset();
}

}  // namespace gfx

using gfx::m;

// Can be called again while running: the previous backend and window are released first. On
// failure it returns false but leaves a working null backend, so later drawing calls still have a
// module to act on, and gfx_start_error gives the reason.
bool gfx_start(BackendKind kind, const GfxOptions& options) {
  gfx::Module& mod = gfx::module_storage();
  gfx::g_started = &mod;
  gfx::release_module();
  mod.display = gfx::DisplayState{};
  mod.display.display_w = std::max(options.display_width, 1);
  mod.display.display_h = std::max(options.display_height, 1);
  mod.display.window_w = mod.display.display_w;
  mod.display.window_h = mod.display.display_h;
  mod.display.caption = options.caption;
  mod.display.keep_windowed = options.keep_windowed;
  // Must be settled before the backend is made, as the null backend receives the log's address or
  // nullptr according to it.
  mod.logging = options.draw_log && kind == BackendKind::Null;
  mod.start_error.clear();

  std::string error;
  std::unique_ptr<gfx::Backend> backend;
  switch (kind) {
    case BackendKind::Null:
      backend = gfx::make_null_backend(mod.logging ? &mod.log : nullptr);
      break;
    case BackendKind::HeadlessGl:
      // The context survives release_module, so a later headless start only has to make it current
      // again.
      if (mod.context) {
        mod.context->make_current();
      } else {
        mod.context = gfx::open_headless_context(error);
      }
      if (mod.context) backend = gfx::make_gl_backend(error);
      break;
    case BackendKind::Window:
      // A window opens at a comfortable size; the game's settings then size it.
      mod.display.window_w = 1280;
      mod.display.window_h = 720;
      mod.window = gfx::open_window(mod.display.window_w, mod.display.window_h, false,
                                    mod.display.caption, error);
      if (mod.window) {
        // The display size reported by the window replaces the one from the options.
        mod.window->display_size(mod.display.display_w, mod.display.display_h);
        backend = gfx::make_gl_backend(error);
      }
      break;
  }
  if (!backend) {
    mod.start_error = error.empty() ? "the drawing backend could not start" : error;
    // Dropped before the reset so that screen_size falls back to the DisplayState. After a failed
    // window start that is 1280 x 720, set above.
    mod.window.reset();
    gfx::reset_module(gfx::make_null_backend(nullptr), BackendKind::Null);
    return false;
  }
  gfx::reset_module(std::move(backend), kind);
  return true;
}

const std::string& gfx_start_error() {
  return m().start_error;
}

void gfx_stop() {
  gfx::release_module();
  // Cleared after the release. The draw hooks go too, since they were installed for the module
  // that has just stopped; the next reset_module installs them again.
  gfx::g_started = nullptr;  // the next use starts the null backend afresh
  set_draw_hooks({});
}

BackendKind gfx_backend() {
  return m().kind;
}

namespace {

// The screen as the last finished frame left it; nullptr, saying why, when there is none.
const gfx::TextureEntry* finished_screen(std::string& why) {
  const gfx::Module& mod = m();
  if (!mod.backend || !mod.backend->has_pixels()) {
    why = "this run draws no pixels (start it with --screenshot)";
    return nullptr;
  }
  const gfx::TextureEntry* s = gfx::texture_at(mod.screen);
  // end_frame copies frame_pixels into frame_finished, so a frame that ended with pixels switched
  // off counts as no frame here.
  if (!s || !mod.frame_finished) {
    why = "no frame was drawn in the last step (a room change skips the drawing of its step)";
    return nullptr;
  }
  return s;
}

}  // namespace

bool save_screenshot(const std::string& path, std::string& why) {
  const gfx::TextureEntry* s = finished_screen(why);
  if (!s) return false;
  const int w = s->width, h = s->height;
  auto px = gfx::read_target(m().screen, 0, 0, w, h);
  // Every fourth byte from index 3 is alpha. It is forced to opaque so that alpha left by blending
  // does not show in the PNG; screen_pixels returns it as read.
  for (std::size_t i = 3; i < px.size(); i += 4) px[i] = 255;
  return gfx::save_png(path, w, h, px.data(), why);
}

namespace gfx_test {
std::vector<unsigned char> screen_pixels(int& width, int& height) {
  std::string why;
  const gfx::TextureEntry* s = finished_screen(why);
  width = s ? s->width : 0;
  height = s ? s->height : 0;
  if (!s) return {};
  const auto px = gfx::read_target(m().screen, 0, 0, width, height);
  return {px.begin(), px.end()};
}
}  // namespace gfx_test

// Gives 0 when there is no finished screen, which a caller cannot tell from a black pixel.
double screen_getpixel_ext(double x, double y) {
  std::string why;
  const gfx::TextureEntry* s = finished_screen(why);
  return s ? gfx::read_target_pixel(m().screen, s->width, s->height, x, y) : 0;
}

bool save_screenshot(const std::string& path) {
  std::string why;
  if (save_screenshot(path, why)) return true;
  show_debug_message("screenshot: " + why);
  return false;
}

void gfx_set_frame_pixels(bool on) {
  gfx::flush();
  m().frame_pixels = on;
}

void gfx_set_frame_caching(bool on) {
  gfx::flush();
  // Drawing held back by the cache is settled before the flag goes off. Turning caching on needs
  // no such step.
  if (!on && m().kept) gfx::kept_settle(*m().kept);
  m().caching = on;
}

void gfx_keep_begin() {
  gfx::flush();
  if (m().caching && m().kept) gfx::kept_begin(*m().kept);
}

void gfx_keep_end() {
  gfx::flush();
  // Unlike gfx_keep_begin this does not ask for caching, so a span begun with caching on is still
  // closed if it was switched off in between.
  if (m().kept) gfx::kept_end(*m().kept);
}

// Returns 0 for no name: caching off, no kept drawing, or no such surface or texture. The flush
// comes before the lookup so that batched draws into the surface are counted.
std::uint64_t gfx_surface_content(double surface) {
  gfx::Module& mod = m();
  if (!mod.caching || !mod.kept || !surface_exists(surface)) return 0;
  gfx::flush();
  const gfx::TextureEntry* t = gfx::texture_at(surface_get_texture(surface));
  return t ? gfx::kept_content(*mod.kept, t->handle) : 0;
}

// The rectangle is stored in the current target's frame, not in the DrawState, so it belongs to
// that target alone. Fractions are cut off, and the flush keeps earlier draws out of the new
// rectangle.
void gfx_set_scissor(double x, double y, double width, double height) {
  gfx::flush();
  gfx::TargetFrame& target = gfx::current_target_frame();
  target.scissored = true;
  target.scissor = {static_cast<int>(x), static_cast<int>(y), static_cast<int>(width),
                    static_cast<int>(height)};
}

void gfx_reset_scissor() {
  gfx::flush();
  gfx::current_target_frame().scissored = false;
}

bool gfx_frame_caching() {
  return m().caching;
}

bool screen_save(const std::string& filename) {
  const auto target = files::write_path(filename, "screen_save");
  return target && save_screenshot(target->string());
}

bool window_pump_events() {
  gfx::Module& mod = m();
  // With no window there is nothing to pump and the answer is true.
  return mod.window ? mod.window->pump_events() : true;
}

void window_present() {
  gfx::Module& mod = m();
  if (!mod.window) return;
  // Draws still in the batch must reach the screen texture before it is copied to the window. The
  // swap happens even if there is no such texture.
  gfx::flush();
  const gfx::TextureEntry* s = gfx::texture_at(mod.screen);
  int w, h;
  mod.window->drawable_size(w, h);
  if (s) mod.backend->present(s->handle, s->width, s->height, w, h);
  mod.window->swap();
}

double display_get_width() {
  return m().display.display_w;
}
double display_get_height() {
  return m().display.display_h;
}

// Ignored when a real window exists. The window size follows the display size until
// window_set_size is used: after window_set_size(800, 600), a virtual size of 1920 x 1080 leaves
// the window at 800 x 600.
void display_set_virtual_size(int width, int height) {
  gfx::DisplayState& d = m().display;
  if (m().window || width < 1 || height < 1) return;
  d.display_w = width;
  d.display_h = height;
  if (!d.window_size_set) {
    d.window_w = width;
    d.window_h = height;
  }
}

double display_get_gui_width() {
  const gfx::DisplayState& d = m().display;
  return d.gui_w > 0 ? d.gui_w : surface_get_width(application_surface);
}

double display_get_gui_height() {
  const gfx::DisplayState& d = m().display;
  return d.gui_h > 0 ? d.gui_h : surface_get_height(application_surface);
}

void display_set_gui_size(double width, double height) {
  gfx::DisplayState& d = m().display;
  // Only the pair -1, -1 returns the GUI to the application surface's size; -1 with any other
  // height is refused and the old size stays.
  if (width == -1 && height == -1) {
    d.gui_w = d.gui_h = -1;
  } else if (std::isfinite(width) && std::isfinite(height) && width > 0 && height > 0) {
    d.gui_w = width;
    d.gui_h = height;
  } else {
    show_debug_message("display_set_gui_size: not a size: " + string(width) + " x " +
                       string(height));
    return;
  }
  gfx::update_pointer_transform();
}

// Reports the drawable size in a window, the display size in headless fullscreen, and the set size
// otherwise, so it can differ from what window_set_size was given.
double window_get_width() {
  int w, h;
  gfx::screen_size(w, h);
  return w;
}

double window_get_height() {
  int w, h;
  gfx::screen_size(w, h);
  return h;
}

void window_set_size(double width, double height) {
  if (!std::isfinite(width) || !std::isfinite(height) || width < 1 || height < 1) {
    show_debug_message("window_set_size: not a size: " + string(width) + " x " + string(height));
    return;
  }
  gfx::DisplayState& d = m().display;
  d.window_w = static_cast<int>(width);
  d.window_h = static_cast<int>(height);
  // From here on display_set_virtual_size leaves the window size alone.
  d.window_size_set = true;
  if (m().window) m().window->set_size(d.window_w, d.window_h);
  gfx::update_pointer_transform();
}

void window_set_fullscreen(bool full) {
  // Blocks entering fullscreen but not leaving it. The flag stays unchanged, so
  // window_get_fullscreen does not report a switch that was refused.
  if (full && m().display.keep_windowed) return;
  m().display.fullscreen = full;
  if (m().window) m().window->set_fullscreen(full);
  gfx::update_pointer_transform();
}

bool window_get_fullscreen() {
  return m().display.fullscreen;
}

void window_set_caption(const std::string& caption) {
  m().display.caption = caption;
  if (m().window) m().window->set_caption(caption);
}

std::string window_get_caption() {
  return m().display.caption;
}

void window_center() {
  if (m().window) m().window->center();
}

PictureRect display_picture_rect() {
  return gfx::picture_rect();
}

// Undoes the letterbox. A 640 x 480 surface in a 1280 x 720 window is scaled by 1.5 to 960 x 720
// with left at 160, so wx 640 gives (640 - 160) * 640 / 960 = 320. Points on the bars are not
// clamped: wx 0 gives about -106.7.
void window_to_port(double wx, double wy, double& px, double& py) {
  const PictureRect r = gfx::picture_rect();
  px = (wx - r.left) * surface_get_width(application_surface) / r.width;
  py = (wy - r.top) * surface_get_height(application_surface) / r.height;
}

// The same mapping onto the GUI size: with that picture and a GUI 320 wide, wx 640 gives 160.
void window_to_gui(double wx, double wy, double& gx, double& gy) {
  const PictureRect r = gfx::picture_rect();
  gx = (wx - r.left) * display_get_gui_width() / r.width;
  gy = (wy - r.top) * display_get_gui_height() / r.height;
}

std::vector<LoggedDrawCall> gfx_draw_log() {
  gfx::flush();
  return m().log;
}

void gfx_clear_draw_log() {
  // Flushed first, or draws made before the clear would turn up in the emptied log.
  gfx::flush();
  m().log.clear();
}

}  // namespace eng
