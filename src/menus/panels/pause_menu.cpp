// The pause menu.
#include "menus/panels/pause_menu.h"

#include <utility>

#include "engine/assets.h"
#include "engine/colour.h"
#include "engine/gfx.h"
#include "engine/math.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "engine/text.h"
#include "game/pause.h"
#include "gui/button.h"
#include "gui/panel_buttons.h"
#include "menus/panels/load_panel.h"
#include "menus/panels/mission_panel.h"
#include "menus/panels/panel_backdrop.h"
#include "menus/panels/save_panel.h"
#include "menus/settings/settings_file.h"
#include "menus/settings/settings_panel.h"

namespace game {
namespace {

template <class Panel>
bool shown(const Panel* panel) {
  return panel && eng::is_true(panel->settingsActive);
}

/// The back step: closes the first open one of the panels the menu leads to. True when it did.
bool close_open_panel() {
  if (shown(eng::first<obj_SavegamePanel>())) {
    scr_toggle_save_menu();
  } else if (shown(eng::first<obj_LoadgamePanel>())) {
    scr_toggle_load_menu();
  } else if (shown(eng::first<obj_SettingsPanel>())) {
    // Leaving the settings keeps what the player set on them.
    scr_apply_settings();
    scr_toggle_settings();
  } else {
    return false;
  }
  return true;
}

}  // namespace

void obj_PauseMenuPanel::create() {
  const double w = eng::view_wview[0], h = eng::view_hview[0];
  // The pictures' sizes as real numbers: half of an odd size keeps its half pixel.
  const eng::AssetIndex panel = eng::asset_get_index("spr_PausePanel");
  const double panelW = eng::sprite_get_width(panel), panelH = eng::sprite_get_height(panel);
  const eng::AssetIndex button = eng::asset_get_index("spr_BtnDorvelShort");
  const double buttonW = eng::sprite_get_width(button), buttonH = eng::sprite_get_height(button);
  panelX = w / 2 - panelW / 2;
  panelY = h / 2 - panelH / 2;
  settingsActive = 1;
  btnList = eng::ds_list_create();
  const double columnX = w / 2 - buttonW / 2;
  double columnY = h / 2 - 3 * buttonH + 15;
  xPauseText = w / 2;
  yPauseText = h / 2 - panelH / 2 + 75;
  for (auto [field, command] : {std::pair{&obj_PauseMenuPanel::btnResume, "btnClosePauseMenu"},
                                {&obj_PauseMenuPanel::btnOpenMissionPanel, "btnOpenMissionPanel"},
                                {&obj_PauseMenuPanel::btnOpenSavePanel, "btnOpenSaveScreen"},
                                {&obj_PauseMenuPanel::btnOpenLoadPanel, "btnOpenLoadScreen"},
                                {&obj_PauseMenuPanel::btnOpenSettingsPanel, "btnOpenSettingsPanel"},
                                {&obj_PauseMenuPanel::btnQuitGame, "btnMainMenu"}}) {
    this->*field = create_command_button<obj_BtnDorvelShort>(columnX, columnY, command);
    // Edge to edge: each button starts where the one above ends.
    columnY += buttonH;
  }
  for (eng::InstanceId b : {btnResume, btnOpenMissionPanel, btnOpenSavePanel, btnOpenLoadPanel,
                            btnOpenSettingsPanel, btnQuitGame})
    eng::ds_list_add(btnList, static_cast<double>(b));
  // No other panel exists yet, so this only hides the menu.
  scr_toggle_pause_menu();
}

void obj_PauseMenuPanel::draw_gui_begin() {
  if (!eng::is_true(settingsActive)) return;
  draw_panel_backdrop(panelX, panelY, "PAUSED", xPauseText, yPauseText);
}

void obj_PauseMenuPanel::room_end() {
  eng::ds_list_destroy(btnList);
  btnList = -1;
}

double scr_toggle_pause_menu() {
  double result = 0;
  eng::each<obj_PauseMenuPanel>([&](obj_PauseMenuPanel& menu) {
    if (close_open_panel()) {
      result = -1;
      return true;
    }
    menu.settingsActive = eng::is_true(menu.settingsActive) ? 0 : 1;
    for (int i = 0; i < eng::ds_list_size(menu.btnList); ++i) {
      const auto b = static_cast<eng::InstanceId>(eng::ds_list_find_value(menu.btnList, i).real());
      if (eng::is_true(menu.settingsActive))
        eng::instance_activate_object(b);
      else
        eng::instance_deactivate_object(b);
    }
    return true;
  });
  return result;
}

bool menus_shown() {
  return shown(eng::first<obj_PauseMenuPanel>()) || shown(eng::first<obj_MissionPanel>()) ||
         shown(eng::first<obj_SavegamePanel>()) || shown(eng::first<obj_LoadgamePanel>()) ||
         shown(eng::first<obj_SettingsPanel>());
}

void close_menus() {
  // One of the save, load and settings panels a turn (at most all three), then the mission
  // panel, then the menu itself.
  for (int panels = 0; panels < 3 && close_open_panel(); ++panels) {
  }
  if (shown(eng::first<obj_MissionPanel>())) scr_toggle_mission_panel();
  if (shown(eng::first<obj_PauseMenuPanel>())) scr_toggle_pause_menu();
}

void scr_back_to_play() {
  close_menus();
  scr_toggle_pause_game(0);
}

void scr_escape_to_pause_menu() {
  if (menus_shown()) {
    scr_back_to_play();
    return;
  }
  scr_toggle_pause_menu();
  scr_toggle_pause_game(1);
}

void scr_page_down_save_panel() {
  if (shown(eng::first<obj_SavegamePanel>())) {
    scr_back_to_play();
    return;
  }
  close_menus();
  scr_toggle_save_menu();
}

}  // namespace game
