// The light-map compositor: the light map built step by step, then laid over the view.
#include "lighting/glr_draw.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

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

/// Whether a simple light is on.
bool simple_light_on(const GlrState& s) {
  for (int i = 0; i < eng::ds_list_size(s.GLR_LIGHT_LIST_SIMPLE); ++i) {
    const double light = eng::ds_list_find_value(s.GLR_LIGHT_LIST_SIMPLE, i).real();
    if (eng::is_true(glr_detail::field(light, glr_simple_light::kActive))) return true;
  }
  return false;
}

/// A rectangle in the light map, in room pixels from the view's corner: left, top, right, bottom.
using MapRect = std::array<double, 4>;

/// The rectangles that the lights that are not static cover in the map, for each one
/// glr_light_map_lights draws: its world matrix takes the unit square onto them. False when a
/// matrix is not flat (then what it covers is not worked out).
bool moving_light_rects(const GlrState& s, const GlrView& view, std::vector<MapRect>& rects) {
  rects.clear();
  for (int i = 0; i < eng::ds_list_size(s.GLR_LIGHT_LIST); ++i) {
    const double light = eng::ds_list_find_value(s.GLR_LIGHT_LIST, i).real();
    using namespace glr_light;
    using glr_detail::field;
    if (!eng::is_true(field(light, kActive)) || eng::is_true(field(light, kCulled)) ||
        eng::is_true(field(light, kStatic)) ||
        !eng::sprite_exists(static_cast<eng::AssetIndex>(eng::int64(field(light, kSprite)))))
      continue;
    const eng::Matrix w = glr_detail::matrix_field(light, kWorldMatrix);
    if (w[3] != 0 || w[7] != 0 || w[11] != 0 || w[15] != 1) return false;
    MapRect r{HUGE_VAL, HUGE_VAL, -HUGE_VAL, -HUGE_VAL};
    for (const auto& [u, v] : {std::pair{0.0, 0.0}, {1.0, 0.0}, {0.0, 1.0}, {1.0, 1.0}}) {
      const double x = u * w[0] + v * w[4] + w[12] - view.left;
      const double y = u * w[1] + v * w[5] + w[13] - view.top;
      r = {std::min(r[0], x), std::min(r[1], y), std::max(r[2], x), std::max(r[3], y)};
    }
    if (!std::isfinite(r[0] + r[1] + r[2] + r[3])) return false;
    rects.push_back(r);
  }
  return true;
}

/// A rectangle of a surface's pixels: left, top, width, height.
using PixelRect = std::array<int, 4>;

/// What a frame changes in the light map: all of it, nothing, or only the texels of `texels`
/// (`rect` in room pixels from the view's corner).
struct MapChange {
  enum class Kind { Whole, Part, Nothing } kind = Kind::Whole;
  PixelRect texels{};
  MapRect rect{};
  /// Where this frame's lights that are not static lie is known: the next frame may draw a part.
  bool lights_known = false;
};

/// The map's texels that `r` touches and one more round them, within the map.
PixelRect map_texels(const GlrState& s, const MapRect& r) {
  const double mw = eng::surface_get_width(s.GLR_MAIN_SURFACE);
  const double mh = eng::surface_get_height(s.GLR_MAIN_SURFACE);
  const double kx = mw / map_width(s), ky = mh / map_height(s);
  const double x0 = std::clamp(std::floor(r[0] * kx) - 1, 0.0, mw);
  const double y0 = std::clamp(std::floor(r[1] * ky) - 1, 0.0, mh);
  const double x1 = std::clamp(std::ceil(r[2] * kx) + 1, 0.0, mw);
  const double y1 = std::clamp(std::ceil(r[3] * ky) + 1, 0.0, mh);
  return {static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0),
          static_cast<int>(y1 - y0)};
}

/// Past this share of the map, a part is drawn as the whole.
constexpr double kLargestPart = 0.75;

/// Where the last frame left the light map as its still part with the lights that are not static
/// over it, and this frame's still part is the same, only the texels under those lights (where
/// they are now and where they were) can change: that part is drawn again, or nothing when no
/// such light is in view either time. Else all of it. Simple lights make it all.
MapChange map_change(GlrState& s, const GlrView& view, std::uint64_t kept_map,
                     std::uint64_t kept_still, std::uint64_t still) {
  std::vector<MapRect> rects;
  const bool known = moving_light_rects(s, view, rects);
  std::vector<MapRect> before;
  before.swap(s.kept_light_rects);
  if (known) s.kept_light_rects = rects;
  MapChange change;
  change.lights_known = known;
  if (!known || still == 0 || still != kept_still || kept_map == 0 ||
      eng::gfx_surface_content(s.GLR_MAIN_SURFACE) != kept_map || simple_light_on(s))
    return change;
  MapRect all{HUGE_VAL, HUGE_VAL, -HUGE_VAL, -HUGE_VAL};
  bool any = false;
  for (const auto* list : {&rects, &before})
    for (const MapRect& r : *list) {
      // Wholly beyond the map it draws nothing.
      if (r[2] <= 0 || r[3] <= 0 || r[0] >= map_width(s) || r[1] >= map_height(s)) continue;
      all = {std::min(all[0], r[0]), std::min(all[1], r[1]), std::max(all[2], r[2]),
             std::max(all[3], r[3])};
      any = true;
    }
  if (!any) {
    change.kind = MapChange::Kind::Nothing;
    return change;
  }
  change.texels = map_texels(s, all);
  const double mw = eng::surface_get_width(s.GLR_MAIN_SURFACE);
  const double mh = eng::surface_get_height(s.GLR_MAIN_SURFACE);
  if (double(change.texels[2]) * change.texels[3] > kLargestPart * mw * mh) return change;
  change.kind = MapChange::Kind::Part;
  const double kx = map_width(s) / mw, ky = map_height(s) / mh;
  change.rect = {change.texels[0] * kx, change.texels[1] * ky,
                 (change.texels[0] + change.texels[2]) * kx,
                 (change.texels[1] + change.texels[3]) * ky};
  return change;
}

/// The ambient colour, the sun's shadows, the receivers' mask and the shadow areas into the
/// current target, the map's size. False when a surface cannot be made.
bool draw_map_base(GlrState& s, const GlrView& view) {
  eng::draw_clear(s.GLR_AMBIENT_COLOR);
  if (!draw_directional_shadows(s)) return false;
  glr_light_map_projection(s.GLR_WIDTH, s.GLR_HEIGHT);
  draw_receiver_mask(s);
  // From here on the map is addressed in room pixels from the view's corner.
  glr_light_map_projection(map_width(s), map_height(s));
  glr_light_map_shadow_areas(view);
  return true;
}

/// Where the frame keeps what it drew before and the view stands where it stood, the light map's
/// still part (all of it but the lights that are not static and the simple lights) is drawn into a
/// surface of its own, which then stays as it is while its parts do: a frame where only the other
/// lights change starts the map from it in one draw instead of drawing every static light again.
/// (While the view moves every light moves in the map, and the still part would only be one draw
/// more.) Adding light is adding whole levels that stop at full, so a static light's share lands
/// the same on the still part as on the map. Without kept drawing the still part would be drawn
/// again every frame; then, or when it cannot be made, the map is drawn whole. False when a light's
/// lost image cannot be made again.
bool draw_still_part(GlrState& s, const GlrView& view, FrameKeeper& frame, bool& apart) {
  const bool view_still =
      eng::real_eq(view.left, s.last_view_left) && eng::real_eq(view.top, s.last_view_top);
  s.last_view_left = view.left;
  s.last_view_top = view.top;
  apart = view_still && eng::gfx_frame_caching() && eng::gfx_backend() != eng::BackendKind::Null &&
          static_light_shown(s) &&
          overlay_surface_ready(s.still_map, eng::surface_get_width(s.GLR_MAIN_SURFACE),
                                eng::surface_get_height(s.GLR_MAIN_SURFACE));
  if (!apart) return true;
  frame.set_target(s.still_map);
  bool complete = draw_map_base(s, view);
  eng::draw_set_blend_mode(eng::bm_add);
  complete = complete && glr_light_map_lights(view, -1, GlrLights::kStatic);
  eng::draw_set_blend_mode(eng::bm_normal);
  frame.reset_target();
  return complete;
}

/// The light map, from the ambient colour up; `kept_map` names what the last frame left in it (0
/// for nothing known), and `change` says what this one changed. False when a surface cannot be
/// made.
bool build_light_map(GlrState& s, const GlrView& view, FrameKeeper& frame,
                     std::uint64_t kept_map, MapChange& change) {
  change = {};
  const std::uint64_t kept_still = s.kept_still;
  s.kept_still = 0;
  if (!ensure_main_sized(s, s.GLR_MAIN_SURFACE)) return false;
  bool apart = false;
  if (!draw_still_part(s, view, frame, apart)) return false;
  if (!apart) {
    s.kept_light_rects.clear();
    frame.set_target(s.GLR_MAIN_SURFACE);
    if (!draw_map_base(s, view)) return false;
    eng::draw_set_blend_mode(eng::bm_add);
    if (!glr_light_map_lights(view, -1, GlrLights::kAll)) return false;
    glr_light_map_simple_lights(view, {});
    frame.reset_target();
    eng::draw_set_blend_mode(eng::bm_normal);
    return true;
  }
  const std::uint64_t still = eng::gfx_surface_content(s.still_map);
  change = map_change(s, view, kept_map, kept_still, still);
  // Without this frame's lights known, the next one draws the whole map.
  const std::uint64_t keep = change.lights_known ? still : 0;
  if (change.kind == MapChange::Kind::Nothing) {
    s.kept_still = keep;
    return true;
  }
  frame.set_target(s.GLR_MAIN_SURFACE);
  const double mw = eng::surface_get_width(s.GLR_MAIN_SURFACE);
  const double mh = eng::surface_get_height(s.GLR_MAIN_SURFACE);
  if (change.kind == MapChange::Kind::Part) {
    const PixelRect& t = change.texels;
    eng::gfx_set_scissor(t[0], t[1], t[2], t[3]);
    // The part made anew (the still part replaces it next), so that lights that stand where
    // they stood leave the map as it was: kept drawing then draws neither it nor its overlay.
    eng::draw_clear_alpha(eng::c_black, 0);
  } else {
    // The whole map made anew, so that a frame drawing it as the last did keeps it.
    eng::draw_clear_alpha(eng::c_black, 0);
  }
  // The still part texel for texel, replacing what was there.
  glr_light_map_projection(mw, mh);
  eng::draw_set_blend_mode_ext(eng::bm_one, eng::bm_zero);
  const bool linear = eng::texture_get_interpolation();
  eng::texture_set_interpolation(false);
  eng::draw_surface(s.still_map, 0, 0);
  eng::texture_set_interpolation(linear);
  glr_light_map_projection(map_width(s), map_height(s));
  eng::draw_set_blend_mode(eng::bm_add);
  if (!glr_light_map_lights(view, -1, GlrLights::kNotStatic)) return false;
  glr_light_map_simple_lights(view, {});
  eng::gfx_reset_scissor();
  frame.reset_target();
  eng::draw_set_blend_mode(eng::bm_normal);
  s.kept_still = keep;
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

/// Frames at least between two reads of the depth surface's pixels.
constexpr int kDepthReadFrames = 30;

/// Whether the occlusion is known to darken nothing: the depth surface holds what it held when
/// its pixels were read back and every texel's alpha was 0. Then every sample of the shader reads
/// 0 and it writes black at alpha 0 everywhere (at any intensity that stays a number), which
/// blended over the world, or multiplied in as one less its alpha, leaves the world as it is. What
/// the surface holds is read back once it has held the same for two frames, so one drawn anew each
/// frame is not read each frame, and at most once every kDepthReadFrames frames. Call it once a
/// frame, after the occluders are drawn.
bool occlusion_blank(GlrState& s) {
  const std::uint64_t depth = eng::gfx_surface_content(s.GLR_DEPTH_SURFACE);
  const std::uint64_t last = std::exchange(s.depth_last, depth);
  if (s.depth_read_wait > 0) --s.depth_read_wait;
  if (depth == 0 || !std::isfinite(static_cast<float>(s.GLR_OCCLUSION_INTENSITY))) return false;
  if (depth == s.depth_blank) return true;
  if (depth != last || depth == s.depth_read || s.depth_read_wait > 0) return false;
  s.depth_read = depth;
  s.depth_read_wait = kDepthReadFrames;
  const double w = eng::surface_get_width(s.GLR_DEPTH_SURFACE);
  const double h = eng::surface_get_height(s.GLR_DEPTH_SURFACE);
  const int buffer = eng::buffer_create(w * h * 4, eng::buffer_fixed, 1);
  if (buffer < 0) return false;
  eng::buffer_get_surface(buffer, s.GLR_DEPTH_SURFACE, 0, 0, 0);
  bool blank = true;
  for (double i = 3; blank && i < w * h * 4; i += 4)
    blank = eng::buffer_peek(buffer, i, eng::buffer_u8).real() == 0;
  eng::buffer_delete(buffer);
  if (blank) s.depth_blank = depth;
  return blank;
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

/// The light overlay's pixels that can change when the map changes only in `change.rect`: FXAA
/// reads at most four room pixels and a neighbour's texel away (and sampling the map, one texel),
/// so that rectangle grown by as much, where the overlay shows it, and two pixels more.
PixelRect overlay_pixels(const GlrState& s, const GlrView& view, const MapChange& change,
                         const eng::Matrix& view_matrix, const eng::Matrix& projection, double w,
                         double h) {
  const double reach =
      6 + 2 * std::max(map_width(s) / eng::surface_get_width(s.GLR_MAIN_SURFACE),
                       map_height(s) / eng::surface_get_height(s.GLR_MAIN_SURFACE));
  const double xx = std::trunc(view.left), yy = std::trunc(view.top);
  const eng::Matrix m = eng::matrix_multiply(view_matrix, projection);
  double x0 = HUGE_VAL, y0 = HUGE_VAL, x1 = -HUGE_VAL, y1 = -HUGE_VAL;
  for (const double mx : {change.rect[0] - reach, change.rect[2] + reach})
    for (const double my : {change.rect[1] - reach, change.rect[3] + reach}) {
      const double x = xx + mx, y = yy + my;
      const double cx = x * m[0] + y * m[4] + m[12], cy = x * m[1] + y * m[5] + m[13];
      const double px = (cx + 1) / 2 * w, py = (1 - cy) / 2 * h;
      x0 = std::min(x0, px), y0 = std::min(y0, py), x1 = std::max(x1, px), y1 = std::max(y1, py);
    }
  x0 = std::clamp(std::floor(x0) - 2, 0.0, w), y0 = std::clamp(std::floor(y0) - 2, 0.0, h);
  x1 = std::clamp(std::ceil(x1) + 2, 0.0, w), y1 = std::clamp(std::ceil(y1) + 2, 0.0, h);
  return {static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0),
          static_cast<int>(y1 - y0)};
}

/// Where the frame keeps what it drew before, the light map as laid over the view and its
/// occlusion are drawn into surfaces of the frame's size (kept drawing, so drawn again only when
/// they would come out otherwise) and the engine lays them over the world: in the present itself
/// when nothing is drawn into the world after them. The occlusion is black, so blending it over
/// the world is multiplying the world by one less its alpha: while the light overlay stays as the
/// last frame left it, the two are folded into one kept picture (the light overlay times that),
/// and the engine lays that one alone, in one pass or one read. (While the light overlay changes,
/// folding it in each frame would cost more than it saves.) The picture is the same as laying them here, within a level a channel
/// (each multiply rounds on its own); folded, the world's alpha comes out multiplied, without what
/// blending black over it would add, and nothing reads it.
/// Where the light overlay holds what the last frame drew from the map, drawn the same way, only
/// the part under the map's change is drawn again (nothing, when the map did not change). False
/// where this frame cannot (frame caching off, no pixels, a view that does not fill the
/// application surface unturned, drawing into another surface): then they are laid here.
bool overlay_the_world(GlrState& s, const GlrView& view, FrameKeeper& frame,
                       const MapChange& change, std::uint64_t kept_overlay) {
  const double w = eng::surface_get_width(eng::application_surface);
  const double h = eng::surface_get_height(eng::application_surface);
  if (!eng::gfx_frame_caching() || eng::gfx_backend() == eng::BackendKind::Null ||
      eng::surface_get_target() != -1 || !eng::view_enabled || eng::view_current != 0 ||
      !eng::real_eq(eng::view_angle[0], 0) || !eng::real_eq(eng::view_xport[0], 0) ||
      !eng::real_eq(eng::view_yport[0], 0) || !eng::real_eq(eng::view_wport[0], w) ||
      !eng::real_eq(eng::view_hport[0], h))
    return false;
  // An occlusion that darkens nothing is left out: the light overlay is laid alone.
  const bool occlusion = occlusion_drawn(s) && !occlusion_blank(s);
  if (!overlay_surface_ready(s.overlay_light, w, h) ||
      (occlusion && (!overlay_surface_ready(s.overlay_occlusion, w, h) ||
                     !overlay_surface_ready(s.overlay_folded, w, h))))
    return false;
  // The view's own matrices in the overlay surfaces: a pixel of theirs is the world's under it.
  const eng::Matrix view_matrix = eng::matrix_get(eng::matrix_view);
  const eng::Matrix projection = eng::matrix_get(eng::matrix_projection);
  // Everything the light overlay is drawn from but the map's texels.
  std::vector<double> setup{w,
                            h,
                            std::trunc(view.left),
                            std::trunc(view.top),
                            map_width(s),
                            map_height(s),
                            s.GLR_MAIN_SURFACE,
                            s.GLR_BLUR_ENABLED,
                            s.GLR_FXAA_ENABLED,
                            eng::texture_get_interpolation() ? 1.0 : 0.0};
  setup.insert(setup.end(), view_matrix.begin(), view_matrix.end());
  setup.insert(setup.end(), projection.begin(), projection.end());
  MapChange::Kind kind = change.kind;
  if (kept_overlay == 0 || eng::gfx_surface_content(s.overlay_light) != kept_overlay ||
      setup != s.kept_overlay_setup || eng::is_true(s.GLR_BLUR_ENABLED))
    kind = MapChange::Kind::Whole;
  s.kept_overlay_setup = std::move(setup);
  const auto draw_into = [&](double surface, double clear, double alpha, const PixelRect* part,
                             auto&& draw) {
    frame.set_target(surface);
    if (part) eng::gfx_set_scissor((*part)[0], (*part)[1], (*part)[2], (*part)[3]);
    eng::matrix_set(eng::matrix_view, view_matrix);
    eng::matrix_set(eng::matrix_projection, projection);
    eng::draw_clear_alpha(clear, alpha);
    const bool drawn = draw();
    eng::gfx_reset_scissor();
    frame.reset_target();
    return drawn;
  };
  // The light overlay times one less the occlusion's alpha, texel for texel.
  const auto fold = [&] {
    frame.set_target(s.overlay_folded);
    eng::draw_clear_alpha(eng::c_white, 1);
    const bool linear = eng::texture_get_interpolation();
    eng::texture_set_interpolation(false);
    eng::draw_set_blend_mode_ext(eng::bm_one, eng::bm_zero);
    eng::draw_surface(s.overlay_light, 0, 0);
    eng::draw_set_blend_mode_ext(eng::bm_zero, eng::bm_inv_src_alpha);
    eng::draw_surface(s.overlay_occlusion, 0, 0);
    eng::texture_set_interpolation(linear);
    eng::draw_set_blend_mode(eng::bm_normal);
    frame.reset_target();
  };
  bool folded = false;
  {
    const GlrKeptDrawing kept;
    // Where the map does not reach, the world stays as it is: white, and transparent.
    if (kind != MapChange::Kind::Nothing) {
      const PixelRect part = overlay_pixels(s, view, change, view_matrix, projection, w, h);
      if (!draw_into(s.overlay_light, eng::c_white, 1,
                     kind == MapChange::Kind::Part ? &part : nullptr,
                     [&] { return composite(s, view, frame, Lay::IntoOwnSurface); }))
        return true;  // the frame stops, as it would have laying it
    }
    s.kept_overlay = eng::gfx_surface_content(s.overlay_light);
    if (occlusion) {
      draw_into(s.overlay_occlusion, eng::c_black, 0, nullptr, [&] {
        ambient_occlusion(s, view, Lay::IntoOwnSurface);
        return true;
      });
      // Kept drawing draws the folded picture only when it was made from other pictures.
      folded = kept_overlay != 0 && s.kept_overlay == kept_overlay;
      if (folded) fold();
    }
  }
  if (folded) {
    eng::gfx_overlay_world(s.overlay_folded, -1);
  } else {
    eng::gfx_overlay_world(s.overlay_light, occlusion ? s.overlay_occlusion : -1);
  }
  return true;
}

}  // namespace

double glr_draw(double /*x*/, double /*y*/) {
  GlrState& s = glr_state();
  if (!s.initialised) return 0;
  const GlrView view = glr_view();
  FrameKeeper frame;
  // What the last frame left, known again only once this one has drawn it all.
  const std::uint64_t kept_map = s.kept_map, kept_overlay = s.kept_overlay;
  s.kept_map = s.kept_overlay = 0;
  MapChange change;
  {
    const GlrKeptDrawing kept;
    if (!build_light_map(s, view, frame, kept_map, change)) return 0;
    s.kept_map = eng::gfx_surface_content(s.GLR_MAIN_SURFACE);
    if (!draw_occluders(s, view)) return 0;
  }
  if (overlay_the_world(s, view, frame, change, kept_overlay)) return 0;
  if (!composite(s, view, frame, Lay::OverTheView)) return 0;
  ambient_occlusion(s, view, Lay::OverTheView);
  return 0;
}

}  // namespace game
