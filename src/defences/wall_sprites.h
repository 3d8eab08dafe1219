// Wall sprites chosen by their neighbours at room start.
#pragma once

namespace game {

/// Gives every large city wall and snowy castle wall the sprite that matches its neighbours.
/// The wall kinds have no neighbour sprites yet, so nothing changes.
inline void scr_set_wall_sprites() {}

}  // namespace game
