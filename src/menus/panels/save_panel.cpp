// The save panel.
#include "menus/panels/save_panel.h"

#include "engine/math.h"
#include "engine/runtime.h"

namespace game {

double scr_toggle_save_menu() {
  eng::each<obj_SavegamePanel>(
      [](obj_SavegamePanel& p) { p.settingsActive = eng::is_true(p.settingsActive) ? 0 : 1; });
  return 0;
}

}  // namespace game
