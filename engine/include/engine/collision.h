// Collision masks, the queries over them and the collision events of the frame. An instance's mask
// is its mask sprite's box (mask_index, else sprite_index) scaled and turned with the instance; an
// instance with neither is a point. Deactivated and destroyed instances are never found. The
// instance-side queries (place_meeting, distance_to_object ...) are members of eng::Instance.
//
// Rules every query follows:
// - A bounding box is the closed rectangle of whole pixels [bbox_left, bbox_right] x [bbox_top,
//   bbox_bottom]. The edges are the mask's transformed edges cut to whole pixels (the right and
//   bottom ones then step back one pixel), so a 32 x 32 mask at (0, 0) spans 0..31 and a point
//   mask at (10.7, 3.2) is the pixel (10, 3). Boxes in neighbouring 32-pixel cells do not overlap.
// - Distances between boxes, and from a box to a point, are Euclidean gaps between those closed
//   rectangles: 0 when they overlap, 1 for boxes in neighbouring cells, and for two point masks
//   the distance of the cut positions. From an instance to itself, or to no instance, the
//   distance is 1,000,000.
// - Shapes: a mask sprite's shape ("rectangle", "ellipse" or "diamond", inscribed in its box) is
//   used by instance-against-instance tests (collision events, place_*, instance_place,
//   instance_position, position_meeting) and by the collision_* queries when `precise` is true.
//   Precise tests are per pixel: a pixel belongs to a shaped mask when its centre lies inside the
//   shape. An unrotated rectangle (or one turned by a multiple of 90 degrees) is its box.
// - Collision events run in every step of overlap, in the frame's collision stage: each instance
//   whose class has a handler for the other's object or an ancestor of it (the nearest one's
//   handler runs), receivers and partners in event order, each side in its own object's turn. A
//   partner destroyed or moved apart meanwhile is skipped; when either is solid, both go back to
//   xprevious / yprevious before the handler runs, unless the handler's own test lets the pair
//   pass (EventTable::collision). Instances made during the stage (a blast left by a shot's
//   impact) meet what they overlap in a later round of the same stage, after every receiver's
//   turn, in event order and only in the pairs that hold one of them.
// - A target is read as everywhere else (runtime.h): an id, all, self, other, noone, or an object
//   with its children. Where several instances match, the one returned is the first by object
//   index, then creation order.
#pragma once

#include <vector>

#include "engine/ids.h"

namespace eng {

class Instance;

/// The instance of target whose mask covers the point (the caller included), or noone.
InstanceId instance_position(double x, double y, InstanceId target);
/// Whether an instance of target covers the point (the caller included).
bool position_meeting(double x, double y, InstanceId target);

/// The instance of target that the point lies on, or noone. notme leaves the calling instance out.
InstanceId collision_point(double x, double y, InstanceId target, bool precise, bool notme);
/// The instance of target meeting the rectangle between two corners given in any order (edges
/// included), or noone.
InstanceId collision_rectangle(double x1, double y1, double x2, double y2, InstanceId target,
                               bool precise, bool notme);
/// The instance of target meeting the disc of radius r around (x, y) (edge included), or noone.
InstanceId collision_circle(double x, double y, double r, InstanceId target, bool precise,
                            bool notme);
/// The instance of target meeting the ellipse inscribed in the rectangle between two corners, or
/// noone.
InstanceId collision_ellipse(double x1, double y1, double x2, double y2, InstanceId target,
                             bool precise, bool notme);
/// The instance of target meeting the segment from (x1, y1) to (x2, y2), or noone.
InstanceId collision_line(double x1, double y1, double x2, double y2, InstanceId target,
                          bool precise, bool notme);

/// Every active instance of obj (children included) whose box lies within `range` of the caller's
/// box, as distance_to_object measures the gap (a range that is not a number reaches every one),
/// in creation order, the caller left out. Only the instances near the caller are looked at, so a
/// unit choosing among a horde pays for its neighbours, not for the horde.
std::vector<Instance*> instances_within(const Instance& self, double range, ObjectIndex obj);

}  // namespace eng
