// The light map's stages that the plain compositor (glr_draw) and the gamma compositor
// (glr_draw_gamma) share: whatever differs between them is set by the caller around each call.
#include "lighting/glr_light_map.h"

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
#include "lighting/glr_records.h"
#include "lighting/glr_state.h"

namespace game {

using glr_detail::field;

namespace {

double entry(eng::DsId list, int i) {
  return eng::ds_list_find_value(list, i).real();
}

// The squared distance from the view's rectangle to the point: 0 inside it.
double distance_sq_to_view(const GlrView& view, double x, double y) {
  // Clamping finds the nearest point of the rectangle, so each difference is 0 while the point
  // lies within that span. With the view's corner at (0, 0), the point (-30, -40) gives 900 + 1600
  // = 2500, a distance of 50.
  const double dx = x - eng::clamp(x, view.left, view.right);
  const double dy = y - eng::clamp(y, view.top, view.bottom);
  return dx * dx + dy * dy;
}

}  // namespace

// Creates the surface only when the handle no longer names one, and writes the new id back through
// the reference. A surface that exists is kept at the size it has, even if another is asked for.
// False means creation failed, so the caller must not draw to it.
bool glr_surface_ready(double& surface, double width, double height) {
  if (!eng::surface_exists(surface)) surface = eng::surface_create(width, height);
  return eng::surface_exists(surface);
}

void glr_light_map_projection(double width, double height) {
  eng::d3d_set_projection_ortho(0, 0, width, height, 0);
}

void glr_light_map_shadow_areas(const GlrView& view) {
  const GlrState& s = glr_state();
  const eng::DsId list = s.GLR_SHADOWAREA_LIST;
  const int n = eng::ds_list_size(list);
  // The sun's strength dims the areas here without a check that the sun is on. Illumination 0.5 at
  // strength 0.5 leaves 0.25 of the ambient colour, so an ambient channel of 0.6 is drawn as 0.15.
  const double k = 1 - s.GLR_DIRECTIONAL_STRENGTH;
  eng::shader_set(eng::asset_get_index("glr_shader_mesh_color"));
  for (int i = 0; i < n; ++i) {
    const double area = entry(list, i);
    if (!eng::is_true(field(area, glr_area::kActive))) continue;
    const double m = field(area, glr_area::kIllumination) * k;
    // Translations add up on the world matrix, so each area starts again from identity; otherwise
    // it would be shifted by the areas before it.
    eng::d3d_transform_set_identity();
    eng::d3d_transform_add_translation(field(area, glr_area::kX) - view.left,
                                       field(area, glr_area::kY) - view.top, 0);
    eng::shader_set_uniform_f(s.GLR_UNIF_MESH_COLOR, s.GLR_AMBIENT_R * m, s.GLR_AMBIENT_G * m,
                              s.GLR_AMBIENT_B * m, 1);
    eng::vertex_submit(field(area, glr_area::kBuffer), eng::pr_trianglestrip, -1);
  }
  eng::shader_reset();
  eng::d3d_transform_set_identity();
}

// Draws each chosen light's finished image into the current target, under whatever shader and
// blending the caller has set. Returns false when a light's surface could not be created; the
// lights ahead of it in the list are already drawn by then.
bool glr_light_map_lights(const GlrView& view, double intensity_uniform, GlrLights which) {
  const GlrState& s = glr_state();
  const eng::DsId list = s.GLR_LIGHT_LIST;
  // Multiplied in after a light's world matrix, this moves its room position to one measured from
  // the view's corner.
  const eng::Matrix from_view_corner =
      eng::matrix_build(-view.left, -view.top, 0, 0, 0, 0, 1, 1, 1);
  bool complete = true;
  for (int i = 0; i < eng::ds_list_size(list); ++i) {
    const double light = entry(list, i);
    using namespace glr_light;
    // The culled mark is the one glr_cull_light stores, so culling has to run before this for the
    // mark to fit the current view.
    if (!eng::is_true(field(light, kActive)) || eng::is_true(field(light, kCulled))) continue;
    // The two sides differ exactly when the light is of the kind not asked for: a static light is
    // passed over unless kStatic was given, a moving one if it was.
    if (which != GlrLights::kAll &&
        eng::is_true(field(light, kStatic)) != (which == GlrLights::kStatic))
      continue;
    const auto sprite = static_cast<eng::AssetIndex>(eng::int64(field(light, kSprite)));
    // A light of no sprite has no image to make; it must not hold back every other light.
    if (!eng::sprite_exists(sprite)) continue;
    double image = field(light, kSurface);
    if (!eng::surface_exists(image)) {
      // A new surface is transparent black: the light adds nothing until the next render draws it.
      image = eng::surface_create(eng::sprite_get_width(sprite), eng::sprite_get_height(sprite));
      // Stored in the record, so the light's later stages and the next frame find this surface
      // instead of creating another.
      glr_detail::set_field(light, kSurface, image);
      if (!eng::surface_exists(image)) {
        complete = false;
        // Leaving the loop rather than the function lets the world matrix still be reset below.
        break;
      }
    }
    // -1 means the caller's shader takes no intensity. Otherwise it is set before every draw,
    // since each light has its own.
    if (intensity_uniform != -1)
      eng::shader_set_uniform_f(intensity_uniform, field(light, kIntensity));
    eng::matrix_set(
        eng::matrix_world,
        eng::matrix_multiply(glr_detail::matrix_field(light, kWorldMatrix), from_view_corner));
    // The world matrix takes the unit square onto the light's footprint.
    eng::draw_surface_stretched(image, 0, 0, 1, 1);
  }
  eng::d3d_transform_set_identity();
  return complete;
}

// Draws the simple lights' sprites straight into the current target; they have no surface of their
// own and cast no shadows here. Culling is worked out afresh on each call and leaves no mark in
// the record.
void glr_light_map_simple_lights(const GlrView& view, const GlrSimpleLightDraw& how) {
  const eng::DsId list = glr_state().GLR_LIGHT_LIST_SIMPLE;
  for (int i = 0; i < eng::ds_list_size(list); ++i) {
    const double light = entry(list, i);
    using namespace glr_simple_light;
    if (!eng::is_true(field(light, kActive))) continue;
    const double xscale = field(light, kXScale), yscale = field(light, kYScale);
    if (how.skip_unscaled && (eng::real_eq(xscale, 0) || eng::real_eq(yscale, 0))) continue;
    // The larger scale gives a circle that covers the stretched sprite: radius 50 at scales 2 and
    // 1 reaches 100. A light whose circle just touches the view is still drawn.
    const double reach = field(light, kRadius) * eng::max(xscale, yscale);
    const double x = field(light, kX), y = field(light, kY);
    if (eng::real_gt(distance_sq_to_view(view, x, y), reach * reach)) continue;
    if (how.intensity_uniform != -1)
      eng::shader_set_uniform_f(how.intensity_uniform, field(light, kIntensity));
    eng::draw_sprite_ext(field(light, kSprite), field(light, kSubimage), x - view.left,
                         y - view.top, xscale, yscale, field(light, kRotation),
                         field(light, kColour), field(light, kAlpha));
  }
}

// Adds the occluders' and occluding instances' sprites to the depth surface without clearing it,
// so what it already holds stays beneath them. False means only that the surface could not be had;
// having nothing to draw counts as success.
bool glr_light_map_occluders(const GlrView& view) {
  glr_occlusion_settle();
  GlrState& s = glr_state();
  if (!glr_surface_ready(s.GLR_DEPTH_SURFACE, s.GLR_MAIN_SURFACE_WIDTH, s.GLR_MAIN_SURFACE_HEIGHT))
    return false;
  const eng::DsId occluders = s.GLR_OCCLUSION_LIST, instances = s.GLR_OCCLUSION_LIST_INST;
  // With the switch off the count is 0, which skips the occluders' loop but leaves the instances
  // to be drawn.
  const int occluder_count = s.occluder_switched_on ? eng::ds_list_size(occluders) : 0;
  const int instance_count = eng::ds_list_size(instances);
  // Returns before the target and shader are set, so there is nothing to restore.
  if (occluder_count == 0 && instance_count == 0) return true;

  eng::surface_set_target(s.GLR_DEPTH_SURFACE);
  // The projection is measured in room pixels, whatever the surface's own size: a width of 1280 at
  // zoom 2 lays 640 room pixels across it.
  glr_light_map_projection(s.GLR_WIDTH / s.GLR_ZOOM, s.GLR_HEIGHT / s.GLR_ZOOM);
  eng::shader_set(eng::asset_get_index("glr_shader_depth"));
  for (int i = 0; i < occluder_count; ++i) {
    const double o = entry(occluders, i);
    using namespace glr_occluder;
    if (!eng::is_true(field(o, kActive))) continue;
    const double x = field(o, kX), y = field(o, kY), radius = field(o, kScaledRadius);
    // Strictly nearer than its reach: one just touching the view casts nothing into it.
    if (!eng::real_lt(distance_sq_to_view(view, x, y), radius * radius)) continue;
    eng::draw_sprite_ext(field(o, kSprite), field(o, kSubimage), x - view.left, y - view.top,
                         field(o, kXScale), field(o, kYScale), field(o, kRotation), eng::c_black,
                         1);
  }
  // Occluding instances are not culled; one that is gone draws nothing.
  for (int i = 0; i < instance_count; ++i) {
    eng::with(static_cast<eng::InstanceId>(entry(instances, i)), [&](eng::Instance& inst) {
      eng::draw_sprite_ext(inst.sprite_index, inst.image_index, inst.x - view.left,
                           inst.y - view.top, inst.image_xscale, inst.image_yscale,
                           inst.image_angle, eng::c_black, 1);
    });
  }
  eng::shader_reset();
  eng::surface_reset_target();
  return true;
}

}  // namespace game
