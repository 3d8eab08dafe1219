// The debug console.
#include "game/console.h"

#include "game/globals.h"

namespace game {

void obj_Console::create() {
  console_enabled = 0;
  global.instantBuild = 0;
  global.instantFarm = 0;
  global.whipTheFish = 0;
}

}  // namespace game
