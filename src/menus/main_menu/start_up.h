// How the program starts: on the main menu, or through it straight into a chosen room.
#pragma once

#include <string>

#include "engine/ids.h"

namespace game {

/// Enters the main menu (room 0), whose Game Start sets the program's globals and whose Room
/// Start reads the settings. With a `room` (not -1) the run goes on to that room at once, before
/// the first step, so it sees the same globals and settings as a room started from the menu.
/// False, with the reason in `error`, when a room cannot be entered.
bool start_program(eng::AssetIndex room, std::string& error);

}  // namespace game
