// The mouse cursor object: it stands where the mouse points, or at the view's corner when the
// mouse is outside the view.
#pragma once

#include "game/game_object.h"

namespace game {

class obj_Cursor : public GameObject {
 public:
  void step() override;
};

}  // namespace game
