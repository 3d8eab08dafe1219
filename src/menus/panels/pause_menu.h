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

// The one rule of the menus and the pause: the pause menu shows only over a paused game, and
// every way out of it and of the panels it leads to (Escape, a "Back" that leads to play, a load
// that starts or is refused, a save that fails) ends in the running game with nothing of them
// left on screen. Only the save panel that Page Down opens shows over a running game, and going
// out of it leaves the game running.

/// True while the pause menu or a panel it leads to (mission, save, load, settings) shows.
bool menus_shown();
/// Closes whatever of the pause menu and its panels shows (the settings applied first); the pause
/// is left as it is.
void close_menus();
/// Back to play: closes whatever of the menus shows, then resumes the game.
void scr_back_to_play();
/// Escape in play: with any of the menus shown, back to play; else the pause menu shows and the
/// game pauses.
void scr_escape_to_pause_menu();
/// Page Down: with the save panel shown, back to play; else the save panel opens in place of
/// whatever of the menus shows, the pause left as it is (Page Down in play pauses nothing).
void scr_page_down_save_panel();

}  // namespace game
