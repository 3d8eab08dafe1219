// The square button's info-box, purchase and status items: the icons and captions of the info
// boxes' and the purchase buttons, and the live read-outs of the recruitment slots, the
// commander's weapons and medkits, the flashlight, the garrison and a settings row's value.
#pragma once

#include <span>

#include "gui/square_button.h"

namespace game {

/// The items that always look the same: the info boxes' actions, the recruit and purchase
/// buttons, and the close and sleep captions.
std::span<const FaceRow> square_item_rows();

/// Draws the read-out of `button`'s command when it has one; false otherwise. A read-out whose
/// owner (the controller, the commander, the top bar, the settings row) is missing draws nothing.
bool draw_square_item_readout(const obj_BtnSquare& button);

}  // namespace game
