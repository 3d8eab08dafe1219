// The light-map compositor: the light map built step by step, then laid over the view.
#include "lighting/glr_draw.h"

#include <cmath>

#include "engine/assets.h"
#include "engine/colour.h"
#include "engine/ds.h"
#include "engine/gfx.h"
#include "engine/instance.h"
#include "engine/math.h"
#include "engine/runtime.h"
#include "engine/shaders.h"
#include "engine/surfaces.h"
#include "lighting/glr.h"
#include "lighting/glr_passes.h"
#include "lighting/glr_records.h"
#include "lighting/glr_state.h"

namespace game {

using glr_detail::field;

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

/// A library surface made again at its size when the engine lost it; false when it cannot be.
bool ensure_surface(double& surface, double width, double height) {
  if (!eng::surface_exists(surface)) surface = eng::surface_create(width, height);
  return eng::surface_exists(surface);
}

bool ensure_main_sized(const GlrState& s, double& surface) {
  return ensure_surface(surface, s.GLR_MAIN_SURFACE_WIDTH, s.GLR_MAIN_SURFACE_HEIGHT);
}

double map_width(const GlrState& s) {
  return s.GLR_WIDTH / s.GLR_ZOOM;
}

double map_height(const GlrState& s) {
  return s.GLR_HEIGHT / s.GLR_ZOOM;
}

/// From here on the target is addressed in room pixels from the view's corner.
void project_room_pixels(const GlrState& s) {
  eng::d3d_set_projection_ortho(0, 0, map_width(s), map_height(s), 0);
}

eng::AssetIndex shader(const char* name) {
  return eng::asset_get_index(name);
}

/// The squared distance from a point to the view rectangle, 0 inside it.
double distance_to_view_squared(double x, double y, const GlrView& view) {
  const double dx = x - eng::clamp(x, view.left, view.right);
  const double dy = y - eng::clamp(y, view.top, view.bottom);
  return dx * dx + dy * dy;
}

bool is_list(double id) {
  return eng::ds_exists(id, eng::ds_type_list);
}

/// Where the render pass drew an opaque shadow the map becomes the ambient colour times
/// 1 - strength; a coloured caster's shadow mixes its colour in by the same weight.
bool draw_directional_shadows(GlrState& s) {
  if (!(eng::int64(s.GLR_DIRECTIONAL_ENABLED) > 0 && eng::real_gt(s.GLR_DIRECTIONAL_STRENGTH, 0)))
    return true;
  if (!ensure_surface(s.GLR_DIRECTIONAL_SURFACE, s.GLR_DIRECTIONAL_WIDTH, s.GLR_DIRECTIONAL_HEIGHT))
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

/// Each area's rectangle is replaced by the ambient colour times its illumination and
/// 1 - strength: at illumination 1 it is as dark as a directional shadow.
void draw_shadow_areas(const GlrState& s, const GlrView& view) {
  const eng::AssetIndex flat = shader("glr_shader_mesh_color");
  const double k = 1 - s.GLR_DIRECTIONAL_STRENGTH;
  const int n = eng::ds_list_size(s.GLR_SHADOWAREA_LIST);
  for (int i = 0; i < n; ++i) {
    using namespace glr_area;
    const double area = eng::ds_list_find_value(s.GLR_SHADOWAREA_LIST, i).real();
    if (!is_list(area) || !eng::is_true(field(area, kActive))) continue;
    const double m = field(area, kIllumination) * k;
    eng::d3d_transform_set_identity();
    eng::d3d_transform_add_translation(field(area, kX) - view.left, field(area, kY) - view.top, 0);
    eng::shader_set(flat);
    eng::shader_set_uniform_f(s.GLR_UNIF_MESH_COLOR, s.GLR_AMBIENT_R * m, s.GLR_AMBIENT_G * m,
                              s.GLR_AMBIENT_B * m, 1);
    eng::vertex_submit(field(area, kBuffer), eng::pr_trianglestrip, -1);
    eng::shader_reset();
  }
  eng::d3d_transform_set_identity();
}

/// Adds every shown light's image, placed by its world matrix as the unit square. False when a
/// lost image cannot be made again.
bool draw_lights(const GlrState& s, const GlrView& view) {
  const eng::Matrix to_view = eng::matrix_build(-view.left, -view.top, 0, 0, 0, 0, 1, 1, 1);
  for (int i = 0; i < eng::ds_list_size(s.GLR_LIGHT_LIST); ++i) {
    using namespace glr_light;
    const double light = eng::ds_list_find_value(s.GLR_LIGHT_LIST, i).real();
    if (!is_list(light) || !eng::is_true(field(light, kActive)) ||
        eng::is_true(field(light, kCulled)))
      continue;
    const auto sprite = static_cast<eng::AssetIndex>(eng::int64(field(light, kSprite)));
    // A light of no sprite has no image to make; it must not hold back every other light.
    if (!eng::sprite_exists(sprite)) continue;
    double surface = field(light, kSurface);
    if (!eng::surface_exists(surface)) {
      surface = eng::surface_create(eng::sprite_get_width(sprite), eng::sprite_get_height(sprite));
      glr_detail::set_field(light, kSurface, surface);
      if (!eng::surface_exists(surface)) return false;
    }
    eng::matrix_set(eng::matrix_world,
                    eng::matrix_multiply(glr_detail::matrix_field(light, kWorldMatrix), to_view));
    eng::draw_surface_stretched(surface, 0, 0, 1, 1);
  }
  eng::d3d_transform_set_identity();
  return true;
}

/// Adds every simple light that reaches the view: its sprite, tinted, at its alpha.
void draw_simple_lights(const GlrState& s, const GlrView& view) {
  for (int i = 0; i < eng::ds_list_size(s.GLR_LIGHT_LIST_SIMPLE); ++i) {
    using namespace glr_simple_light;
    const double light = eng::ds_list_find_value(s.GLR_LIGHT_LIST_SIMPLE, i).real();
    if (!is_list(light) || !eng::is_true(field(light, kActive))) continue;
    const double xscale = field(light, kXScale), yscale = field(light, kYScale);
    if (eng::real_eq(xscale, 0) || eng::real_eq(yscale, 0)) continue;
    const double x = field(light, kX), y = field(light, kY);
    const double reach = field(light, kRadius) * eng::max(xscale, yscale);
    if (!eng::real_le(distance_to_view_squared(x, y, view), reach * reach)) continue;
    eng::draw_sprite_ext(field(light, kSprite), field(light, kSubimage), x - view.left,
                         y - view.top, xscale, yscale, field(light, kRotation),
                         field(light, kColour), field(light, kAlpha));
  }
}

/// The light map, from the ambient colour up. False when a surface cannot be made.
bool build_light_map(GlrState& s, const GlrView& view, FrameKeeper& frame) {
  if (!ensure_main_sized(s, s.GLR_MAIN_SURFACE)) return false;
  frame.set_target(s.GLR_MAIN_SURFACE);
  eng::draw_clear(s.GLR_AMBIENT_COLOR);
  if (!draw_directional_shadows(s)) return false;
  eng::d3d_set_projection_ortho(0, 0, s.GLR_WIDTH, s.GLR_HEIGHT, 0);
  draw_receiver_mask(s);
  project_room_pixels(s);
  draw_shadow_areas(s, view);
  eng::draw_set_blend_mode(eng::bm_add);
  if (!draw_lights(s, view)) return false;
  draw_simple_lights(s, view);
  frame.reset_target();
  eng::draw_set_blend_mode(eng::bm_normal);
  return true;
}

/// The occluders' silhouettes, added to what the depth surface holds. False when the depth
/// surface cannot be made.
bool draw_occluders(GlrState& s, const GlrView& view, FrameKeeper& frame) {
  if (!eng::is_true(s.GLR_OCCLUSION_ENABLED)) return true;
  if (!ensure_main_sized(s, s.GLR_DEPTH_SURFACE)) return false;
  const int occluders = eng::ds_list_size(s.GLR_OCCLUSION_LIST);
  const int instances = eng::ds_list_size(s.GLR_OCCLUSION_LIST_INST);
  if (occluders == 0 && instances == 0) return true;

  frame.set_target(s.GLR_DEPTH_SURFACE);
  project_room_pixels(s);
  eng::shader_set(shader("glr_shader_depth"));
  for (int i = 0; i < occluders; ++i) {
    using namespace glr_occluder;
    const double o = eng::ds_list_find_value(s.GLR_OCCLUSION_LIST, i).real();
    if (!is_list(o) || !eng::is_true(field(o, kActive))) continue;
    const double x = field(o, kX), y = field(o, kY), reach = field(o, kScaledRadius);
    if (!eng::real_lt(distance_to_view_squared(x, y, view), reach * reach)) continue;
    eng::draw_sprite_ext(field(o, kSprite), field(o, kSubimage), x - view.left, y - view.top,
                         field(o, kXScale), field(o, kYScale), field(o, kRotation), 0, 1);
  }
  for (int i = 0; i < instances; ++i) {
    const auto id = static_cast<eng::InstanceId>(
        eng::int64(eng::ds_list_find_value(s.GLR_OCCLUSION_LIST_INST, i).real()));
    eng::with(id, [&](eng::Instance& inst) {
      eng::draw_sprite_ext(inst.sprite_index, inst.image_index, inst.x - view.left,
                           inst.y - view.top, inst.image_xscale, inst.image_yscale,
                           inst.image_angle, 0, 1);
    });
  }
  eng::shader_reset();
  frame.reset_target();
  return true;
}

/// Multiplies the light map over the view, blurred, smoothed or plain; the blur wins when both
/// are on. False when the blur surface cannot be made.
bool composite(GlrState& s, const GlrView& view, FrameKeeper& frame) {
  // The whole pixel towards 0, so a view at -37.6 takes the map at -37.
  const double xx = std::trunc(view.left), yy = std::trunc(view.top);
  const auto multiply = [] { eng::draw_set_blend_mode_ext(eng::bm_zero, eng::bm_src_colour); };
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

/// Darkens the scene just outside every shape of the depth surface, at the view's exact corner.
void ambient_occlusion(const GlrState& s, const GlrView& view) {
  if (!(eng::int64(s.GLR_OCCLUSION_ENABLED) > 0 && eng::surface_exists(s.GLR_DEPTH_SURFACE)))
    return;
  // Samples beyond the surface's edge must read the edge, not the far side.
  eng::texture_set_repeat(false);
  eng::shader_set(shader("glr_shader_ambient_occlusion"));
  eng::shader_set_uniform_f(s.GLR_UNIF_OCCLUSION, s.GLR_OCCLUSION_INTENSITY);
  eng::draw_surface_stretched(s.GLR_DEPTH_SURFACE, view.left, view.top, map_width(s),
                              map_height(s));
  eng::shader_reset();
  eng::texture_set_repeat(true);
}

}  // namespace

double glr_draw(double /*x*/, double /*y*/) {
  GlrState& s = glr_state();
  if (!s.initialised) return 0;
  const GlrView view = glr_view();
  FrameKeeper frame;
  if (!build_light_map(s, view, frame) || !draw_occluders(s, view, frame) ||
      !composite(s, view, frame))
    return 0;
  ambient_occlusion(s, view);
  return 0;
}

}  // namespace game
