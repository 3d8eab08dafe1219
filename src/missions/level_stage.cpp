// Mission stages.
#include "missions/level_stage.h"

#include "construction/ghosts.h"

namespace game {

double scr_level_stage(double stage) {
  ghosts_enter_stage(stage);
  return 0;
}

}  // namespace game
