// The scripts that give an info box its buttons: the grid they stand in, the common ones (sleep,
// set home, upgrade, destroy, and the units' guard toggle) and the one special button of the lamps
// and the colour stations. A building with its own special buttons (the armory, the forge, the
// homes' recruit slots, the soldiers' upgrades) spawns them beside its own code, from the grid
// helpers here.
//
// Every button is a square button at a fixed place in the GUI layer, in two rows at the bottom of
// the view: the common grid's two columns at the info box's right edge, the special grid's three
// from its left edge. Each button's master is the box, so a click acts on the box's owner. A
// spawner run while the box is hidden leaves the new buttons deactivated; selecting the owner
// activates them.
#pragma once

#include <string>

#include "engine/ids.h"

namespace game {

class obj_SelectedInfoBox;

enum class InfoBoxGrid { Common, Special };

/// The tooltip of a button: its text alone, or with its price.
inline constexpr double kHoverPlain = 0, kHoverPriced = 2;

/// A square button of `box` in the grid's `column` and `row` (0 the upper row, 1 the lower), with
/// its command and tooltip; the caller puts it in the box's lists.
eng::InstanceId scr_make_info_box_button(obj_SelectedInfoBox& box, InfoBoxGrid grid, int column,
                                         int row, const std::string& command,
                                         const std::string& title, const std::string& description,
                                         double goldCost, double woodCost, double hoverType);

/// The margins both grids are laid out from; a spawner sets them before it makes its buttons.
void scr_set_info_box_borders(obj_SelectedInfoBox& box);
/// Destroys the buttons of `list` and the list, and makes a new, empty one in its place.
void scr_renew_info_box_list(eng::DsId& list);
/// Puts `button` among all the box's buttons and in `list`, one of the box's own lists.
void scr_list_info_box_button(obj_SelectedInfoBox& box, eng::DsId list, eng::InstanceId button);
/// Hides the buttons of `list` unless the box is shown.
void scr_hide_unless_shown(const obj_SelectedInfoBox& box, eng::DsId list);
/// The guard toggle "Toggle Guard Mode" of soldiers and heroes, in the special grid's upper row at
/// its third column, kept as the box's btnFollow; the caller lists it.
eng::InstanceId scr_make_follow_button(obj_SelectedInfoBox& box);

/// Destroys every button the box held and makes one for each flag that is true: "Toggle Sleep
/// (Z)", "Set home (T)", "Upgrade (U)" at the given price, and "Destroy". All the box's buttons
/// are left hidden. Nothing when `infoBox` is no info box. A structure's own box takes them
/// through scr_spawn_common_infobox_buttons.
void scr_spawn_common_buttons(eng::InstanceId infoBox, double upgradeGold, double upgradeWood,
                              bool hasSleep, bool hasSetHome, bool hasUpgrade, bool hasDestroy);

/// A hero's guard toggle "Toggle Guard Mode" in the cell a soldier has it, but among the box's
/// common buttons; every button of the box is left hidden. Nothing for a box without the common
/// buttons' lists.
void scr_spawn_follow_button(eng::InstanceId infoBox);

/// The box's special buttons become one hidden "Change Color" button with the given tooltip text
/// and command.
void scr_spawn_color_change_buttons(eng::InstanceId infoBox, const std::string& description,
                                    const std::string& command);
/// The same titled "Change Tuning".
void scr_spawn_change_tuning_buttons(eng::InstanceId infoBox, const std::string& description,
                                     const std::string& command);

}  // namespace game
