// The pause menu: the panel Escape opens over a running game, a column of six buttons under the
// title "PAUSED" that lead back to the game, to the other panels or to the main menu.
#pragma once

#include "engine/ds.h"
#include "engine/ids.h"
#include "gui/button.h"

namespace game {

class obj_PauseMenuPanel : public obj_GuiElement {
 public:
  double settingsActive = 0;      ///< 1 while the pause menu shows
  double panelX = 0, panelY = 0;  ///< the panel's top-left corner in the GUI layer
  double xPauseText = 0, yPauseText = 0;
  eng::DsId btnList = -1;  ///< the six buttons, top to bottom
  eng::InstanceId btnResume = eng::noone, btnOpenMissionPanel = eng::noone,
                  btnOpenSavePanel = eng::noone, btnOpenLoadPanel = eng::noone,
                  btnOpenSettingsPanel = eng::noone, btnQuitGame = eng::noone;

  /// Lays the panel and its column out from view 0's size and starts hidden.
  void create() override;
  /// Its picture belongs to the screen while the menu is open, never to the world at (0, 0).
  void draw() override {}
  /// The panel and its title, under the buttons, which draw in the next GUI pass.
  void draw_gui_begin() override;
  void room_end() override;
};

/// Closes an open save, load or settings panel (the settings applied first) and returns -1;
/// with none of them open, shows the pause menu when hidden and hides it when shown, its buttons
/// with it, and returns 0. It never pauses or resumes the game.
double scr_toggle_pause_menu();

}  // namespace game
