// The settings panel and the main menu's settings page.
#include "menus/settings/settings_panel.h"

#include "engine/math.h"
#include "engine/runtime.h"

namespace game {

double scr_toggle_settings() {
  eng::each<obj_SettingsPanel>(
      [](obj_SettingsPanel& p) { p.settingsActive = eng::is_true(p.settingsActive) ? 0 : 1; });
  return 0;
}

double scr_toggle_main_menu_settings(double) {
  return 0;
}

}  // namespace game
