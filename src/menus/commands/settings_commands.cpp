// The settings rows' commands.
#include "engine/runtime.h"
#include "gui/buttons.h"
#include "menus/commands/command_index.h"
#include "menus/settings/settings_row.h"

namespace game {
namespace {

void step_setting(const std::string&, eng::InstanceId sender) {
  if (auto* row = eng::as<obj_Setting>(eng::get(sender, &obj_Btn::master, eng::noone)))
    scr_step_setting(*row);
}

constexpr CommandEntry kCommands[] = {
    {"btnSetting", step_setting},
};

}  // namespace

CommandGroup settings_commands() {
  return kCommands;
}

}  // namespace game
