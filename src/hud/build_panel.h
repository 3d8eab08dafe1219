// The build panel: chooses the building to place.
#pragma once

#include <string>

#include "construction/placement_fields.h"
#include "engine/ids.h"
#include "engine/object.h"
#include "game/game_object.h"

namespace game {

/// The build panel; the placement check of its preview runs in its own context. Missions lock
/// and light its buttons through `btnMap`, which exists before the mission's first stage runs.
/// Stand-in: the panel makes no buttons of its own yet; `btnMap` holds the build buttons put in
/// it, and the category it shows has no buttons to show.
class obj_BuildPanel : public GameObject, public PlacementFields {
 public:
  double leftX = 0;     ///< 0 while the panel is open
  double category = 0;  ///< the category shown: 0 military, 1 economy, 2 town
  eng::DsId btnMap = -1;  ///< a build button's control name ("btnBuildWall") to the button
  /// Loads the building costs; the panel starts closed, and its preview check starts half a
  /// second later.
  void create() override;
  void room_end() override;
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

/// Opens the build panel on `category` (0 military, 1 economy, 2 town) and makes the button of
/// `controlName` glow until it is clicked.
void scr_expand_building_panel(const std::string& controlName, double category);

/// The build button of `controlName` in the panel's map, or noone.
eng::InstanceId build_button(const std::string& controlName);

}  // namespace game
