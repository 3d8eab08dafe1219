// The square buttons' HUD items: the icons and captions of the info boxes', the action bar's, the
// build panel's and the purchase buttons, and the live read-outs of the recruitment slots, the
// commander's weapons and medkits, the flashlight, the garrison, the log and the action bar.
#pragma once

namespace game {

/// Gives the large and the small square faces the HUD's rows. A read-out whose owner (the
/// controller, the commander, the top bar, the action bar) is missing draws nothing.
void add_square_button_items();

}  // namespace game
