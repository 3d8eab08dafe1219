// The build panel's commands: choosing what to place, demolition and the panel itself.
#pragma once

#include <string>

namespace game {

/// The build mode a build command selects ("btnBuildWall" gives "obj_Wall"), or "" for a command
/// that selects none.
std::string build_mode_of_command(const std::string& command);

}  // namespace game
