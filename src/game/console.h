// The debug console: while open it takes the keyboard from the commander and the controllers.
#pragma once

#include "game/game_object.h"

namespace game {

class obj_Console : public GameObject {
 public:
  double console_enabled = 0;  ///< 1 while the console is open

  /// A new play room starts with the console closed and every cheat switch off.
  void create() override;
};

}  // namespace game
