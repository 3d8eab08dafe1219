// The building-cost map, loaded from "buildingCosts.json".
#pragma once

namespace game {

/// Loads "buildingCosts.json" into the global map buildingCosts (-1, with a debug line, when the
/// file is missing or damaged). The game controller's Room End destroys the map.
void scr_building_costs();

}  // namespace game
