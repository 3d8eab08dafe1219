// Whether the debug console is open. While it is, it takes the keyboard: the commander, the HUD's
// panels and the controllers give way. The console holds the flag; objects below the session ask
// for it through the console's name.
#pragma once

namespace game {

struct ConsoleState {
  double console_enabled = 0;  ///< 1 while the console is open
};

/// True while the debug console (its earliest active instance) is open; false without one.
bool console_open();

}  // namespace game
