// The small square button: the build panel's collapse toggle, the in-game settings values.
#pragma once

#include "gui/button.h"

namespace game {

// Stand-in: its face comes with the small square buttons.
class obj_BtnSquareSmall : public obj_Btn {};

}  // namespace game
