// Animated water over the room's deep water.
#pragma once

namespace game {

/// Places the animated water tiles over the room's deep water. The room has no deep-water
/// objects yet, so nothing is placed.
inline void scr_create_animated_water() {}

}  // namespace game
