// The load panel.
#include "menus/panels/load_panel.h"

#include "engine/math.h"
#include "engine/runtime.h"

namespace game {

double scr_toggle_load_menu() {
  eng::each<obj_LoadgamePanel>(
      [](obj_LoadgamePanel& p) { p.settingsActive = eng::is_true(p.settingsActive) ? 0 : 1; });
  return 0;
}

}  // namespace game
