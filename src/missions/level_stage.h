// The stage dispatcher: each play room has one mission script, "scr_level_" and the room's name,
// run once per stage with the objective panel as the current instance.
#pragma once

#include <string>

namespace game {

class obj_ObjectivePanel;

/// A mission script: sets up one stage of the mission on the panel.
using MissionScript = void (*)(obj_ObjectivePanel& panel, double stage);

/// Registers a mission script by name, so the dispatcher finds it for its room.
void register_mission_script(const std::string& name, MissionScript script);

/// Runs the room's mission script for `stage` (scr_level_rm_default when the room has none), then,
/// for a stage above 0, shows the building ghosts of the stage and retires the earlier ones.
void scr_level_stage(obj_ObjectivePanel& panel, double stage);

/// The script of a room without a mission: every stage wins at once.
void scr_level_rm_default(obj_ObjectivePanel& panel, double stage);

/// Registers the stage machinery's own scripts (the default mission).
void register_stage_scripts();

}  // namespace game
