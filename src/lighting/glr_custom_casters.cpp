// Custom directional casters: their records and their place in the depth order.
#include "lighting/glr_custom_casters.h"

#include "engine/ds.h"
#include "engine/math.h"
#include "lighting/glr.h"
#include "lighting/glr_records.h"
#include "lighting/glr_state.h"

namespace game {

namespace {

using namespace glr_custom_caster;

constexpr double kCasterKindTag = 4;
constexpr glr_detail::RecordKind kCasterKind{kFieldCount, kCasterKindTag};

/// Takes the caster out of the depth order, when it stands there, and frees it.
void free_caster(double caster) {
  glr_detail::list_remove(glr_state().GLR_MESH_SORTED_LIST, caster);
  glr_detail::destroy_list(caster);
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
                   1, x, y, xscale, yscale, rotation,
                   glr_detail::SpriteFrame(sprite).corner_radius());
  glr_directional_custom_set_depth(caster, depth);
  eng::ds_list_add(s.GLR_DIR_CUSTOM_LIST, caster);
  return caster;
}

void glr_directional_custom_set_depth(double caster, double depth) {
  if (!kCasterKind.holds(caster)) return;
  const double d = eng::max(0, depth);
  glr_detail::set_field(caster, kDepth, d);
  const eng::DsId sorted = glr_state().GLR_MESH_SORTED_LIST;
  if (!eng::ds_exists(sorted, eng::ds_type_list)) return;
  // A caster given a new depth moves: left at its old place too, it would be drawn twice in the
  // depth pass, the second time out of order, and its id would outlive it there.
  glr_detail::list_remove(sorted, caster);
  glr_detail::insert_by_depth(sorted, caster, d);
}

void glr_directional_custom_destroy(double caster) {
  glr_detail::destroy_registered(glr_state().GLR_DIR_CUSTOM_LIST, caster, free_caster);
}

void glr_directional_custom_destroy_all() {
  glr_detail::destroy_records(glr_state().GLR_DIR_CUSTOM_LIST, kFieldCount, kCasterKindTag,
                              free_caster);
}

void glr_directional_custom_set_active(double caster, double active) {
  kCasterKind.set(caster, kActive, active);
}

void glr_directional_custom_set_sprite(double caster, eng::AssetIndex sprite, double subimage) {
  kCasterKind.set(caster, kSprite, {sprite, subimage});
  kCasterKind.set(caster, kReach, glr_detail::SpriteFrame(sprite).corner_radius());
}

void glr_directional_custom_set_shadow(double caster, eng::AssetIndex shadow_sprite,
                                       double shadow_subimage) {
  kCasterKind.set(caster, kShadowSprite, {shadow_sprite, shadow_subimage});
}

void glr_directional_custom_set_shadow_length(double caster, double length) {
  kCasterKind.set(caster, kShadowLength, length);
}

void glr_directional_custom_set_transform(double caster, double x, double y, double xscale,
                                          double yscale, double rotation) {
  kCasterKind.set(caster, kX, {x, y, xscale, yscale, rotation});
}

double glr_directional_custom_get_active(double caster) {
  return kCasterKind.get(caster, kActive);
}

double glr_directional_custom_get_sprite(double caster) {
  return kCasterKind.get(caster, kSprite);
}

double glr_directional_custom_get_subimage(double caster) {
  return kCasterKind.get(caster, kSubimage);
}

double glr_directional_custom_get_sprite_shadow(double caster) {
  return kCasterKind.get(caster, kShadowSprite);
}

double glr_directional_custom_get_subimage_new(double caster) {
  return kCasterKind.get(caster, kShadowSubimage);
}

}  // namespace game
