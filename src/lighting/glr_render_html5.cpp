// The browser target's render pass: the lights' images with the shadows near them cut in, and the
// sun's mesh shadows, all without a depth surface.
#include "lighting/glr_render_html5.h"

#include <initializer_list>
#include <utility>

#include "engine/assets.h"
#include "engine/colour.h"
#include "engine/ds.h"
#include "engine/gfx.h"
#include "engine/math.h"
#include "engine/shaders.h"
#include "engine/surfaces.h"
#include "lighting/glr.h"
#include "lighting/glr_light_footprint.h"
#include "lighting/glr_passes.h"
#include "lighting/glr_records.h"
#include "lighting/glr_state.h"

namespace game {

using glr_detail::field;
using glr_detail::set_field;

namespace {

constexpr double kLightKind = 0, kMeshKind = 2;
// The smear that spreads shadow-sprite silhouettes away from the light: the first pass's scale,
// and the power of that scale each later pass takes, growing by the factor from pass to pass.
constexpr double kSmearScale = 0.0007, kSmearFirstPower = 0.16, kSmearPowerGrowth = 1.358;

/// A light that passed culling, as its stages read it.
struct Light {
  double id = -1;
  double x = 0, y = 0, rotation = 0, depth = 0, layer = 0, colour = 0;
  double sprite = -1, subimage = 0;
  double reach = 0;  ///< the scaled radius
  double strength = 1, tolerance = 0;
  bool is_static = false;
  GlrLightFootprint fp;
  /// 1 while nothing was drawn over the base image in the current stage.
  double is_clear = 1;
  /// The smeared silhouettes of the shadow sprites, when the shadow-sprite stage drew any.
  double smeared = -1;
};

bool shadow_sprites_on(const GlrState& s) {
  return eng::int64(s.GLR_SHADOWSPRITE_ENABLED) > 0;
}

/// A caster counts for the light when it stands within its own reach and the light's, less the
/// light's tolerance; at exactly that distance it still does.
bool in_reach(const Light& l, double x, double y, double caster_reach) {
  return !eng::real_gt(eng::point_distance(x, y, l.x, l.y), caster_reach + l.reach - l.tolerance);
}

/// The light's surface in field `pos`, made again at the sprite's size when lost; false when it
/// cannot be made.
bool ensure_surface(const Light& l, glr_light::Field pos) {
  if (!eng::surface_exists(field(l.id, pos)))
    set_field(l.id, pos, eng::surface_create(l.fp.width, l.fp.height));
  return eng::surface_exists(field(l.id, pos));
}

/// Sprites complete the light frame through the target's own projection times the clip matrix.
void project_sprites(const Light& l) {
  const eng::Matrix target = eng::matrix_get(eng::matrix_projection);
  glr_set_light_projection(l.x, l.y, l.rotation, l.fp);
  eng::matrix_set(eng::matrix_projection, eng::matrix_multiply(target, l.fp.clip_matrix));
}

/// A caster sprite's own scales, rotation and place as the world transform.
void place(double xscale, double yscale, double rotation, double x, double y) {
  eng::d3d_transform_set_identity();
  eng::d3d_transform_add_scaling(xscale, yscale, 1);
  eng::d3d_transform_add_rotation_z(rotation);
  eng::d3d_transform_add_translation(x, y, 0);
}

/// The unscaled sprite in the light's colour, covering the surface exactly.
void draw_base_image(const Light& l) {
  eng::draw_sprite_ext(l.sprite, l.subimage, l.fp.xorigin, l.fp.yorigin, 1, 1, 0, l.colour, 1);
}

/// The silhouettes of the list's first `count` shadow sprites that the light sees; only their
/// alpha matters to the smear.
void draw_shadow_sprites(Light& l, eng::DsId list, int count) {
  using namespace glr_shadowsprite;
  for (int j = 0; j < count; ++j) {
    const double sp = eng::ds_list_find_value(list, j).real();
    if (!glr_detail::is_record(sp, kFieldCount, -1) || !eng::is_true(field(sp, kActive)) ||
        eng::real_gt(field(sp, kLayer), l.layer))
      continue;
    const double xs = field(sp, kXScale), ys = field(sp, kYScale);
    if (!in_reach(l, field(sp, kX), field(sp, kY),
                  field(sp, kRadius) * eng::max(eng::abs(xs), eng::abs(ys))))
      continue;
    l.is_clear = 0;
    place(xs, ys, field(sp, kRotation), field(sp, kX), field(sp, kY));
    eng::draw_sprite(field(sp, kSprite), field(sp, kSubimage), 0, 0);
  }
}

/// The shadow-depth sprites deeper than the light, in solid black straight into its image:
/// without a depth surface they cannot be tested pixel by pixel.
void draw_shadow_depth_sprites(Light& l, eng::DsId list) {
  using namespace glr_shadowdepth;
  const int count = eng::ds_list_size(list);
  for (int j = 0; j < count; ++j) {
    const double dp = eng::ds_list_find_value(list, j).real();
    if (!glr_detail::is_record(dp, kFieldCount, -1) || !eng::is_true(field(dp, kActive)) ||
        !eng::real_gt(field(dp, kDepth), l.depth))
      continue;
    const double xs = field(dp, kXScale), ys = field(dp, kYScale);
    if (!in_reach(l, field(dp, kX), field(dp, kY),
                  field(dp, kRadius) * eng::max(eng::abs(xs), eng::abs(ys))))
      continue;
    l.is_clear = 0;
    place(xs, ys, field(dp, kRotation), field(dp, kX), field(dp, kY));
    eng::draw_sprite_ext(field(dp, kSprite), field(dp, kSubimage), 0, 0, 1, 1, 0, eng::c_black, 1);
  }
}

/// The shadows of the list's meshes that the light sees, under the light projection, with culling
/// on: each wall becomes the band its edge casts away from the light.
void draw_mesh_shadows(Light& l, eng::DsId list) {
  const GlrState& s = glr_state();
  const eng::AssetIndex shader = eng::asset_get_index("glr_shader_mesh_nodepth_html5");
  using namespace glr_mesh;
  const int count = eng::ds_list_size(list);
  for (int j = 0; j < count; ++j) {
    const double m = eng::ds_list_find_value(list, j).real();
    if (!glr_detail::is_record(m, kFieldCount, kMeshKind) || !eng::is_true(field(m, kActive)) ||
        eng::real_gt(field(m, kLayer), l.layer) ||
        !in_reach(l, field(m, kX), field(m, kY), field(m, kScaledRadius)))
      continue;
    // A mesh whose outline was never built has no walls to cast.
    const double buffer = field(m, kShadowBuffer);
    if (eng::real_eq(buffer, -1)) continue;
    l.is_clear = 0;
    eng::matrix_set(eng::matrix_world, glr_detail::matrix_field(m, kWorldMatrix));
    eng::shader_set(shader);
    eng::shader_set_uniform_f(s.GLR_UNIF_LIGHT_NODEPTH_OFFSET, l.fp.offset_x, l.fp.offset_y);
    eng::shader_set_uniform_f(s.GLR_UNIF_LIGHT_NODEPTH_STRENGTH,
                              eng::max(l.strength, field(m, kShadowStrength)));
    eng::vertex_submit(buffer, eng::pr_trianglelist, -1);
    eng::shader_reset();
  }
}

/// Five passes of the shadow-sprite shader, back and forth between the light's two shadow-sprite
/// surfaces, spread the silhouettes of the first away from the light; the result ends in the
/// second. Only the first pass clears its target: each later one adds to what it holds.
void smear(const Light& l, double first, double second) {
  const GlrState& s = glr_state();
  const eng::AssetIndex shader = eng::asset_get_index("glr_shader_shadow_sprite");
  // The light's place in the surfaces' texture coordinates.
  const double ox = l.fp.scaled_xorigin / l.fp.scaled_width;
  const double oy = l.fp.scaled_yorigin / l.fp.scaled_height;
  const auto pass = [&](double from, double to, double scale, bool clear) {
    eng::surface_set_target(to);
    if (clear) eng::draw_clear_alpha(eng::c_black, 0);
    eng::shader_set(shader);
    eng::shader_set_uniform_f(s.GLR_UNIF_LIGHT_OFFSET_SPR, ox, oy);
    eng::shader_set_uniform_f(s.GLR_UNIF_LIGHT_SCALE_SPR, scale);
    eng::draw_surface(from, 0, 0);
    eng::shader_reset();
    eng::surface_reset_target();
  };
  pass(first, second, kSmearScale, true);
  double power = kSmearFirstPower;
  for (int i = 0; i < 2; ++i) {
    power *= kSmearPowerGrowth;
    pass(second, first, eng::power(kSmearScale, power), false);
    power *= kSmearPowerGrowth;
    pass(first, second, eng::power(kSmearScale, power), false);
  }
}

/// The silhouettes of the shadow sprites of `lists` (a list and how many of its entries to draw)
/// into the light's first shadow-sprite surface, cleared first, smeared into the second when any
/// was drawn. False when a surface cannot be made.
bool shadow_sprite_stage(Light& l, std::initializer_list<std::pair<eng::DsId, int>> lists) {
  if (!ensure_surface(l, glr_light::kShadowSpriteSurface)) return false;
  const double first = field(l.id, glr_light::kShadowSpriteSurface);
  eng::surface_set_target(first);
  eng::draw_clear_alpha(eng::c_black, 0);
  project_sprites(l);
  // A mirrored shadow sprite must not be lost.
  eng::d3d_set_culling(false);
  for (auto [list, count] : lists) draw_shadow_sprites(l, list, count);
  eng::d3d_set_culling(true);
  eng::d3d_transform_set_identity();
  eng::surface_reset_target();
  if (eng::is_true(l.is_clear)) return true;
  if (!ensure_surface(l, glr_light::kShadowSpriteSurface2)) return false;
  l.smeared = field(l.id, glr_light::kShadowSpriteSurface2);
  smear(l, first, l.smeared);
  return true;
}

/// The smeared shadow sprites over the base image, at the light's shadow strength.
void draw_smeared(const Light& l) {
  if (!eng::is_true(l.is_clear))
    eng::draw_surface_ext(l.smeared, 0, 0, 1, 1, 0, eng::c_white, l.strength);
}

/// A static light's cache of its base image with the static casters' shadows, made when it was
/// dropped or lost. False when a surface cannot be made; a cache that cannot be made is not
/// stored, so the next frame tries again.
bool bake_static_cache(Light& l) {
  if (eng::surface_exists(field(l.id, glr_light::kStaticSurface))) return true;
  const GlrState& s = glr_state();
  // The light's image is drawn again from the new cache.
  set_field(l.id, glr_light::kClear, 0);
  const double cache = eng::surface_create(l.fp.width, l.fp.height);
  if (!eng::surface_exists(cache)) return false;
  set_field(l.id, glr_light::kStaticSurface, cache);
  l.is_clear = 1;
  if (shadow_sprites_on(s) &&
      !shadow_sprite_stage(l, {{s.GLR_SPR_STC_LIST, eng::ds_list_size(s.GLR_SPR_STC_LIST)}}))
    return false;
  eng::surface_set_target(cache);
  draw_base_image(l);
  draw_smeared(l);
  glr_set_light_projection(l.x, l.y, l.rotation, l.fp);
  draw_mesh_shadows(l, s.GLR_MESH_STC_LIST);
  eng::d3d_transform_set_identity();
  eng::surface_reset_target();
  return true;
}

/// The frame's shadow sprites: for a static light only the dynamic ones, its static ones being in
/// its cache. While their shader is missing the stage does not run, so no shadow sprite reaches a
/// light.
bool frame_shadow_sprites(Light& l) {
  const GlrState& s = glr_state();
  l.is_clear = 1;
  const int statics = eng::ds_list_size(s.GLR_SPR_STC_LIST);
  const int dynamics = eng::ds_list_size(s.GLR_SPR_DYN_LIST);
  if (!shadow_sprites_on(s) || (statics == 0 && dynamics == 0)) return true;
  if (l.is_static) return shadow_sprite_stage(l, {{s.GLR_SPR_DYN_LIST, dynamics}});
  return shadow_sprite_stage(l, {{s.GLR_SPR_STC_LIST, statics}, {s.GLR_SPR_DYN_LIST, dynamics}});
}

/// The light's own surface: its base image again when something was drawn over it last time or
/// the surface had to be made again, then this frame's shadows. False when the surface cannot be
/// made.
bool draw_light_image(Light& l) {
  const GlrState& s = glr_state();
  // A surface made again is blank: kept as it is, a light that casts no shadow would stay dark
  // from a lost surface on.
  const bool kept = eng::is_true(field(l.id, glr_light::kClear)) &&
                    eng::surface_exists(field(l.id, glr_light::kSurface));
  if (!ensure_surface(l, glr_light::kSurface)) return false;
  eng::surface_set_target(field(l.id, glr_light::kSurface));
  if (!kept) {
    if (l.is_static)
      eng::draw_surface_stretched(field(l.id, glr_light::kStaticSurface), 0, 0, l.fp.width,
                                  l.fp.height);
    else
      draw_base_image(l);
  }
  draw_smeared(l);
  if (eng::ds_list_size(s.GLR_DEP_DYN_LIST) > 0) {
    project_sprites(l);
    eng::d3d_set_culling(false);
    draw_shadow_depth_sprites(l, s.GLR_DEP_DYN_LIST);
    eng::d3d_set_culling(true);
    eng::d3d_transform_set_identity();
  }
  glr_set_light_projection(l.x, l.y, l.rotation, l.fp);
  draw_mesh_shadows(l, s.GLR_MESH_DYN_LIST);
  if (!l.is_static) draw_mesh_shadows(l, s.GLR_MESH_STC_LIST);
  eng::d3d_transform_set_identity();
  set_field(l.id, glr_light::kClear, l.is_clear);
  eng::surface_reset_target();
  return true;
}

/// Culls the light and reads it. False when the light takes no part in this frame.
bool take_light(double id, const GlrView& view, Light& l) {
  using namespace glr_light;
  if (!glr_detail::is_record(id, kFieldCount, kLightKind) || !eng::is_true(field(id, kActive)))
    return false;
  const double xscale = field(id, kXScale), yscale = field(id, kYScale);
  if (eng::real_eq(xscale, 0) || eng::real_eq(yscale, 0)) return false;
  l.id = id;
  l.x = field(id, kX);
  l.y = field(id, kY);
  l.reach = field(id, kScaledRadius);
  const double dx = l.x - eng::clamp(l.x, view.left, view.right);
  const double dy = l.y - eng::clamp(l.y, view.top, view.bottom);
  const bool culled = eng::real_gt(dx * dx + dy * dy, l.reach * l.reach);
  set_field(id, kCulled, culled ? 1 : 0);
  if (culled) return false;

  l.sprite = field(id, kSprite);
  if (!eng::sprite_exists(l.sprite) || eng::sprite_get_width(l.sprite) == 0 ||
      eng::sprite_get_height(l.sprite) == 0)
    return false;
  l.colour = field(id, kColour);
  l.subimage = field(id, kSubimage);
  l.layer = field(id, kLayer);
  l.is_static = eng::is_true(field(id, kStatic));
  l.depth = field(id, kDepth);
  l.rotation = field(id, kRotation);
  l.strength = field(id, kShadowStrength);
  l.tolerance = field(id, kTolerance);
  l.fp = glr_light_footprint(l.sprite, xscale, yscale);
  // An unturned light whose sprite lies wholly outside the view has nothing to show, though its
  // circle meets the view: it stays visible, with last frame's image.
  if (eng::real_eq(l.rotation, 0)) {
    const double left = l.x - l.fp.scaled_xorigin, top = l.y - l.fp.scaled_yorigin;
    if (eng::real_gt(left, view.right) || eng::real_gt(top, view.bottom) ||
        eng::real_lt(left + l.fp.scaled_width, view.left) ||
        eng::real_lt(top + l.fp.scaled_height, view.top))
      return false;
  }
  return true;
}

/// One light's stages; false when the pass must stop.
bool render_light(double id, const GlrView& view) {
  Light l;
  if (!take_light(id, view, l)) return true;
  if (l.is_static && !bake_static_cache(l)) return false;
  return frame_shadow_sprites(l) && draw_light_image(l);
}

}  // namespace

double glr_render_html5() {
  GlrState& s = glr_state();
  if (!s.initialised) return 0;
  const GlrViewStateKeeper keeper;
  // The smear's samples that leave a surface wrap around.
  eng::texture_set_repeat(true);
  const GlrView view = glr_view();
  if (!glr_render_main_surface_ready()) return 0;
  if (!glr_render_each_light([&](double light) { return render_light(light, view); })) return 0;

  if (glr_directional_shadows_on()) {
    if (!glr_directional_target(view)) return 0;
    // No depth texture: what the shader reads without one is the engine's.
    double j = 0;
    glr_directional_mesh_shadows(-1, j);
    eng::d3d_transform_set_identity();
    eng::surface_reset_target();
  }
  return 1;
}

}  // namespace game
