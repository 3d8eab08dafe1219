// The settings rows' commands, applying the settings and opening the settings panel.
#include "engine/runtime.h"
#include "game/pause.h"
#include "gui/button.h"
#include "menus/commands/command_index.h"
#include "menus/panels/pause_menu.h"
#include "menus/settings/settings_file.h"
#include "menus/settings/settings_panel.h"
#include "menus/settings/settings_row.h"

namespace game {
namespace {

void step_setting(const std::string&, eng::InstanceId sender) {
  if (auto* row = eng::as<obj_Setting>(eng::get(sender, &obj_Btn::master, eng::noone)))
    scr_step_setting(*row);
}

void apply(const std::string&, eng::InstanceId) {
  scr_apply_settings();
}

// Closing the settings panel applies its rows; a pause menu the action bar showed with it goes
// too, as play resumes.
void apply_and_close(const std::string&, eng::InstanceId) {
  scr_back_to_play();
}

// The pause menu steps back first (it may close another panel instead), then the settings panel
// opens or closes over a paused game.
void open_settings_panel(const std::string&, eng::InstanceId) {
  scr_toggle_pause_menu();
  scr_toggle_settings();
  scr_toggle_pause_game(1);
}

void toggle_resolution(const std::string&, eng::InstanceId) {
  scr_toggle_resolution();
}

constexpr CommandEntry kCommands[] = {
    {"btnSetting", step_setting},
    {"btnApplySettings", apply},
    {"btnApplySettingsExit", apply_and_close},
    {"btnOpenSettingsPanel", open_settings_panel},
    {"btnCloseSettingsMenu", open_settings_panel},
    {"btnToggleSettings", open_settings_panel},
    {"btnResolution", toggle_resolution},
};

}  // namespace

CommandGroup settings_commands() {
  return kCommands;
}

}  // namespace game
