// Leaving, continuing, restarting and ending a game, and the game's web page.
#pragma once

#include <string_view>

namespace game {

/// The game's web page, opened by "btnWebsite".
inline constexpr std::string_view kGameWebPage = "https://thresked.example/";

/// The main menu's click, once, after a menu command has done its work.
void scr_play_menu_click();

}  // namespace game
