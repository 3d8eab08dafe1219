// The game-over fade: the screen goes black over five seconds.
#pragma once

#include "game/game_object.h"

namespace game {

class obj_FadeToBlack : public GameObject {
 public:
  double alpha = 0;
  double fadeSpeed = 0;  ///< alpha gained a step

  void create() override;
  void step() override;
  /// Black over the whole view at the current alpha.
  void draw_gui_begin() override;
};

}  // namespace game
