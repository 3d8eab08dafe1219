// Applying the player's settings.
#pragma once

namespace game {

/// Applies the sound and music settings of "settings.ini", section "setting": "audio" (0 to 5, 5
/// when missing) as the master gain, value x 0.2 x 0.66; "music" (1 on, the default) switches the
/// music controller's music, stopping its song when off.
void scr_apply_settings();

}  // namespace game
