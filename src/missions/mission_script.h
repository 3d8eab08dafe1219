// The steps every mission script is made of, run on the objective panel: objectives made and
// listed, build buttons withheld, voiced lines, tutorial panes timed after them, the starting
// stock, and the switches of the scientist and the Zezeru economy.
#pragma once

#include <initializer_list>
#include <string>

#include "engine/ids.h"
#include "missions/objective.h"

namespace game {

class obj_ObjectivePanel;

/// A new main objective of `type` at (0, 0), which becomes the panel's `objective`. It joins the
/// panel only through `list_objective`, so a script may queue lines before it shows.
obj_ObjectiveUnit& new_objective(obj_ObjectivePanel& panel, double type);
/// Appends the objective to the stage's list: the order of listing is the order on the panel.
void list_objective(obj_ObjectivePanel& panel, const obj_ObjectiveUnit& objective);
/// A new bonus objective of `type` at (0, 0), appended to the bonus objectives on offer.
obj_ObjectiveUnitOptional& new_bonus_objective(obj_ObjectivePanel& panel, double type);

/// Names the mission on the panel: its title, and its description looked up by the room's name.
void name_mission(obj_ObjectivePanel& panel, const std::string& title, const std::string& room);
/// Withholds the build buttons of these control names ("btnBuildAutoturret" ...) for the mission.
void lock_build_buttons(std::initializer_list<const char*> controlNames);
/// Replaces the colony's gold, food and wood; the other stock keeps what it had.
void set_starting_stock(double gold, double food, double wood);
/// Switches the Zezeru economy's purchases and income on (1) or off (0).
void set_zezeru_ai(double on);
/// Every scientist stops following the commander and makes (homeX, homeY) his spot.
void release_scientists(double homeX, double homeY);

/// Queues one voiced line: `speaker` is a speaker key, or nullptr for a line without a marker.
void say(const std::string& text, const char* speaker, const char* clip);
/// The summed length of the voice clips, in steps.
double clips_steps(std::initializer_list<const char*> clips);
/// Shows a tutorial pane with the picture (a sprite's name), `shownSteps` long, after `delay`
/// steps.
void tutorial(const std::string& text, const char* picture, double shownSteps, double delay);
/// Changes the mission's music to the track (a sound's name).
void change_track(const char* track);

}  // namespace game
