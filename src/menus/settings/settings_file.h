// "settings.ini": the player's options, and applying them.
#pragma once

namespace game {

/// Applies the sound and music settings of "settings.ini", section "setting": "audio" (0 to 5, 5
/// when missing) as the master gain, value x 0.2 x 0.66; "music" (1 on, the default) switches the
/// music controller's music, stopping its song when off.
// Stand-in: the settings rows are not applied or written back, lighting, full screen and the
// window size are not applied, and the menu room is not restarted.
void scr_apply_settings();

/// The height (which 0) or width (which 1) of the supported resolution that suits the display.
// Stand-in: always 1920 x 1080.
double scr_find_closest_res(double which);

}  // namespace game
