// Custom directional casters: their records and their place in the depth order.
#include "lighting/glr_custom_casters.h"

#include "engine/ds.h"
#include "engine/math.h"
#include "lighting/glr.h"
#include "lighting/glr_records.h"
#include "lighting/glr_state.h"

namespace game {

namespace {

constexpr double kCasterKindTag = 4;

bool is_caster(double id) {
  return glr_detail::is_record(id, glr_custom_caster::kFieldCount, kCasterKindTag);
}

}  // namespace

eng::DsId glr_directional_custom_create(eng::AssetIndex sprite, double subimage,
                                        eng::AssetIndex shadow_sprite, double shadow_subimage,
                                        double x, double y, double depth, double xscale,
                                        double yscale, double rotation) {
  const GlrState& s = glr_state();
  // Before glr_init there is no list that would ever draw or free it.
  if (!s.initialised) return -1;
  const eng::DsId caster = eng::ds_list_create();
  // Active, the depth until its setter stores it, and a shadow of its sprite's own length.
  eng::ds_list_add(caster, kCasterKindTag, 1, 0, sprite, subimage, shadow_sprite, shadow_subimage,
                   1, x, y, xscale, yscale, rotation, glr_detail::SpriteFrame(sprite).corner_radius());
  glr_directional_custom_set_depth(caster, depth);
  eng::ds_list_add(s.GLR_DIR_CUSTOM_LIST, caster);
  return caster;
}

void glr_directional_custom_set_depth(double caster, double depth) {
  if (!is_caster(caster)) return;
  const double d = eng::max(0, depth);
  glr_detail::set_field(caster, glr_custom_caster::kDepth, d);
  const eng::DsId sorted = glr_state().GLR_MESH_SORTED_LIST;
  if (!eng::ds_exists(sorted, eng::ds_type_list)) return;
  // A caster given a new depth moves: left at its old place too, it would be drawn twice in the
  // depth pass, the second time out of order, and its id would outlive it there.
  glr_detail::list_remove(sorted, caster);
  glr_detail::insert_by_depth(sorted, caster, d);
}

}  // namespace game
