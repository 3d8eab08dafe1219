// The nearest instance of a large family by origin distance, from the broad phase's cells.
#pragma once

#include "engine/ids.h"

namespace eng::collision {

/// The active instance of obj or its children whose origin is nearest (x, y), a tie going to the
/// earliest created, as a scan of them all would find it: true with `found` set, or false where
/// a search outward from the point would cost about as much as that scan (a family of few
/// instances, a point or an instance far outside any room, a crowd far from the point).
bool nearest_origin(double x, double y, ObjectIndex obj, InstanceId& found);

}  // namespace eng::collision
