// The settings panel of a running game, and the main menu's settings page.
#pragma once

#include "game/game_object.h"

namespace game {

class obj_SettingsPanel : public GameObject {
 public:
  double settingsActive = 0;  ///< 1 while the panel shows
};

/// Opens or closes every settings panel; -1 when it closed another panel instead, else 0.
// Stand-in: the panel has no rows yet and closes no other panel first; only whether it is open is
// kept.
double scr_toggle_settings();

/// Shows (on above 0.5) or hides the main menu's settings page. Returns 0.
// Stand-in: the page is not built yet; nothing shows.
double scr_toggle_main_menu_settings(double on);

}  // namespace game
