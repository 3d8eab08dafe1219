// The load panel.
#include "menus/panels/load_panel.h"

#include "engine/math.h"
#include "engine/runtime.h"
#include "game/instance_helpers.h"
#include "menus/panels/panel_backdrop.h"
#include "menus/panels/save_lists.h"
#include "menus/panels/save_panel.h"
#include "menus/panels/saved_games_panel.h"
#include "menus/panels/scrolling_radio_menu.h"

namespace game {

// Places the panel and its two buttons, then has the list of saved games made, once the panel's
// other handles hold their starting values. The names in filelist are dropped both on destruction
// and at room end. Opening and closing runs through the toggle shared with the save panel, which
// gets the save panel's own toggle and a callback that switches this panel's parts.
void obj_LoadgamePanel::create() {
  const saved_games::Layout l = saved_games::layout();
  panelX = l.panelX;
  panelY = l.panelY;
  settingsActive = 1;
  btnLoadAndClosePanel =
      saved_games::make_button(l.buttonX, l.bottomButtonY, "btnLoadAndCloseLoadPanel");
  btnCloseLoadPanel = saved_games::make_button(l.buttonX, l.topButtonY, "btnCloseLoadPanel");
  selLoadGame = eng::noone;
  scrollingRadioMenuPanel = eng::noone;
  scr_refresh_load_game_list();
}

void obj_LoadgamePanel::destroy() {
  saved_games::drop_names(filelist);
}

void obj_LoadgamePanel::room_end() {
  saved_games::drop_names(filelist);
}

void obj_LoadgamePanel::draw_gui_begin() {
  if (eng::real_eq(settingsActive, 1)) draw_panel_backdrop(panelX, panelY);
}

double scr_toggle_load_menu() {
  return saved_games::toggle<obj_LoadgamePanel, obj_SavegamePanel>(
      scr_toggle_save_menu, [](obj_LoadgamePanel& p, bool on) {
        // The buttons and the list are instances of their own, so they have to be switched along
        // with the panel.
        set_active(p.btnLoadAndClosePanel, on);
        set_active(p.btnCloseLoadPanel, on);
        scr_toggle_scrolling_radio_menu(p.scrollingRadioMenuPanel, on ? 1 : 0);
      });
}

}  // namespace game
