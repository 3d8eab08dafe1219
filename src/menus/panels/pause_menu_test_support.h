// A play room for the pause menu's tests: the game controller with its panels at 1920 x 1080,
// the panels and their buttons found shown or hidden, and Escape as the player gives it.
#pragma once

#include <string>

#include "engine/input.h"
#include "engine/math.h"
#include "engine/runtime.h"
#include "game/globals.h"
#include "game/pointer_test_support.h"
#include "gui/gui_test_support.h"
#include "gui/panel_buttons.h"
#include "menus/panels/load_panel.h"
#include "menus/panels/mission_panel.h"
#include "menus/panels/pause_menu.h"
#include "menus/panels/save_panel.h"
#include "menus/settings/settings_panel.h"

namespace game::test {

class PauseMenuTest : public GuiTest {
 protected:
  /// A play room at the default 1920 x 1080; one step.
  void start_play_room() { start_gui_room(0, 0, {at("obj_Controller")}); }
  /// A fresh program in such a room, for the next case of a table.
  void fresh_play_room() { fresh_room({at("obj_Controller")}); }

  static obj_PauseMenuPanel& menu() { return *eng::first<obj_PauseMenuPanel>(); }
  static obj_MissionPanel& mission() { return *eng::first<obj_MissionPanel>(); }
  /// A button by its id, shown or hidden.
  static obj_Btn& button(eng::InstanceId id) {
    return dynamic_cast<obj_Btn&>(*eng::find_instance(id));
  }
  static bool active(eng::InstanceId id) { return eng::find_active(id) != nullptr; }
  static bool paused() { return eng::is_true(global.Paused); }
  static bool menu_shown() { return eng::is_true(menu().settingsActive); }
  static bool mission_shown() { return eng::is_true(mission().settingsActive); }

  /// Escape let go in play, as the controller takes it; two steps.
  static void escape() {
    tap(eng::vk_escape);
    step();
  }
  /// Page Down let go in play; two steps.
  static void page_down() {
    tap(eng::vk_pagedown);
    step();
  }
  /// A command given by a click on a button of our own that carries it.
  static void give(const std::string& command) {
    click(make_button<obj_BtnDorvelShort>(1500, 900, command));
  }
  /// Whether anything of the pause menu and its panels shows.
  static bool any_menu_shown() {
    return menu_shown() || mission_shown() ||
           eng::is_true(eng::first<obj_SavegamePanel>()->settingsActive) ||
           eng::is_true(eng::first<obj_LoadgamePanel>()->settingsActive) ||
           eng::is_true(eng::first<obj_SettingsPanel>()->settingsActive);
  }
};

}  // namespace game::test
