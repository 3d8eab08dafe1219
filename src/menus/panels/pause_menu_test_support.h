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
  void escape() {
    tap(eng::vk_escape);
    step();
  }
};

}  // namespace game::test
