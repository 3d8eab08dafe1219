// The pause menu's panels and the saved-game lists.
#include "engine/runtime.h"
#include "gui/buttons.h"
#include "menus/commands/command_index.h"
#include "menus/panels/scrolling_radio_menu.h"

namespace game {
namespace {

eng::InstanceId master_of(eng::InstanceId control) {
  return eng::get(control, &obj_Btn::master, eng::noone);
}

void scroll_down(const std::string&, eng::InstanceId sender) {
  scr_radio_menu_scroll_down(master_of(sender));
}

void scroll_up(const std::string&, eng::InstanceId sender) {
  scr_radio_menu_scroll_up(master_of(sender));
}

constexpr CommandEntry kCommands[] = {
    {"btnRadioMenuScrollDown", scroll_down},
    {"btnRadioMenuScrollUp", scroll_up},
};

}  // namespace

CommandGroup pause_panel_commands() {
  return kCommands;
}

}  // namespace game
