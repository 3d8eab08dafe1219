// The pause menu.
#include "menus/panels/pause_menu.h"

#include "engine/math.h"
#include "engine/runtime.h"

namespace game {

double scr_toggle_pause_menu() {
  eng::each<obj_PauseMenuPanel>(
      [](obj_PauseMenuPanel& p) { p.settingsActive = eng::is_true(p.settingsActive) ? 0 : 1; });
  return 0;
}

}  // namespace game
