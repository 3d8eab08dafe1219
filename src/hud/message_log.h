// The message log's entry point: what the game tells the player in passing.
#pragma once

#include <string>
#include <vector>

#include "game/game_object.h"

namespace game {

// Stand-in: it holds the lines (scr_add_to_log) and draws nothing yet.
/// The message log.
class obj_LogBox : public GameObject {
 public:
  std::vector<std::string> messages;   ///< oldest first
  std::vector<std::string> dialogLog;  ///< the dialogue lines among them
};

/// Appends `text` to the log of the game's obj_LogBox (and to its dialogue log when isDialog is
/// set), dropping the oldest line past the limit. Does nothing without a log box.
void scr_add_to_log(const std::string& text, double isDialog);

}  // namespace game
