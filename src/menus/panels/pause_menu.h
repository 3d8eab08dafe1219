// The pause menu: the panel Escape opens over a running game.
#pragma once

#include "gui/buttons.h"

namespace game {

class obj_PauseMenuPanel : public obj_GuiElement {
 public:
  double settingsActive = 0;  ///< 1 while the pause menu shows
  /// Its picture belongs to the screen while the menu is open, never to the world at (0, 0).
  // Stand-in: the open menu is not drawn on the screen yet.
  void draw() override {}
};

/// Opens or closes the pause menu. Returns 0.
// Stand-in: the menu has no buttons yet and closes no other panel first; only whether it is open
// is kept.
double scr_toggle_pause_menu();

}  // namespace game
