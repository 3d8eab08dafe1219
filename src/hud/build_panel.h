// The build panel: chooses the building to place.
#pragma once

#include "construction/placement_fields.h"
#include "engine/object.h"
#include "game/game_object.h"

namespace game {

/// The build panel; the placement check of its preview runs in its own context.
class obj_BuildPanel : public GameObject, public PlacementFields {
 public:
  double leftX = 0;  ///< 0 while the panel is open
  /// Loads the building costs; the panel starts closed, and its preview check starts half a
  /// second later.
  void create() override;
  /// In the room: the picture of what build mode would place, under the mouse.
  void draw() override;
  static void events(eng::EventTable<obj_BuildPanel>& t);
  /// Alarm 0, every step: while a building is being placed, the placement check of the cell under
  /// the mouse goes to the controller's buildingPlacementState for the preview's colour.
  void check_placement();
};

/// Opens a closed build panel or closes an open one; nothing while paused or with the console
/// open.
void toggleBuildMenu();

}  // namespace game
