// The lighting library's shadow-depth sprites.
#include "lighting/glr_shadow_depths.h"

#include "engine/ds.h"
#include "lighting/glr_records.h"
#include "lighting/glr_state.h"

namespace game {

using namespace glr_shadowdepth;

namespace {

// Keeps each shadow-depth sprite as a list of numbers registered in GLR_DEP_DYN_LIST, which the
// light pass walks. Setters and getters go through one record kind, so an id that names no such
// record is ignored or reads as 0. Some setters write neighbouring fields in one call and so
// depend on the field order.
constexpr glr_detail::RecordKind kDepthSpriteKind{kFieldCount};

}  // namespace

eng::DsId glr_shadowdepth_create(eng::AssetIndex sprite, double subimage, double x, double y,
                                 double depth, double xscale, double yscale, double rotation) {
  const GlrState& s = glr_state();
  // Before glr_init there is no list that would ever draw or free it.
  if (!s.initialised) return -1;
  // The values follow the field order. The last is the reach at scale 1; the light pass multiplies
  // it by the larger absolute scale, so 50 at scales 3 and -4 becomes 200.
  return glr_detail::create_record(s.GLR_DEP_DYN_LIST,
                                   {1, sprite, subimage, x, y, depth, xscale, yscale, rotation,
                                    glr_detail::SpriteFrame(sprite).corner_radius()});
}

void glr_shadowdepth_destroy(double sprite) {
  glr_detail::destroy_registered(glr_state().GLR_DEP_DYN_LIST, sprite);
}

void glr_shadowdepth_destroy_all() {
  glr_detail::destroy_records(glr_state().GLR_DEP_DYN_LIST, kFieldCount, -1);
}

void glr_shadowdepth_set_active(double sprite, double active) {
  kDepthSpriteKind.set(sprite, kActive, active);
}

void glr_shadowdepth_set_depth(double sprite, double depth) {
  kDepthSpriteKind.set(sprite, kDepth, depth);
}

void glr_shadowdepth_set_sprite(double sprite, eng::AssetIndex frames, double subimage) {
  kDepthSpriteKind.set(sprite, kSprite, {frames, subimage});
  // A reach left from a smaller sprite would make the pass skip lights the new one touches.
  kDepthSpriteKind.set(sprite, kRadius, glr_detail::SpriteFrame(frames).corner_radius());
}

void glr_shadowdepth_set_transform(double sprite, double x, double y, double xscale, double yscale,
                                   double rotation) {
  // Two writes, because the depth sits between y and the x scale.
  kDepthSpriteKind.set(sprite, kX, {x, y});
  kDepthSpriteKind.set(sprite, kXScale, {xscale, yscale, rotation});
}

double glr_shadowdepth_get_active(double sprite) {
  return kDepthSpriteKind.get(sprite, kActive);
}

double glr_shadowdepth_get_depth(double sprite) {
  return kDepthSpriteKind.get(sprite, kDepth);
}

double glr_shadowdepth_get_sprite(double sprite) {
  return kDepthSpriteKind.get(sprite, kSprite);
}

double glr_shadowdepth_get_subimage(double sprite) {
  return kDepthSpriteKind.get(sprite, kSubimage);
}

}  // namespace game
