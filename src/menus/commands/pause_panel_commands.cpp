// The pause menu's panels and the saved-game lists.
#include "engine/debug.h"
#include "engine/runtime.h"
#include "gui/button.h"
#include "gui/message_stack.h"
#include "menus/commands/command_index.h"
#include "menus/panels/load_panel.h"
#include "menus/panels/mission_panel.h"
#include "menus/panels/pause_menu.h"
#include "menus/panels/save_lists.h"
#include "menus/panels/save_panel.h"
#include "menus/panels/scrolling_radio_menu.h"
#include "save/save_load_controller.h"

namespace game {
namespace {

eng::InstanceId master_of(eng::InstanceId control) {
  return eng::get(control, &obj_Btn::master, eng::noone);
}

void back_to_play(const std::string&, eng::InstanceId) {
  scr_back_to_play();
}

// The pause menu and the panel it leads to trade places, either way; the game stays paused.
void swap_with_mission_panel(const std::string&, eng::InstanceId) {
  scr_toggle_pause_menu();
  scr_toggle_mission_panel();
}

void swap_with_save_panel(const std::string&, eng::InstanceId) {
  scr_toggle_pause_menu();
  scr_toggle_save_menu();
}

void swap_with_load_panel(const std::string&, eng::InstanceId) {
  scr_toggle_pause_menu();
  scr_toggle_load_menu();
}

// The panel stays open: the save's last stage closes it and resumes the game.
void save(const std::string&, eng::InstanceId) {
  const std::string name = scr_get_savegame_file_name();
  eng::show_debug_message(name);
  if (const std::string why = typed_save_name_refusal(name); !why.empty()) {
    scr_add_message("Not saved", why);
    return;
  }
  scr_start_save(name);
}

// The panel closes whether or not a game was chosen; the load itself may change rooms, and its
// first stage resumes the game. With no game chosen no load starts, so play resumes here.
void load(const std::string&, eng::InstanceId) {
  const eng::Value name = scr_get_loadgame_file_name();
  eng::show_debug_message(name);
  const double started = scr_start_load(name);
  scr_toggle_load_menu();
  if (started < 0) scr_back_to_play();
}

void scroll_down(const std::string&, eng::InstanceId sender) {
  scr_radio_menu_scroll_down(master_of(sender));
}

void scroll_up(const std::string&, eng::InstanceId sender) {
  scr_radio_menu_scroll_up(master_of(sender));
}

constexpr CommandEntry kCommands[] = {
    {"btnClosePauseMenu", back_to_play},
    {"btnOpenMissionPanel", swap_with_mission_panel},
    {"btnCloseMissionPanel", swap_with_mission_panel},
    {"btnOpenSaveScreen", swap_with_save_panel},
    {"btnOpenSavePanel", swap_with_save_panel},
    {"btnOpenLoadScreen", swap_with_load_panel},
    {"btnOpenLoadPanel", swap_with_load_panel},
    // Back from the save or load panel goes straight to the game.
    {"btnCloseSavePanel", back_to_play},
    {"btnCloseLoadPanel", back_to_play},
    {"btnSaveAndCloseSavePanel", save},
    {"btnLoadAndCloseLoadPanel", load},
    {"btnRadioMenuScrollDown", scroll_down},
    {"btnRadioMenuScrollUp", scroll_up},
};

}  // namespace

CommandGroup pause_panel_commands() {
  return kCommands;
}

}  // namespace game
