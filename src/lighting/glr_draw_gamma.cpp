// The gamma compositor: the light map built with an over-brightening alpha, then laid into the
// view's image through the gamma shaders, which read that image under each pixel they write.
#include "lighting/glr_draw_gamma.h"

#include <cmath>

#include "engine/assets.h"
#include "engine/colour.h"
#include "engine/debug.h"
#include "engine/ds.h"
#include "engine/gfx.h"
#include "engine/math.h"
#include "engine/rooms.h"
#include "engine/shaders.h"
#include "engine/strings.h"
#include "engine/surfaces.h"
#include "lighting/glr_light_map.h"
#include "lighting/glr_passes.h"
#include "lighting/glr_state.h"

namespace game {
namespace {

// Pixels by which the composite falls short of the target's far edges, so that no pixel centre
// there lands exactly on a light-map texel's edge.
constexpr double kEdgeNudge = 0.01;

eng::AssetIndex shader(const char* name) {
  return eng::asset_get_index(name);
}

// Taken as a whole number, as the render pass takes it: 0.7 counts as off here.
bool directional_light_on(const GlrState& s) {
  return std::trunc(s.GLR_DIRECTIONAL_ENABLED) > 0 && eng::real_gt(s.GLR_DIRECTIONAL_STRENGTH, 0);
}

// The shadow areas join the directional shadows, where the base reads only their coverage. While
// the directional light is on the render pass's shadows stay; otherwise the surface starts empty.
void shadow_areas_into_directional(const GlrState& s, const GlrView& view) {
  eng::surface_set_target(s.GLR_DIRECTIONAL_SURFACE);
  if (!(eng::is_true(s.GLR_DIRECTIONAL_ENABLED) && eng::real_gt(s.GLR_DIRECTIONAL_STRENGTH, 0)))
    eng::draw_clear_alpha(eng::c_black, 0);
  glr_light_map_projection(s.GLR_WIDTH / s.GLR_ZOOM, s.GLR_HEIGHT / s.GLR_ZOOM);
  glr_light_map_shadow_areas(view);
  eng::surface_reset_target();
}

// The ambient colour all over; while only receivers take shadows, 1 or more outside them.
void plain_base(const GlrState& s) {
  eng::surface_set_target(s.GLR_MAIN_SURFACE);
  glr_light_map_projection(s.GLR_WIDTH, s.GLR_HEIGHT);
  eng::draw_clear_alpha(s.GLR_AMBIENT_COLOR, 0);
  if (!eng::is_true(s.GLR_BACKGROUND_RECEIVE_SHADOWS) && eng::surface_exists(s.GLR_DEPTH_SURFACE)) {
    eng::draw_set_blend_mode_ext(eng::bm_one, eng::bm_zero);
    eng::shader_set(shader("glr_shader_receiver_gamma"));
    eng::shader_set_uniform_f(s.GLR_UNIF_RECEIVER, s.GLR_AMBIENT_R, s.GLR_AMBIENT_G,
                              s.GLR_AMBIENT_B);
    eng::draw_surface_stretched(s.GLR_DEPTH_SURFACE, 0, 0, s.GLR_WIDTH, s.GLR_HEIGHT);
    eng::shader_reset();
  }
  eng::surface_reset_target();
}

// The ambient colour, shadowed to (1 - strength) of it wherever the directional surface holds a
// shadow or a shadow area; while only receivers take shadows, 1 or more outside them.
void directional_base(const GlrState& s) {
  eng::surface_set_target(s.GLR_MAIN_SURFACE);
  glr_light_map_projection(s.GLR_WIDTH, s.GLR_HEIGHT);
  eng::draw_clear_alpha(eng::c_black, 0);
  eng::draw_set_blend_mode_ext(eng::bm_one, eng::bm_zero);
  const bool all_receive = eng::is_true(s.GLR_BACKGROUND_RECEIVE_SHADOWS);
  eng::shader_set(
      shader(all_receive ? "glr_shader_directional_gamma" : "glr_shader_directional_gamma_ext"));
  eng::shader_set_uniform_f(
      all_receive ? s.GLR_UNIF_DIRECTIONAL_GAMMA_AMBIENT : s.GLR_UNIF_DIRECTIONAL_AMBIENT,
      s.GLR_AMBIENT_R, s.GLR_AMBIENT_G, s.GLR_AMBIENT_B, 0.7);
  const double f = (1 - s.GLR_DIRECTIONAL_STRENGTH) * 255;
  const auto channel = [f](double c) { return std::trunc(eng::min(255, c * f)); };
  const double shadow = eng::make_colour_rgb(channel(s.GLR_AMBIENT_R), channel(s.GLR_AMBIENT_G),
                                             channel(s.GLR_AMBIENT_B));
  if (!all_receive) {
    // With no depth surface the stage is emptied, not left with another pass's texture: an empty
    // stage reads opaque white, a receiver everywhere, so the whole light map applies.
    eng::texture_set_stage(s.GLR_SAMPLER_DIRECTIONAL,
                           eng::surface_exists(s.GLR_DEPTH_SURFACE)
                               ? eng::surface_get_texture(s.GLR_DEPTH_SURFACE)
                               : -1);
  }
  eng::draw_surface_stretched_ext(s.GLR_DIRECTIONAL_SURFACE, 0, 0, s.GLR_WIDTH, s.GLR_HEIGHT,
                                  shadow, 1);
  eng::shader_reset();
  eng::surface_reset_target();
}

// However the lights end, the frame's later draws must not land in the light map.
void end_lights() {
  eng::shader_reset();
  eng::surface_reset_target();
  eng::draw_set_blend_mode(eng::bm_normal);
}

// Lights and simple lights add their colour, and their brightness times their intensity to the
// alpha. False when a light's lost image cannot be made again.
bool add_lights(const GlrState& s, const GlrView& view) {
  eng::draw_set_blend_mode_ext(eng::bm_one, eng::bm_one);
  eng::shader_set(shader("glr_shader_light"));
  eng::surface_set_target(s.GLR_MAIN_SURFACE);
  glr_light_map_projection(s.GLR_WIDTH / s.GLR_ZOOM, s.GLR_HEIGHT / s.GLR_ZOOM);
  const bool complete = glr_light_map_lights(view, s.GLR_UNIF_LIGHT_INTENSITY);
  if (complete) {
    eng::shader_set(shader("glr_shader_light_simple"));
    // A simple light of scale 0 is not skipped here: it is drawn, with no width.
    glr_light_map_simple_lights(
        view, {.skip_unscaled = false, .intensity_uniform = s.GLR_UNIF_LIGHT_INTENSITY_SIMPLE});
  }
  end_lights();
  return complete;
}

// The gamma shaders read the target's own image texel for texel.
void read_scene(double sampler, double surface) {
  eng::texture_set_interpolation_ext(sampler, false);
  eng::texture_set_stage(sampler, eng::surface_get_texture(surface));
}

// The light map blurred along its rows into the blur surface; its gamma shader blurs it down its
// columns as it lays it over the whole target. False when the blur surface cannot be made.
bool composite_blurred(GlrState& s, double surface, double sw, double sh) {
  if (!glr_surface_ready(s.GLR_BLUR_SURFACE, s.GLR_MAIN_SURFACE_WIDTH, s.GLR_MAIN_SURFACE_HEIGHT))
    return false;
  eng::draw_set_blend_mode_ext(eng::bm_one, eng::bm_zero);
  eng::surface_set_target(s.GLR_BLUR_SURFACE);
  eng::shader_set(shader("glr_shader_blur_hor"));
  eng::draw_surface(s.GLR_MAIN_SURFACE, 0, 0);
  eng::shader_reset();
  eng::surface_reset_target();
  eng::draw_set_blend_mode(eng::bm_normal);

  eng::surface_set_target(surface);
  eng::shader_set(s.GLR_OS_GAMMA_SHADER_BLUR);
  read_scene(s.GLR_SAMPLER_APP_BLUR, surface);
  eng::draw_surface_stretched(s.GLR_BLUR_SURFACE, -kEdgeNudge, -kEdgeNudge, sw, sh);
  eng::surface_reset_target();
  eng::shader_reset();
  return true;
}

/// Where the light map starts (offset) and how much longer it is drawn (fraction) along one axis,
/// for a view at `v` room pixels: the fraction of a pixel the view lies past a whole one.
struct SubPixel {
  double offset, fraction;
};

SubPixel sub_pixel(double v) {
  const double whole = std::floor(v);
  return {eng::real_lt(v, 0) ? whole - v : 0, v - whole};
}

// The light map, smoothed or as it is, over the whole target, placed to the view's fraction of a
// pixel.
void composite_sharp(const GlrState& s, double surface, double sw, double sh) {
  eng::surface_set_target(surface);
  if (eng::is_true(s.GLR_FXAA_ENABLED)) {
    eng::shader_set(s.GLR_OS_GAMMA_SHADER_FXAA);
    // Neighbours one room pixel apart, whatever the light map's quality.
    eng::shader_set_uniform_f(s.GLR_UNIF_GAMMA_FXAA_SIZE, s.GLR_WIDTH / s.GLR_ZOOM,
                              s.GLR_HEIGHT / s.GLR_ZOOM);
    read_scene(s.GLR_SAMPLER_APP_FXAA, surface);
  } else {
    eng::shader_set(s.GLR_OS_GAMMA_SHADER);
    read_scene(s.GLR_SAMPLER_APP, surface);
  }
  // View 0's position, whether or not views are on.
  const SubPixel x = sub_pixel(eng::view_xview[0]), y = sub_pixel(eng::view_yview[0]);
  eng::draw_surface_stretched(s.GLR_MAIN_SURFACE, x.offset, y.offset, sw + x.fraction - kEdgeNudge,
                              sh + y.fraction - kEdgeNudge);
  eng::shader_reset();
  eng::surface_reset_target();
}

// The occluders join the depth surface, whose shapes then darken the target just outside them.
// Nothing is darkened when the depth surface cannot be made.
void ambient_occlusion(GlrState& s, const GlrView& view, double surface, double sw, double sh) {
  if (!glr_light_map_occluders(view)) return;
  eng::surface_set_target(surface);
  // Samples past the depth surface's edges clamp rather than wrap round to the far side.
  eng::texture_set_repeat(false);
  // Taken as a whole number: at 0.7 the occluders are drawn but nothing is darkened.
  if (std::trunc(s.GLR_OCCLUSION_ENABLED) > 0 && eng::surface_exists(s.GLR_DEPTH_SURFACE)) {
    eng::shader_set(shader("glr_shader_ambient_occlusion"));
    eng::shader_set_uniform_f(s.GLR_UNIF_OCCLUSION, s.GLR_OCCLUSION_INTENSITY);
    eng::draw_surface_stretched_ext(s.GLR_DEPTH_SURFACE, 0, 0, sw, sh, eng::c_black, 1);
    eng::shader_reset();
  }
  // The gamma shaders and the render pass read with repeat on.
  eng::texture_set_repeat(true);
  eng::surface_reset_target();
}

}  // namespace

double glr_draw_gamma(double surface) {
  GlrState& s = glr_state();
  if (!s.initialised) return 0;
  if (!eng::surface_exists(surface)) {
    eng::show_debug_message("glr_draw_gamma: surface " + eng::string(surface) +
                            " does not exist; nothing is composited");
    return 0;
  }
  const GlrView view = glr_view();
  if (!glr_surface_ready(s.GLR_MAIN_SURFACE, s.GLR_MAIN_SURFACE_WIDTH, s.GLR_MAIN_SURFACE_HEIGHT))
    return 0;
  const double sw = eng::surface_get_width(surface), sh = eng::surface_get_height(surface);
  // Made whatever the switches: the shadow areas are drawn into it.
  if (!glr_surface_ready(s.GLR_DIRECTIONAL_SURFACE, s.GLR_DIRECTIONAL_WIDTH,
                         s.GLR_DIRECTIONAL_HEIGHT))
    return 0;

  const bool has_areas = eng::ds_list_size(s.GLR_SHADOWAREA_LIST) > 0;
  if (has_areas) shadow_areas_into_directional(s, view);
  if (has_areas || directional_light_on(s))
    directional_base(s);
  else
    plain_base(s);
  if (!add_lights(s, view)) return 0;

  // Blur takes precedence over smoothing.
  if (eng::is_true(s.GLR_BLUR_ENABLED)) {
    if (!composite_blurred(s, surface, sw, sh)) return 0;
  } else {
    composite_sharp(s, surface, sw, sh);
  }
  if (eng::is_true(s.GLR_OCCLUSION_ENABLED)) ambient_occlusion(s, view, surface, sw, sh);
  return 0;
}

}  // namespace game
