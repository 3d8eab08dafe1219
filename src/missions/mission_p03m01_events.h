// The events of "East We March" that open bonus objectives: the first site reached, the second
// site reached, and the first plot laid on the marked defence spot of the first site.
#pragma once

namespace game {

/// The first site's completion: a bonus objective to find the bandit camp. Returns 0.
double scr_P03M01_bandit_camp();
/// The second site's completion: a bonus objective for teleporters, three lines and a tutorial
/// pane once they are spoken. Returns 0.
double scr_P03M01_teleporters();
/// A plot laid on the first site's marked ghost: a bonus objective for walls and two lines.
/// Returns 0.
double scr_P03M01_defenses();

/// Registers the three scripts under their names, for the objectives and ghosts that name them.
void register_mission_p03m01_events();

}  // namespace game
