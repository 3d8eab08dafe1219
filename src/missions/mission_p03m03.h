// Chapter 3, mission 3, "The Way Is Blocked".
#pragma once

namespace game {

class obj_ObjectivePanel;

/// The mission script of rm_P03M03: stage 0 sets the mission up, any later stage wins it.
void scr_level_rm_P03M03(obj_ObjectivePanel& panel, double stage);

/// Registers the mission script.
void register_mission_p03m03();

}  // namespace game
