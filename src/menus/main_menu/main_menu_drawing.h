// The main menu's own drawing in the GUI layer: everything that is not a button.
#pragma once

#include <string>

#include "menus/main_menu/menu_controller.h"

namespace game {

/// The side bar with the logo, the open page's panel (the chosen mission's title, description and
/// the difficulty label, or the settings title) and the footer with the version.
void scr_draw_main_menu(obj_MenuController& self);

/// The footer's line for `year`.
std::string main_menu_footer(int year);

}  // namespace game
