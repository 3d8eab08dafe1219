// Leaving build mode.
#pragma once

namespace game {

/// Back to no building being placed: buildMode "none", and playerMode 0 when it was 7.
void scr_exit_buildmode();

}  // namespace game
