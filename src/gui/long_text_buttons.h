// The caption buttons in their three widths.
#pragma once

#include "gui/button.h"

namespace game {

// Stand-in: their faces come with the caption buttons.
class obj_BtnSquareLong : public obj_Btn {};
/// A wide text button (the game-over buttons).
class obj_BtnSquareSmallLong : public obj_Btn {};
class obj_BtnSquareXLong : public obj_Btn {};

}  // namespace game
