// Instance helpers.
#include "game/instance_helpers.h"

#include <cmath>
#include <vector>

#include "engine/clock.h"
#include "engine/collision.h"
#include "engine/ds.h"
#include "engine/math.h"
#include "engine/random.h"
#include "engine/rooms.h"
#include "engine/runtime.h"

namespace game {

namespace {
constexpr double kViewMargin = 96;       // pixels
constexpr double kRoomMarginRight = 92;  // pixels; the other three sides keep 96
// One unit of turn_speed is 10 degrees a second, since a second has 1,000,000 microseconds; a
// turn_speed of 10 over a step of 20,000 microseconds turns 2 degrees.
constexpr double kTurnPerMicrosecond = 1.0 / 100000;

/// Every active instance of obj (children included), in creation order.
template <class F>
void visit(eng::InstanceId obj, F&& f) {
  for (eng::Instance* inst : eng::collect(obj)) f(*inst);
}
}  // namespace

double in_view(const eng::Instance& self) {
  const double left = eng::view_xview[0], top = eng::view_yview[0];
  // With the view's left edge at 100 and a width of 640, x may run from 4 to 836 and still count.
  if (eng::real_gt(self.x, left + eng::view_wview[0] + kViewMargin)) return 0;
  if (eng::real_lt(self.x, left - kViewMargin)) return 0;
  if (eng::real_gt(self.y, top + eng::view_hview[0] + kViewMargin)) return 0;
  if (eng::real_lt(self.y, top - kViewMargin)) return 0;
  return 1;
}

double in_view_other(eng::InstanceId inst) {
  const eng::Instance* i = eng::find_active(inst);
  if (!i) return 0;
  if (eng::real_lt(i->x, -kViewMargin) || eng::real_gt(i->x, eng::room_width + kRoomMarginRight))
    return 0;
  if (eng::real_lt(i->y, -kViewMargin) || eng::real_gt(i->y, eng::room_height + kViewMargin))
    return 0;
  return 1;
}

double half_chance() {
  return eng::real_eq(rounded_random(1), 1) ? 1 : 0;
}

double rounded_random(double n) {
  // For n = 3 the draws below 0.5 give 0 and those from 2.5 up give 3, a sixth each, while 1 and 2
  // get a third each.
  return eng::round(eng::random(n));
}

double is_odd(double n) {
  // Testing the remainder against 0, not 1, also makes -3 and 2.5 odd, whatever sign or fraction
  // the remainder has.
  return eng::real_mod(n, 2) == 0 ? 0 : 1;
}

eng::InstanceId instance_nth_nearest(double x, double y, eng::InstanceId obj, double n) {
  // The upper limit is applied last, so with no instances n becomes 0, the loop below takes
  // nothing from the queue and the result stays noone.
  n = eng::min(eng::max(1.0, n), static_cast<double>(eng::instance_number(obj)));
  const eng::DsId queue = instance_queue_by_distance(x, y, obj);
  eng::InstanceId nearest = eng::noone;
  for (std::int64_t i = 0; i < eng::int64(n); ++i)
    nearest = static_cast<eng::InstanceId>(eng::ds_priority_delete_min(queue).real());
  eng::ds_priority_destroy(queue);
  return nearest;
}

namespace {
constexpr double kFirstNearReach = 64;  // pixels; the search widens four times a round from here
// How far an origin may lie outside its cut box, with rounding to spare.
constexpr double kOriginSlack = 3;

/// The instance nearest to self's origin among `near` (creation order), the first on a tie.
const eng::Instance* nearest_origin(const eng::Instance& self,
                                    const std::vector<eng::Instance*>& near, double& best) {
  const eng::Instance* found = nullptr;
  for (const eng::Instance* i : near) {
    const double dx = i->x - self.x, dy = i->y - self.y;
    const double d = dx * dx + dy * dy;
    // The strict comparison keeps the earlier instance on a tie. best is a squared distance, so
    // callers take its root before using it as pixels.
    if (!found || d < best) {
      found = i;
      best = d;
    }
  }
  return found;
}
}  // namespace

eng::InstanceId instance_nearest_within(const eng::Instance& self, eng::ObjectIndex obj,
                                        double reach) {
  // Written as a negation so that NaN is refused too; with NaN the loop's exit test could never be
  // true.
  if (!(reach >= 0)) return eng::noone;
  // The radius grows from 64 to 256 to 1024 and is cut to reach, so a reach of 500 tries 64, 256
  // and 500. Near instances are thus found without looking at the whole reach.
  for (double r = eng::min(reach, kFirstNearReach);; r = eng::min(reach, r * 4)) {
    double best = 0;
    // The search goes by boxes but the choice by origins, so this first find only sets an upper
    // limit on the origin distance for the second search.
    if (!nearest_origin(self, eng::instances_within(self, r, obj), best)) {
      if (r >= reach) return eng::noone;  // none within reach, so the nearest lies beyond it
      continue;
    }
    // Whatever lies nearer by origin than the one found has its box within this gap of self's.
    // The one found is kept in the wider search whatever its origin.
    const double gap =
        eng::max(r, std::sqrt(best) + self.distance_to_point(self.x, self.y) + kOriginSlack);
    const eng::Instance* nearest =
        nearest_origin(self, eng::instances_within(self, gap, obj), best);
    // The nearest origin alone decides: if its box lies beyond reach the answer is noone, even
    // when another instance's box is within it.
    return self.distance_to_object(nearest->id) <= reach ? nearest->id : eng::noone;
  }
}

double instance_deactivate_objects_in_region(eng::InstanceId obj, eng::InstanceId region) {
  visit(obj, [&](eng::Instance& i) {
    // An instance of obj that is itself a region instance is tested too, and goes when its origin
    // lies on its own box.
    if (eng::collision_point(i.x, i.y, region, false, false) != eng::noone)
      eng::instance_deactivate_object(i.id);
  });
  return 0;
}

double scr_wipe_list(eng::DsId list) {
  // The size is read again on every pass: a Destroy may change the list.
  for (int i = 0; i < eng::ds_list_size(list); ++i) {
    const auto id = static_cast<eng::InstanceId>(eng::ds_list_find_value(list, i).real());
    eng::instance_activate_object(id);
    eng::instance_destroy(id);
  }
  // The caller's id is dead from here on and must not be used again.
  eng::ds_list_destroy(list);
  return 0;
}

void set_active(eng::InstanceId id, bool on) {
  if (on)
    eng::instance_activate_object(id);
  else
    eng::instance_deactivate_object(id);
}

double scr_toggle_list(eng::DsId list, double on) {
  for (int i = 0; i < eng::ds_list_size(list); ++i)
    set_active(static_cast<eng::InstanceId>(eng::ds_list_find_value(list, i).real()),
               eng::is_true(on));
  return 0;
}

eng::InstanceId scr_nearest_of(const eng::Instance& self, eng::InstanceId a, eng::InstanceId b) {
  return eng::real_lt(self.distance_to_object(a), self.distance_to_object(b)) ? a : b;
}

eng::DsId scr_obj_to_list(eng::InstanceId obj) {
  const eng::DsId list = eng::ds_list_create();
  // An empty list, not -1, so the caller can read and destroy the result without a special case.
  if (!eng::instance_exists(obj)) return list;
  eng::ObjectIndex kind = -1;
  if (const eng::Instance* own = eng::find_active(obj)) {
    kind = own->object_index;
  } else {
    // The object's own instances first, a child's only when it has none.
    const auto ob = static_cast<eng::ObjectIndex>(obj);
    // kind takes the first child seen, gives way to the first instance of the object itself, then
    // stays fixed. Visiting Soft, Gold, Soft for their parent leaves Soft.
    visit(obj, [&](eng::Instance& i) {
      if (kind == ob) return;
      if (i.object_index == ob || kind < 0) kind = i.object_index;
    });
  }
  visit(kind, [&](eng::Instance& i) {
    // The visit brings in children of kind as well, so the exact match is what keeps them out.
    if (i.object_index == kind) eng::ds_list_add(list, i.id);
  });
  return list;
}

double scr_gradually_turn(eng::InstanceId inst, eng::InstanceId target, double turn_speed,
                          double accuracy) {
  const double s = turn_speed * kTurnPerMicrosecond;
  double a = eng::clamp(accuracy, 0.05, 0.95);
  eng::Instance* self = eng::find_active(inst);
  const eng::Instance* to = eng::find_target(target);
  if (!self || !to) return -1;
  // Accuracy becomes its complement, so a higher one narrows the band: 0.5 gives 15 degrees either
  // side, 0.95 gives 1.5.
  a = eng::abs(a - 1);
  const double dir = eng::point_direction(self->x, self->y, to->x, to->y);
  const double ang = self->image_angle;
  double d = ang - dir;
  // Beyond half a circle the difference is replaced by the short way round, with its sign
  // reversed: angle 350 and direction 10 give 340, then -20, so the angle rises instead of falling
  // through 180.
  if (eng::real_gt(eng::abs(d), 180))
    d = eng::real_gt(ang, dir) ? -((360 - ang) + dir) : (360 - dir) + ang;
  const double band = 30 * a;
  // The step is not cut to the angle left, so the turn comes to rest somewhere inside the band,
  // not exactly on the target.
  if (eng::real_gt(d, band)) {
    self->image_angle = ang - s * eng::delta_time();
  } else if (eng::real_lt(d, -band)) {
    self->image_angle = ang + s * eng::delta_time();
  }
  return 0;
}

eng::DsId instance_queue_by_distance(double x, double y, eng::InstanceId obj) {
  const eng::DsId queue = eng::ds_priority_create();
  visit(obj,
        [&](eng::Instance& i) { eng::ds_priority_add(queue, i.id, i.distance_to_point(x, y)); });
  return queue;
}

eng::DsId instance_queue_by_summed_distance(double x1, double y1, double x2, double y2,
                                            eng::InstanceId obj) {
  const eng::DsId queue = eng::ds_priority_create();
  visit(obj, [&](eng::Instance& i) {
    // Distances run from origins, not boxes. For points (544, 320) and (320, 320), an instance at
    // (512, 320) gets 32 + 0.5 x 192 = 128 and one at (448, 320) gets 96 + 0.5 x 128 = 160, so the
    // first leaves the queue earlier.
    eng::ds_priority_add(
        queue, i.id,
        eng::point_distance(i.x, i.y, x1, y1) + 0.5 * eng::point_distance(i.x, i.y, x2, y2));
  });
  return queue;
}

}  // namespace game
