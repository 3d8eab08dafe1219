// How the program starts.
#include "menus/main_menu/start_up.h"

#include "engine/rooms.h"

namespace game {

namespace {

constexpr eng::AssetIndex kMainMenu = 0;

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
  if (!eng::room_change_now() || eng::room != room) return failed(room, error);
  return true;
}

}  // namespace game
