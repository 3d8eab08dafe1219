// The player soldiers' path controller and the wall grid that barriers mark their cells in.
#pragma once

#include "engine/ids.h"
#include "engine/instance.h"
#include "engine/motion.h"
#include "game/game_object.h"

namespace game {

/// One per play room.
class obj_PSoldierAIController : public GameObject {
 public:
  /// 32-pixel cells over the room; walls, buildings, rock and other barriers block theirs.
  eng::MpGridId blockgridWalls = -1;

  void create() override;
  void cleanup() override;
};

/// The walking units (friendly units and soldier props) take no cells, and their removal frees
/// none.
bool walks_on_psoldier_grid(eng::ObjectIndex obj);
/// Blocks every cell of the soldiers' wall grid that the instance's bounding box overlaps.
void scr_add_instance_to_psoldier_grid(eng::InstanceId instance);
/// Blocks (add above 0.5) or frees the cells from the cell of (x, y) over `self`'s scaled sprite
/// size in whole 32-pixel cells.
void scr_modify_psoldier_grid(const eng::Instance& self, double x, double y, double add);

}  // namespace game
