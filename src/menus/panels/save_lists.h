// The lists of saved games the save and load panels show, and the file names they give.
#pragma once

#include <string>

#include "engine/value.h"

namespace game {

/// Builds the save panel's list again from the save folder: its files in order, then "New Save",
/// chosen; the window of the panel's scrolling list ends at "New Save". Leaves the panel closed,
/// unless the load, settings or mission panel was open while it was closed: that panel is closed
/// and the save panel opened. Returns 0; nothing without a save panel.
double scr_refresh_save_game_list();
/// Builds the load panel's list from the save folder, none chosen, and leaves the panel closed.
/// Returns 0; nothing without a load panel.
double scr_refresh_load_game_list();
/// Builds the load panel's list again after a save, so that the new file is in it at once; the
/// panel stays open or closed as it was. Returns 0; nothing without a load panel.
double scr_update_load_game_list();

/// The file name, without its folder, that the save panel's typed or chosen text saves to: the
/// text without folder separators, colons and control characters, with ".ini" added unless it
/// holds ".ini" already; with no letter or digit, the room's name and the local date and time.
std::string scr_get_savegame_file_name();
/// The file chosen in the load panel's list, without its folder, or the number -1 when none is.
eng::Value scr_get_loadgame_file_name();

}  // namespace game
