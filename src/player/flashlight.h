// The one switch for the commander's and every soldier's flashlight; the on/off state lives in the
// top bar's flashlight icon (`flashIndex` 11 on, 10 off).
#pragma once

namespace game {

/// The flashlights' on/off state as the top bar carries it, in its icon's frame. The top bar
/// (obj_TopPanel) holds it; the flashlights find it by the bar's name.
struct FlashlightSwitch {
  double flashIndex = 11;  ///< the flashlight icon's frame: 11 on, 10 off
};

/// Flips the commander's beam and glow, flips the top bar's state with its sound, and sets every
/// soldier's flashlight to the new state. Returns 0.
double scr_toggle_flashlight();
/// 0 when the top bar shows the flashlights off (10), 1 otherwise.
double scr_check_flashlight();

}  // namespace game
