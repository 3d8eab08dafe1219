// The briefing and loading screen shown when a play room starts.
#pragma once

#include "game/game_object.h"

namespace game {

class obj_LoadingScreen : public GameObject {
 public:
  double canExit = 0;  ///< 1 once the briefing may be dismissed
};

}  // namespace game
