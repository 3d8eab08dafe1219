// The saved-game lists.
#include "menus/panels/save_lists.h"

#include "engine/rooms.h"

namespace game {

std::string scr_get_savegame_file_name() {
  return eng::room_get_name(eng::room) + ".ini";
}

eng::Value scr_get_loadgame_file_name() {
  return eng::Value(-1.0);
}

}  // namespace game
