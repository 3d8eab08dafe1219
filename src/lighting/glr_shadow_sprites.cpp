// The lighting library's shadow sprites.
#include "lighting/glr_shadow_sprites.h"

#include "engine/ds.h"
#include "engine/instance.h"
#include "engine/math.h"
#include "lighting/glr_records.h"
#include "lighting/glr_state.h"

namespace game {

using namespace glr_shadowsprite;

namespace {

// Keeps each shadow sprite as one flat engine list of fields, whose id is the handle callers hold,
// and files that id in one of two registries chosen by its static flag. Creation fills the fields
// in order and registers the record; the plain setters and getters go through this kind, which
// checks the id. Destroying and re-flagging read the stored flag to find the registry, so flag and
// registry have to change together.
constexpr glr_detail::RecordKind kShadowSpriteKind{kFieldCount};

/// The list a record of that static flag belongs in.
eng::DsId registry(double is_static) {
  const GlrState& s = glr_state();
  return eng::is_true(is_static) ? s.GLR_SPR_STC_LIST : s.GLR_SPR_DYN_LIST;
}

}  // namespace

eng::DsId glr_shadowsprite_create(eng::AssetIndex sprite, double subimage, double x, double y,
                                  double xscale, double yscale, double rotation, double is_static) {
  // Before glr_init there is no list that would ever draw or free it.
  if (!glr_state().initialised) return -1;
  // The values follow the field order, so a new or moved field must be matched here. The last one
  // is the reach, from the sprite's origin to its farthest corner before scaling: 8 x 8 with the
  // origin at (4, 4) gives sqrt(32), about 5.66.
  return glr_detail::create_record(
      registry(is_static), {1, is_static, 0, sprite, subimage, x, y, xscale, yscale, rotation,
                            glr_detail::SpriteFrame(sprite).corner_radius()});
}

eng::DsId glr_shadowsprite_create_from_instance(const eng::Instance& self, double is_static) {
  return glr_shadowsprite_create(static_cast<eng::AssetIndex>(self.sprite_index), self.image_index,
                                 self.x, self.y, self.image_xscale, self.image_yscale,
                                 self.image_angle, is_static);
}

void glr_shadowsprite_update_instance(const eng::Instance& self, double sprite) {
  // Engine properties are read as plain numbers.
  const auto num = [](double v) { return eng::Value(v); };
  // Seven fields in a row are written from kSprite on, so sprite to rotation must stay adjacent;
  // kRadius, which follows them, is not touched.
  kShadowSpriteKind.set(sprite, kSprite,
                        {num(self.sprite_index), num(self.image_index), num(self.x), num(self.y),
                         num(self.image_xscale), num(self.image_yscale), num(self.image_angle)});
}

void glr_shadowsprite_destroy(double sprite) {
  if (kShadowSpriteKind.holds(sprite))
    glr_detail::destroy_registered(registry(glr_detail::field(sprite, kStatic)), sprite);
}

void glr_shadowsprite_destroy_all() {
  const GlrState& s = glr_state();
  glr_detail::destroy_records(s.GLR_SPR_DYN_LIST, kFieldCount, -1);
  glr_detail::destroy_records(s.GLR_SPR_STC_LIST, kFieldCount, -1);
}

void glr_shadowsprite_set_active(double sprite, double active) {
  kShadowSpriteKind.set(sprite, kActive, active);
}

void glr_shadowsprite_set_layer(double sprite, double layer) {
  kShadowSpriteKind.set(sprite, kLayer, layer);
}

void glr_shadowsprite_set_static(double sprite, double is_static) {
  if (!kShadowSpriteKind.holds(sprite)) return;
  const eng::DsId from = registry(glr_detail::field(sprite, kStatic));
  const int at = eng::ds_list_find_index(from, sprite);
  // Without this an unchanged flag would list the record twice, and a changed one would leave it
  // in both lists.
  if (at >= 0) eng::ds_list_delete(from, at);
  eng::ds_list_add(registry(is_static), sprite);
  // The new flag goes in after the old one has served to find the list to leave.
  glr_detail::set_field(sprite, kStatic, is_static);
}

void glr_shadowsprite_set_transform(double sprite, double x, double y, double xscale, double yscale,
                                    double rotation) {
  kShadowSpriteKind.set(sprite, kX, {x, y, xscale, yscale, rotation});
}

double glr_shadowsprite_get_active(double sprite) {
  return kShadowSpriteKind.get(sprite, kActive);
}

double glr_shadowsprite_get_layer(double sprite) {
  return kShadowSpriteKind.get(sprite, kLayer);
}

}  // namespace game
