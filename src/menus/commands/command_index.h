// The dispatcher's commands: each family of commands keeps its own table of command strings and
// actions, and the dispatcher looks a clicked control's command up in them.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/ids.h"

namespace game {

/// Runs one command. `command` is the sender's command string, read once by the dispatcher;
/// `sender` is the clicked control or the queue delivering one of its items, which is also
/// `other` while the action runs.
using CommandAction = void (*)(const std::string& command, eng::InstanceId sender);

struct CommandEntry {
  std::string_view command;
  CommandAction action;
};
using CommandGroup = std::span<const CommandEntry>;

CommandGroup game_flow_commands();     ///< leaving, restarting and ending a game, message boxes
CommandGroup main_menu_commands();     ///< the main menu's pages and its starts
CommandGroup construction_commands();  ///< build modes, demolition and the build panel
CommandGroup player_commands();        ///< the action bar, the build tabs and the HUD's toggles
CommandGroup recruitment_commands();   ///< recruits, armory purchases and forge upgrades
CommandGroup structure_commands();     ///< the info box's buttons for structures and units
CommandGroup settings_commands();      ///< the settings rows, applying them, the settings panel
CommandGroup pause_panel_commands();   ///< the pause menu, its panels and the saved-game lists

/// The action of a command, or nullptr when no family knows it. The match is exact: case and
/// every character count.
CommandAction find_command(std::string_view command);

}  // namespace game
