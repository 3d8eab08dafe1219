// The main menu's pages: every control of the top-level column, the campaign, survival and
// settings pages, made once per visit of the menu room.
#pragma once

#include "menus/main_menu/menu_controller.h"

namespace game {

/// Builds every page at the room's size (after the window has been sized) and keeps its controls
/// in the controller's lists and variables; every control starts shown but the campaign start
/// button. The settings rows read their values from "settings.ini".
void scr_build_main_menu_pages(obj_MenuController& self);

}  // namespace game
