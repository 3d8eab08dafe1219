// The map's climate and its silver ore, applied when a play room starts.
#pragma once

namespace game {

class obj_Controller;

/// Sets the controller's ground tile set and the ambience for the biome (truncated; 0 grassland,
/// 1 snow, 2 sand, 3 spaceship); other values change nothing.
void scr_set_biome(obj_Controller& self, double biome);
/// Marks one mineable rock in eight (rounded up, chosen by the random generator) as silver ore:
/// the silver sprite, and 20 to 35 gold for a rock that had none.
void scr_generate_silver();

}  // namespace game
