// Moving a mission on to its next stage.
#pragma once

namespace game {

/// The mission enters `stage`: the building and upgrade ghosts of that stage appear and those of
/// earlier stages go. Returns 0.
/// Stand-in: the room's own script for the stage comes with the missions.
double scr_level_stage(double stage);

}  // namespace game
