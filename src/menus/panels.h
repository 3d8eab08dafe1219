// The in-game menu panels: pause, save, load, settings and the mission briefing.
#pragma once

#include "gui/buttons.h"

namespace game {

class obj_PauseMenuPanel : public obj_GuiElement {
 public:
  double isOpen = 0;  ///< 1 while the pause menu shows
  /// Its picture belongs to the screen while the menu is open, never to the world at (0, 0).
  // Stand-in: the open menu is not drawn on the screen yet.
  void draw() override {}
};
class obj_SavegamePanel : public GameObject {
 public:
  double isOpen = 0;  ///< 1 while the save panel shows
};
class obj_LoadgamePanel : public GameObject {};
class obj_SettingsPanel : public GameObject {};
class obj_MissionPanel : public GameObject {};

/// Opens or closes the pause menu.
// Stand-in: the menu has no buttons yet; only whether it is open is kept.
void scr_toggle_pause_menu();
/// Run by a save panel: opens or closes it.
// Stand-in: the panel has no buttons or name box yet; only whether it is open is kept.
void scr_toggle_save_menu(obj_SavegamePanel& self);

}  // namespace game
