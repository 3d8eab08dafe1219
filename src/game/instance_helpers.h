// Small questions about instances that every subsystem asks: on screen or not, the nearest or n-th
// nearest, every instance of a kind in a list or a distance-keyed queue, a list of buttons shown,
// hidden or thrown away, a gradual turn, a fair coin. None keeps state of its own.
//
// An object argument may be an object index (its children included) or an instance id, and means
// what `with` visits: active instances only. A list or queue that a helper returns belongs to the
// caller, who destroys it; scr_wipe_list is the one helper that destroys the list it is given.
#pragma once

#include "engine/ids.h"
#include "engine/instance.h"

namespace game {

/// 1 when the instance's position lies inside view 0 grown by 96 pixels on every side (bounds
/// included), else 0. Callers skip sounds, particles and drawing for what is off screen.
double in_view(const eng::Instance& self);
/// 1 when the instance lies inside the room grown by 96 pixels (92 on the right), else 0; 0 for
/// an id that names no active instance.
double in_view_other(eng::InstanceId inst);
/// 1 or 0, each with probability one half.
double half_chance();
/// The engine's random of n rounded: a whole number 0 to n, the two end values with half the
/// weight of the others. One draw.
double rounded_random(double n);
/// 0 for a multiple of 2, else 1 (non-integers are odd).
double is_odd(double n);

/// The n-th nearest instance of `obj` to (x, y) by the distance from each instance's box to the
/// point; n is held to 1 .. the instance count and truncated. Equal distances count one by one in
/// creation order. `noone` when there is none.
eng::InstanceId instance_nth_nearest(double x, double y, eng::InstanceId obj, double n);
/// What eng::instance_nearest(self.x, self.y, obj) gives (nearest origin, the earliest created
/// on a tie) when that instance's box lies within `reach` of self's box, else `noone`. Only the
/// instances round self are looked at, which holds while every instance of `obj` has its origin
/// inside its own box (the enemies are drawn round their middles). Self is never the answer.
eng::InstanceId instance_nearest_within(const eng::Instance& self, eng::ObjectIndex obj,
                                        double reach);
/// Deactivates every instance of `obj` whose origin lies on an instance of `region`. Returns 0.
double instance_deactivate_objects_in_region(eng::InstanceId obj, eng::InstanceId region);
/// Destroys every listed instance (deactivated ones too: each is activated first), then the
/// list. Returns 0.
double scr_wipe_list(eng::DsId list);
/// Activates (on) or deactivates an instance.
void set_active(eng::InstanceId id, bool on);
/// Activates every listed instance when `on` is true (above 0.5), else deactivates them; the list
/// stays. Returns 0.
double scr_toggle_list(eng::DsId list, double on);
/// Whichever of a and b is nearer to `self` by box distance; b on a tie or when a is missing.
eng::InstanceId scr_nearest_of(const eng::Instance& self, eng::InstanceId a, eng::InstanceId b);
/// A new list of the ids of every instance of exactly one object kind: that of the id given, or of
/// the object's first instance (its own before its children's). Empty when none exists.
eng::DsId scr_obj_to_list(eng::InstanceId obj);
/// Turns inst's `image_angle` toward target by turn_speed x 10 degrees a second while it is off by
/// more than a band of 30 x (1 - accuracy) degrees (accuracy held to 0.05 .. 0.95). The angle is
/// not wrapped. -1 when either is missing, else 0.
double scr_gradually_turn(eng::InstanceId inst, eng::InstanceId target, double turn_speed,
                          double accuracy);
/// A new priority queue of the instances of `obj` keyed by box distance to (x, y).
eng::DsId instance_queue_by_distance(double x, double y, eng::InstanceId obj);
/// A new priority queue of the instances of `obj` keyed by the distance of each origin to
/// (x1, y1) plus half its distance to (x2, y2).
eng::DsId instance_queue_by_summed_distance(double x1, double y1, double x2, double y2,
                                            eng::InstanceId obj);

}  // namespace game
