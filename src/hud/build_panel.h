// The build panel: chooses the building to place.
#pragma once

#include <initializer_list>
#include <string>

#include "construction/placement_fields.h"
#include "engine/ids.h"
#include "engine/object.h"
#include "game/game_object.h"

namespace game {

/// The build panel; the placement check of its preview runs in its own context.
/// Stand-in: the panel makes no buttons yet, so btnMap holds only the buttons others enter in it.
class obj_BuildPanel : public GameObject, public PlacementFields {
 public:
  double leftX = 0;  ///< 0 while the panel is open
  double category = 0;    ///< the category shown: 0 military, 1 economy, 2 town
  eng::DsId btnMap = -1;  ///< a build button's command (e.g. "btnBuildWall") to its button
  /// Loads the building costs; the panel starts closed, and its preview check starts half a
  /// second later.
  void create() override;
  void cleanup() override;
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

/// With every build panel: opens it when closed, shows `category` (0 military, 1 economy, 2 town)
/// and makes the button of `controlName` glow.
void scr_expand_building_panel(const std::string& controlName, double category);

/// With every build panel: locks the buttons of these commands, so the mission withholds them.
void scr_lock_build_buttons(std::initializer_list<const char*> controlNames);

}  // namespace game
