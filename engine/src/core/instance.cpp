/*
 * Ties an instance's property fields to the bookkeeping that must follow a write to them. The
 * constructor records how far each property sits from the start of the object; property_written
 * uses that distance to get from a written field back to its Instance and runs the hook chosen at
 * compile time. The hooks mark the instance as moving, pass on to further hooks, or keep the polar
 * and cartesian forms of velocity in agreement. The remaining members derive sprite measurements
 * on demand or forward to the world and event code.
 */
#include "engine/instance.h"

#include <cmath>

#include "core/instance_book.h"
#include "core/world.h"
#include "engine/assets.h"
#include "engine/object.h"
#include "engine/runtime.h"

namespace eng {

namespace {
constexpr double kPi = 3.14159265358979323846;
}  // namespace

Instance::Instance() {
  // Every instance has the same layout; recording the offsets again costs a few stores.
  const char* base = reinterpret_cast<const char*>(this);
  // Distances are in bytes, since both pointers are viewed as char. The index given to each
  // property below must equal the slot passed to property_written for it, or the hook would
  // receive a wrong Instance address.
  auto at = [base](const void* member) { return reinterpret_cast<const char*>(member) - base; };
  detail::g_property_offset[0] = at(&x);
  detail::g_property_offset[1] = at(&y);
  detail::g_property_offset[2] = at(&hspeed);
  detail::g_property_offset[3] = at(&vspeed);
  detail::g_property_offset[4] = at(&speed);
  detail::g_property_offset[5] = at(&direction);
  detail::g_property_offset[6] = at(&sprite_index);
  detail::g_property_offset[7] = at(&mask_index);
  detail::g_property_offset[8] = at(&image_xscale);
  detail::g_property_offset[9] = at(&image_yscale);
  detail::g_property_offset[10] = at(&image_angle);
  detail::g_property_offset[11] = at(&solid);
  detail::g_property_offset[12] = at(&visible);
  detail::g_property_offset[13] = at(&timeline_index);
  detail::g_property_offset[14] = at(&gravity);
  detail::g_property_offset[15] = at(&depth);
  detail::g_property_offset[16] = at(&xprevious);
  detail::g_property_offset[17] = at(&yprevious);
  detail::g_property_offset[18] = at(&image_speed);
  detail::g_alarm_offset = at(&alarm);
}

namespace detail {

// The body lives in this source file, so a hook used from elsewhere needs an explicit
// instantiation below to link.
template <void (*Hook)(Instance&)>
void property_written(void* property, int slot) {
  Hook(*reinterpret_cast<Instance*>(static_cast<char*>(property) - g_property_offset[slot]));
}

// One for each hook a property member of Instance names.
template void property_written<position_changed>(void*, int);
template void property_written<sprite_changed>(void*, int);
template void property_written<mask_changed>(void*, int);
template void property_written<motion_changed>(void*, int);
template void property_written<polar_speed_changed>(void*, int);
template void property_written<cartesian_speed_changed>(void*, int);
template void property_written<depth_changed>(void*, int);
template void property_written<timeline_changed>(void*, int);
template void property_written<visibility_changed>(void*, int);
template void property_written<bbox_changed>(void*, int);

void motion_changed(Instance& inst) {
  mark_moving(inst);
}

void position_changed(Instance& inst) {
  mark_moving(inst);
  bbox_changed(inst);
}

void sprite_changed(Instance& inst) {
  mark_moving(inst);
  mask_changed(inst);
}

void polar_speed_changed(Instance& inst) {
  mark_moving(inst);
  const double rad = inst.direction.get() * kPi / 180.0;
  // This hook and cartesian_speed_changed write each other's fields, hence set_quiet instead of an
  // ordinary write. Speed 4 at direction 90 gives hspeed about 0 and vspeed -4.
  inst.hspeed.set_quiet(inst.speed.get() * std::cos(rad));
  inst.vspeed.set_quiet(-inst.speed.get() * std::sin(rad));
}

void cartesian_speed_changed(Instance& inst) {
  mark_moving(inst);
  const double h = inst.hspeed.get(), v = inst.vspeed.get();
  inst.speed.set_quiet(std::sqrt(h * h + v * v));
  // At zero velocity the angle is undefined, so the previous direction is kept while speed becomes
  // 0.
  if (h != 0 || v != 0) {
    double d = std::atan2(-v, h) * 180.0 / kPi;
    // atan2 yields -180 to 180; hspeed 0 with vspeed 3 gives -90, stored as 270.
    if (d < 0) d += 360.0;
    inst.direction.set_quiet(d);
  }
}

}  // namespace detail

int Instance::image_number() const {
  const SpriteInfo* s = assets().sprite(static_cast<AssetIndex>(sprite_index.get()));
  // Without a sprite the count is 0, so check before dividing by it.
  return s ? s->frames : 0;
}

double Instance::sprite_width() const {
  const SpriteInfo* s = assets().sprite(static_cast<AssetIndex>(sprite_index.get()));
  // The sign of the scale carries through: width 32 at image_xscale -2 gives -64.
  return s ? s->width * image_xscale.get() : 0;
}

double Instance::sprite_height() const {
  const SpriteInfo* s = assets().sprite(static_cast<AssetIndex>(sprite_index.get()));
  return s ? s->height * image_yscale.get() : 0;
}

double Instance::sprite_xoffset() const {
  const SpriteInfo* s = assets().sprite(static_cast<AssetIndex>(sprite_index.get()));
  // Unlike sprite_width, the origin is returned unscaled.
  return s ? s->xorigin : 0;
}

double Instance::sprite_yoffset() const {
  const SpriteInfo* s = assets().sprite(static_cast<AssetIndex>(sprite_index.get()));
  return s ? s->yorigin : 0;
}

void Instance::instance_destroy() {
  world().destroy(*this, true);
}

void Instance::event_user(int n) {
  // The eng:: qualifier is required, because the member's own name hides the free function.
  eng::event_user(id, n);
}

}  // namespace eng
