// The console's open flag, found through the console's name.
#include "game/console_state.h"

#include "engine/math.h"
#include "game/named_instance.h"

namespace game {

bool console_open() {
  const auto* state = first_named<ConsoleState>("obj_Console");
  return state && eng::is_true(state->console_enabled);
}

}  // namespace game
