// The one switch for the commander's and every soldier's flashlight; the on/off state lives in the
// top bar's flashlight icon (`flashIndex` 11 on, 10 off).
#pragma once

namespace game {

/// Flips the commander's beam and glow, flips the top bar's state with its sound, and sets every
/// soldier's flashlight to the new state. Returns 0.
double scr_toggle_flashlight();
/// 0 when the top bar shows the flashlights off (10), 1 otherwise.
double scr_check_flashlight();

}  // namespace game
