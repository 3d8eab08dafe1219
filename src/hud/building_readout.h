// The read-out of the building being placed.
#pragma once

namespace game {

/// Draws the title, description and costs of the building the controller's buildMode names.
/// Building descriptions come with the build panel's buttons, so nothing is drawn yet.
inline void scr_display_building() {}

}  // namespace game
