// The small square button: the build panel's collapse toggle, the in-game settings values.
#pragma once

#include "gui/square_button.h"

namespace game {

/// The small square button, 28 pixels at scale 1: its body at 66 % opacity, a pulsing glow and
/// one symbol of its command (a caption, a shrunk sprite or ground tile, an action icon or a live
/// read-out). It has no locked look. Its tooltip is drawn over the face.
class obj_BtnSquareSmall : public SquareFace {
 public:
  void draw_gui() override;
};

}  // namespace game
