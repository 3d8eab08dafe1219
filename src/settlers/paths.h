// Routes of friendly units: planned on the unit's own grid to an instance, tested for reach
// without moving, or planned on the soldiers' shared grid to a point.
#pragma once

#include "engine/ids.h"

namespace game {

class obj_PlayerNPC;

/// Plans a walk to (target.x + dx, target.y + dy) on the unit's own grid, where every barrier but
/// the friendly units blocks the cells of its box; the goal's cell and the unit's own are freed.
/// A new path goes into `path` and is started at `moveSpeed` when a route exists. -1 when the
/// target is gone (nothing changes), else 0, route or not.
double scr_find_path(obj_PlayerNPC& self, eng::InstanceId target, double dx, double dy);
/// 1 when a route leads from the unit to the target's origin on its own grid, where every barrier
/// blocks (friendly units too) but the cell under each friendly unit is free, and with
/// `freeTargetCell` 1 the target's own cell. The route is left in `path`, never started.
double scr_check_for_path_to_obj(obj_PlayerNPC& self, eng::InstanceId target,
                                 double freeTargetCell);
/// Plans on the soldiers' shared grid to (gx, gy) and starts the walk when a route exists, showing
/// the walking sprite when it has some length. The new path (empty without a route).
eng::AssetIndex scr_find_path_coords(obj_PlayerNPC& self, double gx, double gy);

}  // namespace game
