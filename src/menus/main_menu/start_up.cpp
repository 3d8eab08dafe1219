// How the program starts.
#include "menus/main_menu/start_up.h"

#include "engine/rooms.h"
#include "game/globals.h"
#include "gui/message_stack.h"

namespace game {

namespace {

constexpr eng::AssetIndex kMainMenu = 0;

void tell_refused(eng::AssetIndex room) {
  scr_add_message("Map not opened", "The map \"" + eng::room_get_name(room) +
                                        "\" could not be read; the game stays where it is.");
}

// Returns false in every case, so that a caller can fill in the error and fail in one statement;
// the engine's own reason is preferred to the general one.
bool failed(eng::AssetIndex r, std::string& error) {
  error = eng::room_load_error(r);
  if (error.empty()) error = "room " + eng::room_get_name(r) + " could not be started";
  return false;
}

}  // namespace

bool start_program(eng::AssetIndex room, std::string& error) {
  if (!eng::room_start_run(kMainMenu)) return failed(kMainMenu, error);
  if (room < 0 || room == kMainMenu) return true;
  eng::room_goto(room);
  // room_goto only requests the change, which is carried out here. Ending up in a room other than
  // the requested one counts as failure too.
  if (!eng::room_change_now() || eng::room != room) return failed(room, error);
  return true;
}

bool room_can_be_entered(eng::AssetIndex room) {
  if (eng::room_data(room)) return true;
  tell_refused(room);
  return false;
}

void register_room_refusals() {
  eng::on_room_change_refused([](eng::AssetIndex room, const std::string&) {
    // The engine has written why to the debug output; the player needs to know only that.
    tell_refused(room);
    // Only a refused change clears the name; room_can_be_entered shows the same message but leaves
    // it alone.
    global.loadgameName = "";
  });
}

}  // namespace game
