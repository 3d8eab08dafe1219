// The scripts that give an info box its buttons: the common ones (sleep, set home, upgrade,
// destroy, and the heroes' guard toggle) and the special ones of the armory, the forge, the lamps,
// the colour stations and the soldiers' upgrades. The recruit buttons and their slots are in
// recruitment_slots.h.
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
class obj_Structure;
class obj_Armory;

enum class InfoBoxGrid { Common, Special };

/// A square button of `box` in the grid's `column` and `row` (0 the upper row, 1 the lower), with
/// its command and tooltip; the caller puts it in the box's lists.
eng::InstanceId scr_make_info_box_button(obj_SelectedInfoBox& box, InfoBoxGrid grid, int column,
                                         int row, const std::string& command,
                                         const std::string& title, const std::string& description,
                                         double goldCost, double woodCost, double hoverType);

/// Destroys every button the box held and makes one for each flag that is true: "Toggle Sleep
/// (Z)", "Set home (T)", "Upgrade (U)" at `self`'s upgrade price as it is now, and "Destroy". All
/// the box's buttons are left hidden. Nothing when `infoBox` is no info box.
void scr_spawn_common_infobox_buttons(const obj_Structure& self, eng::InstanceId infoBox,
                                      bool hasSleep, bool hasSetHome, bool hasUpgrade,
                                      bool hasDestroy);

/// A soldier's special buttons, all hidden: the guard toggle "Toggle Guard Mode" in the upper row's
/// third cell, and the transforms to Centurian (upper row, first cell), Door-Breaker, Sniper and
/// Assault Soldier (the lower row), each at `self`'s upgrade price and carrying the kind in
/// `transformType`. The toggle is listed after the transforms.
void scr_spawn_soldier_upgrade_buttons(const obj_Structure& self, eng::InstanceId infoBox);

/// A hero's guard toggle "Toggle Guard Mode" in the cell a soldier has it, but among the box's
/// common buttons; every button of the box is left hidden. Nothing for a box without the common
/// buttons' lists.
void scr_spawn_follow_button(eng::InstanceId infoBox);

/// The armory's purchase buttons at its `level`: medkit and assault rifle ammunition, and from
/// level 2 sniper rifle and shotgun ammunition, 50 less a level (the wood of ammunition never
/// falls). They replace the ones it had; rebuilt while the box is shown, they stay shown.
void scr_spawn_armory_buttons(const obj_Armory& self, eng::InstanceId infoBox, double level);

/// One purchase button for each of the forge's upgrades not bought yet, 500 gold each. Rebuilt
/// while the box is shown, they stay shown.
void scr_spawn_forge_buttons(eng::InstanceId infoBox);

/// The box's special buttons become one hidden "Change Color" button with the given tooltip text
/// and command.
void scr_spawn_color_change_buttons(eng::InstanceId infoBox, const std::string& description,
                                    const std::string& command);
/// The same titled "Change Tuning".
void scr_spawn_change_tuning_buttons(eng::InstanceId infoBox, const std::string& description,
                                     const std::string& command);

}  // namespace game
