// The mission panel.
#include "menus/panels/mission_panel.h"

#include <cmath>
#include <string>

#include "engine/assets.h"
#include "engine/colour.h"
#include "engine/gfx.h"
#include "engine/math.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "engine/text.h"
#include "gui/button.h"
#include "gui/panel_buttons.h"
#include "menus/panels/load_panel.h"
#include "menus/panels/panel_backdrop.h"
#include "menus/panels/save_panel.h"
#include "menus/settings/settings_panel.h"
#include "missions/objective_panel.h"
#include "text/outlined_text.h"

namespace game {
namespace {

// Lays the mission panel out once from view 0's size, draws it while settingsActive is set, and
// shows or hides it through scr_toggle_mission_panel. The toggle gives way to an open load,
// settings or save panel: it closes that one and leaves this panel as it was. The flag and the
// button's activation change together there, so other code should go through the toggle rather
// than set the flag.
template <class Panel>
bool shown(const Panel* panel) {
  return panel && std::trunc(panel->settingsActive) > 0;
}

}  // namespace

void obj_MissionPanel::create() {
  const double w = eng::view_wview[0], h = eng::view_hview[0];
  // The pictures' sizes as real numbers: half of an odd size keeps its half pixel.
  const double frameW = eng::sprite_get_width(eng::asset_get_index("spr_PausePanel"));
  const double frameH = eng::sprite_get_height(eng::asset_get_index("spr_PausePanel"));
  const double boxW = eng::sprite_get_width(eng::asset_get_index("spr_LoadPanel"));
  const eng::AssetIndex button = eng::asset_get_index("spr_BtnDorvelShort");
  const double buttonW = eng::sprite_get_width(button), buttonH = eng::sprite_get_height(button);
  panelX = w / 2 - frameW / 2;
  panelY = h / 2 - frameH / 2;
  // Starts as shown so that the toggle at the end flips it to 0 and deactivates the button, which
  // must exist by then.
  settingsActive = 1;
  xxHeading = w / 2;
  // With h 1080, a 607-high frame and a 56-high button, panelY is 236.5 and this gives 236.5 + 50
  // + 84 = 370.5, half a button below the button's lower edge.
  yyHeading = panelY + 50 + 1.5 * buttonH;
  xxLoadPanel = w / 2 - boxW / 2;
  yyLoadPanel = panelY + 50 + 2 * buttonH;
  inc = eng::sprite_get_height(eng::asset_get_index("spr_Tasks"));
  xxMissionText = xxLoadPanel + 4;
  yyMissionText = yyLoadPanel + 4;
  sepMissionText = inc * 0.75;
  wMissionText = boxW - 8;
  btnCloseMissionPanel = create_command_button<obj_BtnDorvelShort>(w / 2 - buttonW / 2, panelY + 50,
                                                                   "btnCloseMissionPanel");
  // The other panels are made first and start closed, so this only hides the panel.
  scr_toggle_mission_panel();
}

void obj_MissionPanel::draw_gui_begin() {
  if (!eng::is_true(settingsActive)) return;
  draw_panel_backdrop(panelX, panelY, "Mission", xxHeading, yyHeading);
  eng::draw_sprite(eng::asset_get_index("spr_LoadPanel"), 0, xxLoadPanel, yyLoadPanel);
  // Read on every frame: a mission stage may change its description.
  const std::string desc = eng::get(eng::object_index_of<obj_ObjectivePanel>(),
                                    &obj_ObjectivePanel::desc, std::string{});
  // The width only wraps the text; a description taller than the box runs on below it.
  draw_text_outline_ext(xxMissionText, yyMissionText, desc, sepMissionText, wMissionText,
                        eng::c_white, eng::c_teal);
}

double scr_toggle_mission_panel() {
  double result = 0;
  eng::each<obj_MissionPanel>([&](obj_MissionPanel& panel) {
    // One pass closes at most one panel: with load and settings both open, load goes first.
    if (shown(eng::first<obj_LoadgamePanel>())) {
      scr_toggle_load_menu();
      result = -1;
    } else if (shown(eng::first<obj_SettingsPanel>())) {
      scr_toggle_settings();
      result = -1;
    } else if (shown(eng::first<obj_SavegamePanel>())) {
      scr_toggle_save_menu();
      result = -1;
    } else {
      panel.settingsActive = eng::is_true(panel.settingsActive) ? 0 : 1;
      // Tested after the flip, so the button follows the new state; left active, it would take
      // clicks while the panel is hidden.
      if (eng::is_true(panel.settingsActive))
        eng::instance_activate_object(panel.btnCloseMissionPanel);
      else
        eng::instance_deactivate_object(panel.btnCloseMissionPanel);
    }
  });
  return result;
}

}  // namespace game
