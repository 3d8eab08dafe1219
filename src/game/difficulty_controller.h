// The difficulty holder: a copy of the chosen difficulty that enemy scaling reads and loading a
// saved game overwrites.
#pragma once

#include "game/game_object.h"

namespace game {

class obj_DifficultyController : public GameObject {
 public:
  double currentDifficulty = 1;  ///< 0 Easy, 1 Normal, 2 Hard, 3 Brutal

  /// Copies the global difficulty when it is 0 to 3; any other value leaves Normal.
  void create() override;
};

}  // namespace game
