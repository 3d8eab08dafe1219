// The lighting library's shadow receivers.
#include "lighting/glr_receivers.h"

#include "engine/ds.h"
#include "lighting/glr_records.h"
#include "lighting/glr_state.h"

namespace game {

using namespace glr_receiver;

namespace {

// Field 0 of a receiver; the passes tell receivers by their list, not by it.
constexpr double kReceiverKindTag = 3;
constexpr glr_detail::RecordKind kReceiverKind{kFieldCount, kReceiverKindTag};

}  // namespace

eng::DsId glr_receiver_create(eng::AssetIndex sprite, double subimage, double x, double y,
                              double xscale, double yscale, double rotation) {
  const GlrState& s = glr_state();
  // Before glr_init there is no list that would ever draw or free it.
  if (!s.initialised) return -1;
  return glr_detail::create_record(
      s.GLR_RECEIVER_LIST, {kReceiverKindTag, 1, sprite, subimage, x, y, xscale, yscale, rotation,
                            glr_detail::SpriteFrame(sprite).corner_radius()});
}

void glr_receiver_destroy(double receiver) {
  glr_detail::destroy_registered(glr_state().GLR_RECEIVER_LIST, receiver);
}

void glr_receiver_destroy_all() {
  glr_detail::destroy_records(glr_state().GLR_RECEIVER_LIST, kFieldCount, kReceiverKindTag);
}

void glr_receiver_set_active(double receiver, double active) {
  kReceiverKind.set(receiver, kActive, active);
}

void glr_receiver_set_sprite(double receiver, eng::AssetIndex sprite, double subimage) {
  kReceiverKind.set(receiver, kSprite, {sprite, subimage});
}

void glr_receiver_set_transform(double receiver, double x, double y, double xscale, double yscale,
                                double rotation) {
  kReceiverKind.set(receiver, kX, {x, y, xscale, yscale, rotation});
}

double glr_receiver_get_active(double receiver) {
  return kReceiverKind.get(receiver, kActive);
}

}  // namespace game
