// The building-cost table, loaded from "buildingCosts.json": per build mode its gold and wood
// price, its size, whether it needs water and a free strip below it, and its title and
// description.
#pragma once

#include <string>

#include "engine/ids.h"
#include "engine/value.h"
#include "game/placement_fields.h"

namespace game {

/// Loads "buildingCosts.json" into the global map buildingCosts: build-mode name to its entry's
/// map. A file that is missing, is not a JSON object of entries, or has an entry without one of
/// the seven keys of its kind (or with a negative price) gives one debug line naming the fault and
/// an empty table, so every build mode then leaves build mode unbuilt. The game controller's Room
/// End destroys the map.
void scr_building_costs();
/// The same from the included file of that name.
void load_building_costs(const std::string& file);

/// The entry of a build mode, or -1 when the table has none.
eng::DsId building_cost_entry(const std::string& name);
/// One value of a build mode's entry; undefined without the entry.
eng::Value building_cost(const std::string& name, const std::string& key);

/// Places the structure of that build mode with its entry's price, size and flags, from `caller`'s
/// context; a name the table lacks only leaves build mode.
void scr_build_structure_from_json(PlacementFields& caller, const std::string& name);

}  // namespace game
