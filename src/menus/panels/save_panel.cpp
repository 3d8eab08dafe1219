// The save panel.
#include "menus/panels/save_panel.h"

#include "engine/assets.h"
#include "engine/colour.h"
#include "engine/gfx.h"
#include "engine/math.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "engine/text.h"
#include "game/instance_helpers.h"
#include "menus/panels/input_box.h"
#include "menus/panels/load_panel.h"
#include "menus/panels/panel_backdrop.h"
#include "menus/panels/save_lists.h"
#include "menus/panels/saved_games_panel.h"
#include "menus/panels/scrolling_radio_menu.h"

namespace game {

// Makes the buttons and the name field at the shared layout's places, then has the list built from
// the save folder, which also closes the panel. Later the toggle flips settingsActive and shows or
// hides the parts to match, and the backdrop is drawn only while that flag is 1.
void obj_SavegamePanel::create() {
  const saved_games::Layout l = saved_games::layout();
  panelX = l.panelX;
  panelY = l.panelY;
  settingsActive = 1;
  xNewSaveText = eng::view_wview[0] / 2;
  yNewSaveText = l.captionY;
  btnSaveAndClosePanel =
      saved_games::make_button(l.buttonX, l.bottomButtonY, "btnSaveAndCloseSavePanel");
  btnCloseSavePanel = saved_games::make_button(l.buttonX, l.topButtonY, "btnCloseSavePanel");
  inputBox = eng::instance_create<obj_InputBox>(l.inputX, l.inputY);
  selSaveGame = eng::noone;
  scrollingRadioMenuPanel = eng::noone;
  // Building the list leaves the panel closed, with everything it just made.
  scr_refresh_save_game_list();
}

void obj_SavegamePanel::destroy() {
  // Dropping the names resets the id to -1, so it does no harm when the room's end has already
  // done it.
  saved_games::drop_names(filelist);
}

void obj_SavegamePanel::room_end() {
  saved_games::drop_names(filelist);
}

void obj_SavegamePanel::draw_gui_begin() {
  if (!eng::real_eq(settingsActive, 1)) return;
  draw_panel_backdrop(panelX, panelY, "New Save", xNewSaveText, yNewSaveText);
}

double scr_toggle_save_menu() {
  // An open load panel is closed by its own toggle, so its parts are hidden along with its flag.
  return saved_games::toggle<obj_SavegamePanel, obj_LoadgamePanel>(
      scr_toggle_load_menu, [](obj_SavegamePanel& p, bool on) {
        set_active(p.btnSaveAndClosePanel, on);
        set_active(p.btnCloseSavePanel, on);
        scr_toggle_input_box(p.inputBox, on ? 1 : 0);
        scr_toggle_scrolling_radio_menu(p.scrollingRadioMenuPanel, on ? 1 : 0);
      });
}

}  // namespace game
