// The head of every light's iteration: culling against the view, the light's footprint and the
// matrices that place it, which every later stage of the light uses.
#include <cmath>
#include <limits>

#include "engine/assets.h"
#include "engine/ds.h"
#include "engine/math.h"
#include "engine/shaders.h"
#include "engine/surfaces.h"
#include "lighting/glr.h"
#include "lighting/glr_passes.h"
#include "lighting/glr_records.h"

namespace game {

using glr_detail::field;

namespace {

constexpr double kLightKindTag = 0;

// A sprite field as an asset index; -1 unless it is a number an index could be.
eng::AssetIndex sprite_index(double value) {
  if (!std::isfinite(value) || value < 0 || value > std::numeric_limits<int>::max()) return -1;
  return static_cast<eng::AssetIndex>(value);
}

// Copies what the later stages read of the record and works out the footprint; false when the
// light's sprite is empty.
bool read_light(double light, GlrLight& out) {
  using namespace glr_light;
  out.id = light;
  out.x = field(light, kX);
  out.y = field(light, kY);
  out.rotation = field(light, kRotation);
  out.depth = field(light, kDepth);
  out.xscale = field(light, kXScale);
  out.yscale = field(light, kYScale);
  out.colour = field(light, kColour);
  out.layer = field(light, kLayer);
  out.radius = field(light, kScaledRadius);
  out.strength = field(light, kShadowStrength);
  out.tolerance = field(light, kTolerance);
  out.is_static = eng::is_true(field(light, kStatic));
  out.sprite = field(light, kSprite);
  out.subimage = field(light, kSubimage);
  const eng::AssetIndex sprite = sprite_index(out.sprite);
  if (!eng::sprite_exists(sprite) || eng::sprite_get_width(sprite) == 0 ||
      eng::sprite_get_height(sprite) == 0)
    return false;
  out.fp = glr_light_footprint(sprite, out.xscale, out.yscale);
  return true;
}

// Only a light that is not turned is tested by its sprite's rectangle.
bool footprint_misses(const GlrLight& l, const GlrView& view) {
  const double left = l.x - l.fp.scaled_xorigin, top = l.y - l.fp.scaled_yorigin;
  const double right = left + l.fp.scaled_width, bottom = top + l.fp.scaled_height;
  return eng::real_gt(left, view.right) || eng::real_gt(top, view.bottom) ||
         eng::real_lt(right, view.left) || eng::real_lt(bottom, view.top);
}

}  // namespace

GlrStage glr_cull_light(obj_zovov_controller& self, double light, const GlrView& view,
                        GlrLight& out) {
  using namespace glr_light;
  if (!glr_detail::is_record(light, kFieldCount, kLightKindTag)) return GlrStage::SkipLight;
  if (!eng::is_true(field(light, kActive))) return GlrStage::SkipLight;
  if (eng::real_eq(field(light, kXScale), 0) || eng::real_eq(field(light, kYScale), 0))
    return GlrStage::SkipLight;

  // Culled when the light's circle does not touch the view rectangle.
  const double x = field(light, kX), y = field(light, kY);
  const double dx = x - eng::clamp(x, view.left, view.right);
  const double dy = y - eng::clamp(y, view.top, view.bottom);
  const double radius = field(light, kScaledRadius);
  const bool culled = eng::real_gt(dx * dx + dy * dy, radius * radius);
  glr_detail::set_field(light, kCulled, culled ? 1 : 0);
  if (culled) return GlrStage::SkipLight;

  if (!read_light(light, out)) return GlrStage::SkipLight;
  if (eng::real_eq(out.rotation, 0) && footprint_misses(out, view)) return GlrStage::SkipLight;
  out.depth_matrix =
      eng::matrix_multiply(glr_detail::matrix_field(light, kWorldMatrix), self.main_viewproj_mat);
  return GlrStage::Next;
}

double glr_light_work_surface(const GlrLight& light, int field_pos) {
  const auto record = static_cast<eng::DsId>(light.id);
  // Read as it is stored: a value that is not a surface id must not pass for surface 0.
  if (eng::surface_exists(eng::ds_list_find_value(record, field_pos)))
    return field(light.id, field_pos);
  const double surface = eng::surface_create(light.fp.width, light.fp.height);
  glr_detail::set_field(light.id, field_pos, surface);
  return eng::surface_exists(surface) ? surface : -1;
}

bool glr_reaches_light(const GlrLight& light, double x, double y, double reach) {
  return !eng::real_gt(eng::point_distance(x, y, light.x, light.y),
                       reach + light.radius - light.tolerance);
}

void glr_set_light_sprite_projection(const GlrLight& light) {
  const eng::Matrix target = eng::matrix_get(eng::matrix_projection);
  glr_set_light_projection(light.x, light.y, light.rotation, light.fp);
  eng::matrix_set(eng::matrix_projection, eng::matrix_multiply(target, light.fp.clip_matrix));
}

void glr_set_world_transform(const eng::Matrix& base, double xscale, double yscale, double rotation,
                             double x, double y) {
  eng::matrix_set(eng::matrix_world, base);
  eng::d3d_transform_add_scaling(xscale, yscale, 1);
  eng::d3d_transform_add_rotation_z(rotation);
  eng::d3d_transform_add_translation(x, y, 0);
}

}  // namespace game
