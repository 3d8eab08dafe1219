// Wall frames chosen by their neighbours at room start.
#pragma once

namespace game {

/// Every large city wall and snowy castle wall, structure or prop, with another of its own object
/// family on its vertical centre line (from 5 pixels above it to 5 below) shows frame 1; the
/// others keep theirs. The four families never count for each other.
void scr_set_wall_sprites();

}  // namespace game
