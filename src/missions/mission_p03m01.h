// Chapter 3, mission 1, "East We March", and the scripts its site objectives run.
#pragma once

namespace game {

class obj_ObjectivePanel;

/// The mission script of rm_P03M01: stage 0 sets the mission up, any later stage wins it.
void scr_level_rm_P03M01(obj_ObjectivePanel& panel, double stage);
/// The first site's completion: a bonus objective to find the bandit camp. Returns 0.
double scr_P03M01_bandit_camp();
/// The second site's completion: a bonus objective for teleporters, three lines and a tutorial
/// pane. Returns 0.
double scr_P03M01_teleporters();

/// Registers the mission script and its completion scripts.
void register_mission_p03m01();

}  // namespace game
