// The build panel: the construction panel at the left edge of the screen, which chooses the
// building to place.
#pragma once

#include <string>

#include "engine/ids.h"
#include "engine/object.h"
#include "game/game_object.h"
#include "game/placement_fields.h"

namespace game {

class obj_Btn;

/// The build panel: a background that slides in from the left and back out, the five tabs
/// against its right edge (the action bar, the three categories, the removal tool), its toggle
/// button on top, and the two-column grid of the category shown. Its x and its buttons' places
/// are GUI pixels. Key C opens and closes it, Tab shows the next category, and while it is open
/// the top-row keys press the first twelve buttons of that category. While a building is being
/// placed it tests the cell under the mouse every step for the ghost, whose check runs in its
/// own context. Missions lock and light its buttons through `btnMap`, which exists before the
/// mission's first stage runs.
class obj_BuildPanel : public GameObject, public PlacementFields {
 public:
  double buildStartY = 0;  ///< top of the tab column
  double leftX = 0;        ///< where the panel slides to: 0 open, minus its width closed
  double isOpen = 0;       ///< 1 while leftX is 0
  double scrollSpeed = 0;  ///< how far the last step that moved the panel moved it
  eng::DsId btnMap = -1;   ///< a build button's control name ("btnBuildWall") to the button
  /// The three category lists, in order: constMilitary, constEconomy, constTown. Each holds its
  /// buttons in catalogue order.
  eng::DsId constCategories = -1;
  eng::DsId constMilitary = -1, constEconomy = -1, constTown = -1;
  /// Per category, in order, a two-entry list: the y of its title and the title.
  eng::DsId constTextList = -1;
  double activeCategory = 0;  ///< the category shown: 0 military, 1 economy, 2 town
  eng::DsId tabList = -1;     ///< the three category tabs, in category order
  eng::InstanceId btnToggleBuild = eng::noone;
  eng::InstanceId btnToggleActionPanel = eng::noone;
  eng::InstanceId btnToggleDelete = eng::noone;
  double buildTapeY = 0;  ///< top of the category band: its title and its first grid row

  /// Loads the building costs and makes the tabs, the toggle and every build button, the
  /// military ones shown; the panel stands open and starts closing at once.
  void create() override;
  /// The slide, then the hot keys while open or opening, then Tab; paused or not.
  void step() override;
  /// Frees the lists and the map; the buttons end with the room.
  void room_end() override;
  /// The background, "Construction" and the category's title, unless the HUD is hidden.
  void draw_gui_begin() override;
  /// In the room: the picture of what build mode would place, under the mouse.
  void draw() override;
  static void events(eng::EventTable<obj_BuildPanel>& t);
  /// Alarm 0, every step: while a building is being placed, the placement check of the cell under
  /// the mouse (for a wall tower, its own check) goes to the controller's buildingPlacementState
  /// for the ghost's colour.
  void check_placement();
  /// User event 0: the next category, after town military again.
  void next_category();
  /// Key C released: opens a closed panel (closing an open action bar) or closes an open one;
  /// nothing while paused or with the console open. The only place the panel's target changes.
  void toggle();
  /// The button list of a category, or -1 for a number that is no category.
  eng::DsId category_list(double category) const;
  /// Shows the buttons of `category` and hides every other category's.
  void show_category(double category);

 private:
  /// Moves the panel and everything on it `dx` pixels across.
  void slide_by(double dx);
  /// The hot key of the category's n-th button: presses it as a click would. False when that
  /// key was not let go this step or the category has no n-th button.
  bool scr_build_keybind(double category, int n);
};

/// A new build button of `controlName` with its caption, appended to `list` and entered in `map`.
eng::InstanceId scr_create_const_btn(const std::string& controlName,
                                     const std::string& hoverDescription, eng::DsId list,
                                     eng::DsId map);

/// Performs the key C release of every build panel: opens a closed one or closes an open one.
void toggleBuildMenu();

/// Opens the build panel on `category` (0 military, 1 economy, 2 town) and makes the button of
/// `controlName` glow until it is clicked. Paused or with the console open, the panel stays shut
/// but still turns to the category and lights the button.
void scr_expand_building_panel(const std::string& controlName, double category);

/// The command "btnConstTab" of a category tab: the tab of the category shown opens or closes the
/// panel; another turns the panel to its category and opens it.
void scr_build_tab_command(double tabValue);

/// The build button of `controlName` in the panel's map, or noone.
eng::InstanceId build_button(const std::string& controlName);
/// The same button, shown or hidden with its category (a mission locks both), or nullptr.
obj_Btn* build_button_instance(const std::string& controlName);

}  // namespace game
