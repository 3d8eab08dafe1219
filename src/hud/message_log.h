// The message log's entry point: what the game tells the player in passing.
#pragma once

#include <string>

namespace game {

/// Appends `text` to the log of the game's obj_LogBox (and to its dialogue log when isDialog is
/// set), dropping the oldest line past the limit. Does nothing without a log box.
void scr_add_to_log(const std::string& text, double isDialog);

}  // namespace game
