// The one-paragraph description of every campaign mission and survival map, by room name.
#pragma once

#include <string>

#include "engine/value.h"

namespace game {

/// Makes the global MissionDesc map with the 32 descriptions. Returns 0.
double scr_setup_mission_desc();

/// The description of the room, undefined for a room without one. The menu controller builds the
/// map at the program's start; a room entered without that start has it built here.
eng::Value mission_description(const std::string& room);

}  // namespace game
