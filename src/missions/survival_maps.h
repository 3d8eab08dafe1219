// The survival maps: stand-alone rooms outside the campaign, each with a script that only sets the
// map up (title, climate, colour grading, stock, the portal limit and its goals) and wins it at
// any later stage. Their waves come from the room's portal spots and Zezeru huts, not the script.
#pragma once

namespace game {

/// Registers the ten survival scripts, "scr_level_" and the map's room name. rm_Ravine has none:
/// the default mission wins it as it starts.
void register_survival_maps();

}  // namespace game
