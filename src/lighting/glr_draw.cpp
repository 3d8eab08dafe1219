// The light-map compositor: the light map built step by step, then laid over the view.
#include "lighting/glr_draw.h"

#include <cmath>

#include "engine/assets.h"
#include "engine/colour.h"
#include "engine/ds.h"
#include "engine/display.h"
#include "engine/gfx.h"
#include "engine/math.h"
#include "engine/rooms.h"
#include "engine/shaders.h"
#include "engine/surfaces.h"
#include "lighting/glr.h"
#include "lighting/glr_light_map.h"
#include "lighting/glr_passes.h"
#include "lighting/glr_records.h"
#include "lighting/glr_state.h"

namespace game {

namespace {

/// The compositor draws with normal blending, no shader and the identity world unless a step sets
/// its own, whatever the instances before it left (the colour grading's shader is current in the
/// Draw event). However it ends, the frame's own target and that state come back: after a stop
/// half-way the rest of the frame must not be drawn into the light map.
class FrameKeeper {
 public:
  FrameKeeper() { plain_state(); }
  FrameKeeper(const FrameKeeper&) = delete;
  FrameKeeper& operator=(const FrameKeeper&) = delete;
  ~FrameKeeper() {
    while (m_targets > 0) reset_target();
    plain_state();
  }
  void set_target(double surface) {
    if (eng::surface_set_target(surface)) ++m_targets;
  }
  void reset_target() {
    if (m_targets == 0) return;
    eng::surface_reset_target();
    --m_targets;
  }

 private:
  static void plain_state() {
    eng::shader_reset();
    eng::draw_set_blend_mode(eng::bm_normal);
    eng::d3d_transform_set_identity();
  }
  int m_targets = 0;
};

bool ensure_main_sized(const GlrState& s, double& surface) {
  return glr_surface_ready(surface, s.GLR_MAIN_SURFACE_WIDTH, s.GLR_MAIN_SURFACE_HEIGHT);
}

double map_width(const GlrState& s) {
  return s.GLR_WIDTH / s.GLR_ZOOM;
}

double map_height(const GlrState& s) {
  return s.GLR_HEIGHT / s.GLR_ZOOM;
}

eng::AssetIndex shader(const char* name) {
  return eng::asset_get_index(name);
}

/// Where the render pass drew an opaque shadow the map becomes the ambient colour times
/// 1 - strength; a coloured caster's shadow mixes its colour in by the same weight.
bool draw_directional_shadows(GlrState& s) {
  if (!(eng::int64(s.GLR_DIRECTIONAL_ENABLED) > 0 && eng::real_gt(s.GLR_DIRECTIONAL_STRENGTH, 0)))
    return true;
  if (!glr_surface_ready(s.GLR_DIRECTIONAL_SURFACE, s.GLR_DIRECTIONAL_WIDTH,
                         s.GLR_DIRECTIONAL_HEIGHT))
    return false;
  // The main surface's own projection: its whole pixel size.
  eng::draw_surface_stretched_ext(
      s.GLR_DIRECTIONAL_SURFACE, 0, 0, eng::surface_get_width(s.GLR_MAIN_SURFACE),
      eng::surface_get_height(s.GLR_MAIN_SURFACE), eng::c_white, s.GLR_DIRECTIONAL_STRENGTH);
  return true;
}

/// With the background taking no shadows, the map turns white wherever no receiver was drawn into
/// the depth surface, so the background keeps its own colours.
void draw_receiver_mask(const GlrState& s) {
  if (eng::is_true(s.GLR_BACKGROUND_RECEIVE_SHADOWS) || !eng::surface_exists(s.GLR_DEPTH_SURFACE))
    return;
  eng::shader_set(shader("glr_shader_receiver_normal"));
  eng::draw_surface_stretched(s.GLR_DEPTH_SURFACE, 0, 0, s.GLR_WIDTH, s.GLR_HEIGHT);
  eng::shader_reset();
}

/// `surface` made again, unlisted, when it is missing or not `width` x `height`; false when it
/// cannot be made.
bool overlay_surface_ready(double& surface, double width, double height) {
  if (eng::surface_exists(surface) && eng::surface_get_width(surface) == width &&
      eng::surface_get_height(surface) == height)
    return true;
  eng::surface_free(surface);
  surface = eng::surface_create_unlisted(width, height);
  return eng::surface_exists(surface);
}

/// Whether a static light is on and in view.
bool static_light_shown(const GlrState& s) {
  for (int i = 0; i < eng::ds_list_size(s.GLR_LIGHT_LIST); ++i) {
    const double light = eng::ds_list_find_value(s.GLR_LIGHT_LIST, i).real();
    using namespace glr_light;
    using glr_detail::field;
    if (eng::is_true(field(light, kStatic)) && eng::is_true(field(light, kActive)) &&
        !eng::is_true(field(light, kCulled)))
      return true;
  }
  return false;
}

/// Where the frame keeps what it drew before and the view stands where it stood, the static lights
/// are added up into a surface of their own, which then stays as it is while they do: a frame
/// where only the other lights change adds that sum in one draw instead of every static light
/// again. (While the view moves every light moves in the map, and the sum would only be one draw
/// more.) Adding light is adding whole levels that stop at full, so a light's share lands the same
/// in the sum as in the map, and the sum adds to the map what the lights would have added one by
/// one. Without kept drawing the sum would be drawn again every frame; then, or when it cannot be
/// made, each light is added to the map. False when a light's lost image cannot be made again.
bool add_static_lights_apart(GlrState& s, const GlrView& view, FrameKeeper& frame, bool& apart) {
  const bool view_still =
      eng::real_eq(view.left, s.last_view_left) && eng::real_eq(view.top, s.last_view_top);
  s.last_view_left = view.left;
  s.last_view_top = view.top;
  apart = view_still && eng::gfx_frame_caching() && eng::gfx_backend() != eng::BackendKind::Null &&
          static_light_shown(s) &&
          overlay_surface_ready(s.static_lights, eng::surface_get_width(s.GLR_MAIN_SURFACE),
                                eng::surface_get_height(s.GLR_MAIN_SURFACE));
  if (!apart) return true;
  frame.set_target(s.static_lights);
  eng::draw_clear_alpha(eng::c_black, 0);
  glr_light_map_projection(map_width(s), map_height(s));
  eng::draw_set_blend_mode(eng::bm_add);
  const bool complete = glr_light_map_lights(view, -1, GlrLights::kStatic);
  eng::draw_set_blend_mode(eng::bm_normal);
  frame.reset_target();
  return complete;
}

/// The static lights' sum added into the light map, texel for texel.
void add_static_sum(const GlrState& s) {
  glr_light_map_projection(eng::surface_get_width(s.GLR_MAIN_SURFACE),
                           eng::surface_get_height(s.GLR_MAIN_SURFACE));
  eng::draw_set_blend_mode_ext(eng::bm_one, eng::bm_one);
  const bool linear = eng::texture_get_interpolation();
  eng::texture_set_interpolation(false);
  eng::draw_surface(s.static_lights, 0, 0);
  eng::texture_set_interpolation(linear);
}

/// The light map, from the ambient colour up. False when a surface cannot be made.
bool build_light_map(GlrState& s, const GlrView& view, FrameKeeper& frame) {
  if (!ensure_main_sized(s, s.GLR_MAIN_SURFACE)) return false;
  bool apart = false;
  if (!add_static_lights_apart(s, view, frame, apart)) return false;
  frame.set_target(s.GLR_MAIN_SURFACE);
  eng::draw_clear(s.GLR_AMBIENT_COLOR);
  if (!draw_directional_shadows(s)) return false;
  glr_light_map_projection(s.GLR_WIDTH, s.GLR_HEIGHT);
  draw_receiver_mask(s);
  // From here on the map is addressed in room pixels from the view's corner.
  glr_light_map_projection(map_width(s), map_height(s));
  glr_light_map_shadow_areas(view);
  if (apart) {
    add_static_sum(s);
    glr_light_map_projection(map_width(s), map_height(s));
  }
  eng::draw_set_blend_mode(eng::bm_add);
  if (!glr_light_map_lights(view, -1, apart ? GlrLights::kNotStatic : GlrLights::kAll))
    return false;
  glr_light_map_simple_lights(view, {});
  frame.reset_target();
  eng::draw_set_blend_mode(eng::bm_normal);
  return true;
}

/// The occluders' silhouettes, added to what the depth surface holds while occlusion is on. False
/// when the depth surface cannot be made.
bool draw_occluders(const GlrState& s, const GlrView& view) {
  return !eng::is_true(s.GLR_OCCLUSION_ENABLED) || glr_light_map_occluders(view);
}

/// How the light map and its occlusion reach the view: laid over it (multiplied in, and blended),
/// or drawn as they would be laid into surfaces of their own that hold nothing else.
enum class Lay { OverTheView, IntoOwnSurface };

/// Multiplies the light map over the view, blurred, smoothed or plain; the blur wins when both
/// are on. False when the blur surface cannot be made.
bool composite(GlrState& s, const GlrView& view, FrameKeeper& frame, Lay lay) {
  // The whole pixel towards 0, so a view at -37.6 takes the map at -37.
  const double xx = std::trunc(view.left), yy = std::trunc(view.top);
  const auto multiply = [lay] {
    if (lay == Lay::OverTheView) {
      eng::draw_set_blend_mode_ext(eng::bm_zero, eng::bm_src_colour);
    } else {
      eng::draw_set_blend_mode_ext(eng::bm_one, eng::bm_zero);
    }
  };
  const auto draw_map = [&](double surface) {
    if (eng::surface_exists(s.GLR_MAIN_SURFACE))
      eng::draw_surface_stretched(surface, xx, yy, map_width(s), map_height(s));
  };
  if (eng::is_true(s.GLR_BLUR_ENABLED)) {
    if (!ensure_main_sized(s, s.GLR_BLUR_SURFACE)) return false;
    // The horizontal pass into the blur surface; the vertical one on the way to the view.
    frame.set_target(s.GLR_BLUR_SURFACE);
    eng::shader_set(shader("glr_shader_blur_hor"));
    eng::draw_surface(s.GLR_MAIN_SURFACE, 0, 0);
    eng::shader_reset();
    frame.reset_target();
    multiply();
    eng::shader_set(shader("glr_shader_blur_ver"));
    draw_map(s.GLR_BLUR_SURFACE);
    eng::shader_reset();
  } else {
    multiply();
    const bool fxaa = eng::is_true(s.GLR_FXAA_ENABLED);
    if (fxaa) {
      eng::shader_set(shader("glr_shader_fxaa"));
      // Room pixels, not the map's own: the smoothing reaches as far at every quality.
      eng::shader_set_uniform_f(s.GLR_UNIF_FXAA_SIZE, map_width(s), map_height(s));
    }
    draw_map(s.GLR_MAIN_SURFACE);
    if (fxaa) eng::shader_reset();
  }
  eng::draw_set_blend_mode(eng::bm_normal);
  return true;
}

bool occlusion_drawn(const GlrState& s) {
  return eng::int64(s.GLR_OCCLUSION_ENABLED) > 0 && eng::surface_exists(s.GLR_DEPTH_SURFACE);
}

/// Darkens the scene just outside every shape of the depth surface, at the view's exact corner.
void ambient_occlusion(const GlrState& s, const GlrView& view, Lay lay) {
  if (!occlusion_drawn(s)) return;
  if (lay == Lay::IntoOwnSurface) eng::draw_set_blend_mode_ext(eng::bm_one, eng::bm_zero);
  // Samples beyond the surface's edge must read the edge, not the far side.
  eng::texture_set_repeat(false);
  eng::shader_set(shader("glr_shader_ambient_occlusion"));
  eng::shader_set_uniform_f(s.GLR_UNIF_OCCLUSION, s.GLR_OCCLUSION_INTENSITY);
  eng::draw_surface_stretched(s.GLR_DEPTH_SURFACE, view.left, view.top, map_width(s),
                              map_height(s));
  eng::shader_reset();
  eng::texture_set_repeat(true);
  eng::draw_set_blend_mode(eng::bm_normal);
}

/// Where the frame keeps what it drew before, the light map as laid over the view and its
/// occlusion are drawn into surfaces of the frame's size (kept drawing, so drawn again only when
/// they would come out otherwise) and the engine lays them over the world: in the present itself
/// when nothing is drawn into the world after them. The picture is the same as laying them here.
/// False where this frame cannot (frame caching off, no pixels, a view that does not fill the
/// application surface unturned, drawing into another surface): then they are laid here.
bool overlay_the_world(GlrState& s, const GlrView& view, FrameKeeper& frame) {
  const double w = eng::surface_get_width(eng::application_surface);
  const double h = eng::surface_get_height(eng::application_surface);
  if (!eng::gfx_frame_caching() || eng::gfx_backend() == eng::BackendKind::Null ||
      eng::surface_get_target() != -1 || !eng::view_enabled || eng::view_current != 0 ||
      !eng::real_eq(eng::view_angle[0], 0) || !eng::real_eq(eng::view_xport[0], 0) ||
      !eng::real_eq(eng::view_yport[0], 0) || !eng::real_eq(eng::view_wport[0], w) ||
      !eng::real_eq(eng::view_hport[0], h))
    return false;
  const bool occlusion = occlusion_drawn(s);
  if (!overlay_surface_ready(s.overlay_light, w, h) ||
      (occlusion && !overlay_surface_ready(s.overlay_occlusion, w, h)))
    return false;
  // The view's own matrices in the overlay surfaces: a pixel of theirs is the world's under it.
  const eng::Matrix view_matrix = eng::matrix_get(eng::matrix_view);
  const eng::Matrix projection = eng::matrix_get(eng::matrix_projection);
  const auto draw_into = [&](double surface, double clear, double alpha, auto&& draw) {
    frame.set_target(surface);
    eng::matrix_set(eng::matrix_view, view_matrix);
    eng::matrix_set(eng::matrix_projection, projection);
    eng::draw_clear_alpha(clear, alpha);
    const bool drawn = draw();
    frame.reset_target();
    return drawn;
  };
  {
    const GlrKeptDrawing kept;
    // Where the map does not reach, the world stays as it is: white, and transparent.
    if (!draw_into(s.overlay_light, eng::c_white, 1,
                   [&] { return composite(s, view, frame, Lay::IntoOwnSurface); }))
      return true;  // the frame stops, as it would have laying it
    if (occlusion) draw_into(s.overlay_occlusion, eng::c_black, 0, [&] {
      ambient_occlusion(s, view, Lay::IntoOwnSurface);
      return true;
    });
  }
  eng::gfx_overlay_world(s.overlay_light, occlusion ? s.overlay_occlusion : -1);
  return true;
}

}  // namespace

double glr_draw(double /*x*/, double /*y*/) {
  GlrState& s = glr_state();
  if (!s.initialised) return 0;
  const GlrView view = glr_view();
  FrameKeeper frame;
  {
    const GlrKeptDrawing kept;
    if (!build_light_map(s, view, frame) || !draw_occluders(s, view)) return 0;
  }
  if (overlay_the_world(s, view, frame)) return 0;
  if (!composite(s, view, frame, Lay::OverTheView)) return 0;
  ambient_occlusion(s, view, Lay::OverTheView);
  return 0;
}

}  // namespace game
