// Leaving build mode.
#include "construction/build_mode.h"

#include "engine/math.h"
#include "engine/runtime.h"
#include "game/controller.h"

namespace game {

void scr_exit_buildmode() {
  // The commander's delete mode (buildDelete) is his own to end.
  eng::each<obj_Controller>([](obj_Controller& c) {
    c.buildMode = "none";
    if (eng::real_eq(c.playerMode, 7)) c.playerMode = 0;
  });
}

}  // namespace game
