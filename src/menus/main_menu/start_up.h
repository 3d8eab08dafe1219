// How the program starts: on the main menu, or through it straight into a chosen room; and what
// the player is told when a room cannot be entered.
#pragma once

#include <string>

#include "engine/ids.h"

namespace game {

/// Enters the main menu (room 0), whose Game Start sets the program's globals and whose Room
/// Start reads the settings. With a `room` (not -1) the run goes on to that room at once, before
/// the first step, so it sees the same globals and settings as a room started from the menu.
/// False, with the reason in `error`, when a room cannot be entered.
bool start_program(eng::AssetIndex room, std::string& error);

/// True when `room` can be entered. Otherwise a message box tells the player that its map could
/// not be read, and the caller stays where it is.
bool room_can_be_entered(eng::AssetIndex room);
/// Turns every room change the engine refuses (the room's file cannot be read) into that message
/// box; the player stays in the room they were in, and a saved game that was to be loaded there
/// is not loaded later in another room.
void register_room_refusals();

}  // namespace game
