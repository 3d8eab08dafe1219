// The lists of saved games the save and load panels show, and the file names they give.
#pragma once

#include <string>

#include "engine/value.h"

namespace game {

/// The file name, without its folder, that the save panel's typed or chosen text saves to.
// Stand-in: the save panel has no name box yet; always the room's name.
std::string scr_get_savegame_file_name();
/// The file chosen in the load panel's list, without its folder, or the number -1 when none is.
// Stand-in: the load panel has no list yet; always -1.
eng::Value scr_get_loadgame_file_name();

}  // namespace game
