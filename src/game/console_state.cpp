// The console's open flag, found through the console's name.
#include "game/console_state.h"

#include "engine/math.h"
#include "engine/object.h"
#include "engine/runtime.h"

namespace game {

bool console_open() {
  const eng::ObjectIndex console = eng::objects().find("obj_Console");
  if (console < 0) return false;
  const auto* state = eng::as<ConsoleState>(eng::instance_find(console, 0));
  return state && eng::is_true(state->console_enabled);
}

}  // namespace game
