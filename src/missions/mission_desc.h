// The one-paragraph description of every campaign mission and survival map, by room name.
#pragma once

#include <string>

#include "engine/value.h"

namespace game {

/// Makes the global MissionDesc map with the 32 descriptions. Returns 0.
double scr_setup_mission_desc();

/// The description of the room, undefined for a room without one.
/// Stand-in: the menu controller that builds the map at program start is not built yet, so the
/// first lookup builds it.
eng::Value mission_description(const std::string& room);

}  // namespace game
