// The in-game menu panels.
#include "menus/panels.h"

#include "engine/math.h"
#include "engine/runtime.h"

namespace game {

// Flips the open flag, for every pause menu panel or for the one save panel passed in.
void scr_toggle_pause_menu() {
  eng::each<obj_PauseMenuPanel>(
      [](obj_PauseMenuPanel& p) { p.isOpen = eng::is_true(p.isOpen) ? 0 : 1; });
}

void scr_toggle_save_menu(obj_SavegamePanel& self) {
  self.isOpen = eng::is_true(self.isOpen) ? 0 : 1;
}

}  // namespace game
