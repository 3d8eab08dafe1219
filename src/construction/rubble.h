// What a building leaves and keeps around it: the debris of a destroyed building, the invisible
// marker that keeps the cell below a large building free, and the refugees' tent.
#pragma once

#include "construction/structure.h"
#include "engine/object.h"
#include "game/game_object.h"

namespace game {

/// Debris on one 32-pixel cell: it fades by a tenth every 20 seconds and is gone at the eighth
/// fade, 160 seconds after it fell.
class obj_Rubble : public GameObject {
 public:
  /// Snaps to the cell of its creation point moved a pixel up and left, so a building whose corner
  /// lies on the grid leaves rubble on exactly its own cells.
  void create() override;
  static void events(eng::EventTable<obj_Rubble>& t);
  void fade();  ///< alarm 0
};

/// Laid just below the bottom edge of a hub, town hall, teleporter or transporter, which keeps it
/// in `buildingBlocker` and destroys it with itself; no building may be placed over it.
class obj_BuildingBlocker : public GameObject {};

/// A refugees' tent: a structure enemies pick last, glowing a cold white, that leaves rubble when
/// its health is gone.
class obj_DestructableTent : public obj_Structure {
 public:
  void create() override;
  void destroy() override;
  void step() override;
};

/// Rubble on the footprint of a destroyed building: one cell for a building up to 32 pixels wide,
/// else the 3 x 3 cells from its corner.
void leave_rubble(const eng::Instance& building);

}  // namespace game
