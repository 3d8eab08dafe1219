// The drawing side of the frame: the application surface cleared to the room's colour, each visible
// view drawn through its port, the application surface presented on the screen (letterboxed,
// through the shader in force when Post Draw ends), then the GUI layer at the GUI size.
#include <algorithm>
#include <cmath>

#include "engine/colour.h"
#include "engine/debug.h"
#include "engine/input.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "engine/shaders.h"
#include "engine/surfaces.h"
#include "gfx/cover.h"
#include "gfx/gfx_module.h"
#include "gfx/kept_drawing.h"
#include "platform/platform.h"

namespace eng::gfx {

namespace {

// The application surface follows the room (or its views' ports) until the game sizes it itself.
bool g_app_surface_pinned = false;

void port_bounds(int& w, int& h) {
  w = h = 0;
  if (view_enabled) {
    for (int v = 0; v < kViewCount; ++v) {
      if (!view_visible[v]) continue;
      w = std::max(w, static_cast<int>(view_xport[v] + view_wport[v]));
      h = std::max(h, static_cast<int>(view_yport[v] + view_hport[v]));
    }
  }
  if (w <= 0 || h <= 0) {
    w = static_cast<int>(room_width);
    h = static_cast<int>(room_height);
  }
}

const SurfaceEntry& app() {
  return m().surfaces[application_surface];
}

void begin_frame() {
  if (!g_app_surface_pinned) {
    int w, h;
    port_bounds(w, h);
    if (w > 0 && h > 0) size_application_surface(w, h);
  }
  const SurfaceEntry& a = app();
  set_base_target(a.texture, application_surface, ortho_view(0, 0, a.width, a.height, 0),
                  ortho_projection(a.width, a.height), {0, 0, a.width, a.height});
  cover_end();
  // The world is named by what it draws only while the present lays an overlay that stays over
  // it: only then can a kept picture of the present stand for a world drawn as the last one was.
  Module& mod = m();
  if (mod.kept) {
    const TextureEntry* t = texture_at(a.texture);
    kept_name_draws_into(*mod.kept, mod.caching && mod.presented.overlaid &&
                                            mod.presented.steady && t
                                        ? t->handle
                                        : 0);
  }
  if (background_showcolour) draw_clear(background_colour);
}

// Also safe to call again between the events of one view: it only puts the view's matrices back.
void begin_view(int v) {
  const SurfaceEntry& a = app();
  if (v >= 0) {
    set_base_target(
        a.texture, application_surface,
        ortho_view(view_xview[v], view_yview[v], view_wview[v], view_hview[v], view_angle[v]),
        ortho_projection(view_wview[v], view_hview[v]),
        {static_cast<int>(view_xport[v]), static_cast<int>(view_yport[v]),
         static_cast<int>(view_wport[v]), static_cast<int>(view_hport[v])});
  } else {
    set_base_target(a.texture, application_surface, ortho_view(0, 0, room_width, room_height, 0),
                    ortho_projection(room_width, room_height), {0, 0, a.width, a.height});
  }
}

void end_view(int) {
  flush();
  cover_end();
}

void gui_size(double& w, double& h) {
  const DisplayState& d = m().display;
  w = d.gui_w > 0 ? d.gui_w : app().width;
  h = d.gui_h > 0 ? d.gui_h : app().height;
}

// Keeps the screen texture at the window's size.
void size_screen() {
  Module& mod = m();
  int w, h;
  screen_size(w, h);
  const TextureEntry* s = texture_at(mod.screen);
  if (s && s->width == w && s->height == h) return;
  texture_release(mod.screen);
  mod.screen = texture_add(w, h, nullptr, true);
}

// The world overlay as two passes over the application surface, in the state it was asked in.
void lay_overlay() {
  Module& mod = m();
  const Module::WorldOverlay o = mod.overlay;
  mod.overlay.pending = false;
  const SurfaceEntry& a = app();
  const double w = a.width, h = a.height;
  TargetFrame frame;
  frame.texture = a.texture;
  frame.surface = application_surface;
  frame.view = ortho_view(0, 0, w, h, 0);
  frame.projection = ortho_projection(w, h);
  frame.viewport = {0, 0, a.width, a.height};
  const DrawState saved = mod.state;
  mod.target_stack.push_back(frame);
  mod.state.world = identity();
  mod.state.shader = -1;
  mod.state.blend = true;
  mod.state.alpha_test = o.alpha_test;
  mod.state.alpha_ref = o.alpha_ref;
  mod.state.colour_mask = o.colour_mask;
  mod.state.cull = false;
  mod.state.linear[0] = false;
  const std::array<double, 8> all{0, 0, w, 0, w, h, 0, h};
  const std::array<double, 4> white{c_white, c_white, c_white, c_white};
  if (texture_at(o.multiply)) {
    mod.state.blend_src = bm_zero;
    mod.state.blend_dst = bm_src_colour;
    quad(o.multiply, all, 0, 0, 1, 1, white, 1);
    flush();
  }
  if (texture_at(o.over)) {
    mod.state.blend_src = bm_src_alpha;
    mod.state.blend_dst = bm_inv_src_alpha;
    quad(o.over, all, 0, 0, 1, 1, white, 1);
    flush();
  }
  mod.target_stack.pop_back();
  mod.state = saved;
}

// Whether the present can lay the waiting overlay itself: it reads the application surface texel
// for texel (nearest), nothing in the overlay's state would drop or mask a pixel, and the shader
// in force takes the overlay (the engine's own does) with its stages free.
bool present_lays_overlay() {
  const Module& mod = m();
  const Module::WorldOverlay& o = mod.overlay;
  if (!o.pending || mod.state.linear[0] || o.alpha_test ||
      o.colour_mask != std::array<bool, 4>{true, true, true, true})
    return false;
  const ShaderEntry* sh = current_shader();
  const std::array<int, kProgramVariants>& programs = sh ? sh->program : mod.default_program;
  if (!programs[1] || !programs[2]) return false;
  return !sh ||
         (sh->takes_overlay && sh->samplers.size() < static_cast<std::size_t>(kOverlayMultiplyStage));
}

// Whether the world about to be presented and the overlay to lay over it are, by their names,
// those of the last present that laid one.
bool as_last_presented() {
  Module& mod = m();
  std::array<std::uint64_t, 3> names{};
  if (mod.kept && mod.caching) {
    const TextureId pictures[3] = {app().texture, mod.overlay.multiply, mod.overlay.over};
    for (int i = 0; i < 3; ++i)
      if (const TextureEntry* t = texture_at(pictures[i]))
        names[i] = kept_content(*mod.kept, t->handle);
  }
  mod.presented.steady = names[1] == mod.presented.names[1] && names[2] == mod.presented.names[2];
  const bool same = mod.presented.steady && names[0] != 0 && names[0] == mod.presented.names[0];
  mod.presented.names = names;
  return same;
}

// The kept picture of the present, at the screen's size.
TextureId presented_picture(int w, int h) {
  Module& mod = m();
  const TextureEntry* t = texture_at(mod.presented.picture);
  if (t && t->width == w && t->height == h) return mod.presented.picture;
  texture_release(mod.presented.picture);
  mod.presented.picture = texture_add_private(w, h);
  return mod.presented.picture;
}

// The application surface onto the screen: blending, the alpha test and culling off, white at
// alpha 1, through the shader in force. A present that lays the overlay over a world drawn as the
// last one was is drawn into a kept picture, which kept drawing leaves as it is while it would
// come out the same, and the screen is copied from that: the overlay is laid again only when the
// world, the overlay or the present's state changed.
void present_world() {
  Module& mod = m();
  size_screen();
  const TextureEntry* s = texture_at(mod.screen);
  if (!s) return;
  const int sw = s->width, sh = s->height;
  mod.overlay_in_present = present_lays_overlay();
  mod.presented.overlaid = mod.overlay_in_present;
  const TextureId kept =
      mod.overlay_in_present && as_last_presented() ? presented_picture(sw, sh) : -1;
  const auto target = [&](TextureId texture) {
    set_base_target(texture, -1, ortho_view(0, 0, sw, sh, 0), ortho_projection(sw, sh),
                    {0, 0, sw, sh});
  };
  target(kept != -1 ? kept : mod.screen);
  if (kept != -1) kept_begin(*mod.kept);
  draw_clear(c_black);  // the letterbox bars
  DrawState saved = mod.state;
  mod.state.world = identity();
  mod.state.blend = false;
  mod.state.alpha_test = false;
  mod.state.cull = false;
  mod.state.colour_mask = {true, true, true, true};
  const PictureRect r = picture_rect();
  quad(app().texture,
       {r.left, r.top, r.left + r.width, r.top, r.left + r.width, r.top + r.height, r.left,
        r.top + r.height},
       0, 0, 1, 1, {c_white, c_white, c_white, c_white}, 1);
  flush();
  if (mod.overlay_in_present) mod.overlay.pending = false;
  mod.overlay_in_present = false;
  saved.shader = mod.state.shader;
  if (kept != -1) {
    kept_end(*mod.kept);
    // Texel for texel, through the engine's own program.
    target(mod.screen);
    mod.state.shader = -1;
    mod.state.linear[0] = false;
    const double w = sw, h = sh;
    quad(kept, {0, 0, w, 0, w, h, 0, h}, 0, 0, 1, 1, {c_white, c_white, c_white, c_white}, 1);
    flush();
  }
  mod.state = std::move(saved);
}

void begin_gui() {
  present_world();
  shader_reset();  // the GUI layer is never graded or lit
  double gw, gh;
  gui_size(gw, gh);
  const PictureRect r = picture_rect();
  set_base_target(
      m().screen, -1, ortho_view(0, 0, gw, gh, 0), ortho_projection(gw, gh),
      {static_cast<int>(std::lround(r.left)), static_cast<int>(std::lround(r.top)),
       static_cast<int>(std::lround(r.width)), static_cast<int>(std::lround(r.height))});
  update_pointer_transform();
}

void end_frame() {
  flush();
  // What the frame held back is drawn before the next begins (the screen needs nothing of it).
  if (m().kept) kept_settle(*m().kept);
  m().frame_finished = m().frame_pixels;
}

}  // namespace

void overlay_before(TextureId texture) {
  const Module& mod = m();
  if (!mod.overlay.pending || mod.overlay_in_present || texture == -1) return;
  if (texture == app().texture || texture == mod.overlay.multiply || texture == mod.overlay.over)
    lay_overlay();
}

void screen_size(int& w, int& h) {
  const Module& mod = m();
  const DisplayState& d = mod.display;
  if (mod.window) {
    mod.window->drawable_size(w, h);
  } else if (d.fullscreen) {
    w = d.display_w, h = d.display_h;
  } else {
    w = d.window_w, h = d.window_h;
  }
  w = std::max(w, 1);
  h = std::max(h, 1);
}

PictureRect picture_rect() {
  int sw, sh;
  screen_size(sw, sh);
  const double aw = app().width, ah = app().height;
  const double scale = std::min(sw / aw, sh / ah);
  const double w = aw * scale, h = ah * scale;
  return {(sw - w) / 2, (sh - h) / 2, w, h};
}

void update_pointer_transform() {
  // Headless runs keep the input module's own mapping (window, port and GUI pixels coincide).
  if (!m().window) return;
  const PictureRect r = picture_rect();
  double gw, gh;
  gui_size(gw, gh);
  PointerTransform t;
  t.left = r.left;
  t.top = r.top;
  t.port_per_pixel_x = app().width / r.width;
  t.port_per_pixel_y = app().height / r.height;
  t.gui_per_pixel_x = gw / r.width;
  t.gui_per_pixel_y = gh / r.height;
  set_pointer_transform(t);
}

void pin_application_surface(bool pinned) {
  g_app_surface_pinned = pinned;
}

void install_frame_hooks() {
  DrawHooks hooks;
  hooks.begin_frame = begin_frame;
  hooks.begin_view = begin_view;
  hooks.begin_draw = [](int) { cover_begin_draw(); };
  hooks.end_view = end_view;
  hooks.begin_gui = begin_gui;
  hooks.end_frame = end_frame;
  set_draw_hooks(std::move(hooks));
  static bool room_hook = false;
  if (!room_hook) {
    room_hook = true;
    on_room_enter([](const RoomData&) { g_app_surface_pinned = false; });
  }
}

}  // namespace eng::gfx

namespace eng {

void gfx_overlay_world(double multiply, double over) {
  gfx::Module& mod = gfx::m();
  gfx::flush();
  if (mod.overlay.pending) gfx::lay_overlay();
  if (!mod.backend || !mod.backend->has_pixels() || !mod.frame_pixels) return;
  const double w = surface_get_width(application_surface);
  const double h = surface_get_height(application_surface);
  const auto picture = [&](double surface) -> TextureId {
    if (!surface_exists(surface)) return -1;
    if (surface_get_width(surface) == w && surface_get_height(surface) == h)
      return surface_get_texture(surface);
    show_debug_message("gfx_overlay_world: surface " + string(surface) +
                       " is not the size of the application surface");
    return -1;
  };
  const TextureId m = picture(multiply), o = picture(over);
  if (m == -1 && o == -1) return;
  mod.overlay = {true, m, o, mod.state.alpha_test, mod.state.alpha_ref, mod.state.colour_mask};
}

}  // namespace eng
