// The main menu's commands: its pages and the ways into a game.
#include "menus/commands/command_index.h"

namespace game {

// Stand-in: the main menu's page and start commands come with its pages.
CommandGroup main_menu_commands() {
  return {};
}

}  // namespace game
