// The mission panel.
#include "menus/panels/mission_panel.h"

#include "engine/math.h"
#include "engine/runtime.h"

namespace game {

double scr_toggle_mission_panel() {
  eng::each<obj_MissionPanel>(
      [](obj_MissionPanel& p) { p.settingsActive = eng::is_true(p.settingsActive) ? 0 : 1; });
  return 0;
}

}  // namespace game
