// What the save and load panels share: their place on the screen, their buttons, showing and
// hiding their parts, and giving way to another open panel.
#pragma once

#include "engine/ds.h"
#include "engine/ids.h"
#include "engine/math.h"
#include "engine/runtime.h"
#include "menus/panels/mission_panel.h"
#include "menus/settings/settings_panel.h"

namespace game::saved_games {

/// Where the parts of a saved-games panel stand in the GUI layer, centred on view 0 as it is now.
struct Layout {
  double panelX, panelY;  ///< the backdrop's corner
  double buttonX;         ///< both buttons' left edge
  double topButtonY;      ///< "Back"
  double bottomButtonY;   ///< "Save" or "Load", 50 pixels above the backdrop's bottom
  double listX, headY;    ///< the list's first entry
  double captionY;        ///< the save panel's "New Save" caption, its top
  double inputX, inputY;  ///< the save panel's name field
  double buttonH;
};
Layout layout();

/// A panel button with its command, made at a GUI place.
eng::InstanceId make_button(double x, double y, const char* command);
/// Destroys the panel's list of names, once.
void drop_names(eng::DsId& list);

template <class P>
bool is_open(const P* p) {
  return p && eng::real_eq(p->settingsActive, 1);
}

/// Toggles every panel of kind P (showing or hiding its parts by `show_parts(panel, on)`), unless
/// the panel of kind First, the settings or the mission panel is open: then the first of those
/// is closed instead and the result is -1. 0 otherwise, also without any P.
template <class P, class First, class ShowParts>
double toggle(double (*close_first)(), ShowParts show_parts) {
  double result = 0;
  eng::each<P>([&](P& p) {
    if (is_open(eng::first<First>())) {
      close_first();
      result = -1;
    } else if (is_open(eng::first<obj_SettingsPanel>())) {
      scr_toggle_settings();
      result = -1;
    } else if (is_open(eng::first<obj_MissionPanel>())) {
      scr_toggle_mission_panel();
      result = -1;
    } else {
      p.settingsActive = eng::is_true(p.settingsActive) ? 0 : 1;
      show_parts(p, eng::is_true(p.settingsActive));
    }
  });
  return result;
}

}  // namespace game::saved_games
