// Looking a command up in the families' tables.
#include "menus/commands/command_index.h"

namespace game {

CommandAction find_command(std::string_view command) {
  for (CommandGroup (*group)() :
       {game_flow_commands, main_menu_commands, construction_commands, player_commands,
        recruitment_commands, structure_commands, settings_commands, pause_panel_commands})
    for (const CommandEntry& e : group())
      if (e.command == command) return e.action;
  return nullptr;
}

}  // namespace game
