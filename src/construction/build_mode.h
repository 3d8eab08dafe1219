// Telling the player why a placement was refused, and leaving build mode.
#pragma once

namespace game {

/// Why a placement was refused, as scr_cant_build tells it.
inline constexpr double kTooCloseToEnemy = 0;
inline constexpr double kInvalidLocation = 1;
inline constexpr double kMustPlaceOnWater = 2;
inline constexpr double kNotEnoughResources = 3;

/// The refusal sound, then a white floating text at the cursor with the reason's words, and the
/// announcer's line for it (dropped over dialogue or over the same line). Any other reason shows
/// an empty text and plays only the sound.
void scr_cant_build(double reason);

/// Back to no building being placed: buildMode "none", the commander's demolish mode off, and
/// playerMode 0 when it was 7 (his other modes stay).
void scr_exit_buildmode();

}  // namespace game
