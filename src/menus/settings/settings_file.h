// "settings.ini" applied: the settings rows' values put into effect and stored.
#pragma once

#include "game/stored_settings.h"

namespace game {

/// Applies every row of the settings page shown (the in-game panel, else the main menu's page)
/// to the sound, music, lighting, full-screen state and window size, and stores each row's value
/// in "settings.ini". In the main menu the room then restarts, which resizes the window.
void scr_apply_settings();

/// The resolution command's script: it changes nothing. Returns 0.
double scr_toggle_resolution();

}  // namespace game
