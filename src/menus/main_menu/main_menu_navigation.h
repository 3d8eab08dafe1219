// Moving between the main menu's pages, and leaving the menu for a mission. A page is shown by
// activating its instances and hidden by deactivating them; nothing is made or destroyed. Every
// switch acts as each menu controller and does nothing without one. A flag counts as on above
// 0.5; each returns 0.
#pragma once

#include <string>

namespace game {

/// Shows the five column buttons, hiding the start and back buttons and the open chapter's
/// missions, and makes the top level the page; hiding leaves the page as it was.
double scr_toggle_main_menu_top_level(double on);
/// Shows or hides the five chapter buttons.
double scr_toggle_campaign_chapter_menu(double on);
/// Hides the chapter buttons and opens the missions of `chapter` (0 .. 4) with the difficulties
/// and the back and start buttons; the campaign becomes the page. -1 hides every chapter's
/// missions, the difficulties and the back button and changes the page not.
double scr_toggle_campaign_tab(double chapter);
/// Shows the survival maps with the difficulties and the back and start buttons and makes
/// survival the page; hiding leaves the page as it was.
double scr_toggle_main_menu_survival(double on);
/// Shows the settings page's rows, its apply button and the back button and makes settings the
/// page; hiding leaves the page as it was.
double scr_toggle_main_menu_settings(double on);
/// Switches the campaign lists (tab 1), the survival page (2) or the settings rows (3), showing
/// one hides the other two; the page number is left alone, any other tab does nothing.
double scr_toggle_menu_tab(double tab, double on);
/// Leaves for `room` at the difficulty the menu's difficulty list shows, through the loading
/// card, which carries on to the story intro of that room. A room whose map cannot be read is
/// not left for: a message box says so and the result is -1, else 0.
double scr_start_campaign(const std::string& room);

}  // namespace game
