// What the mission scripts share: the stage's objectives, the mission's title, the starting stock,
// voiced lines and the timing of panes that follow them.
#pragma once

#include <initializer_list>
#include <string>

#include "engine/ids.h"

namespace game {

class obj_Controller;
class obj_ObjectivePanel;
class obj_ObjectiveUnit;

/// Creates an objective of kind `type` at (0, 0), gives it `hint` (none for nullptr, so the list
/// shows the kind's own label), appends it to the stage's objList and leaves it in the panel's
/// `objective`.
obj_ObjectiveUnit& add_objective(obj_ObjectivePanel& panel, double type,
                                 const char* hint = nullptr);

/// The mission's title, and its description from the mission descriptions of `room`.
void set_mission_title(obj_ObjectivePanel& panel, const std::string& title,
                       const std::string& room);

/// The game controller of the play room the mission runs in.
obj_Controller& mission_controller();

/// Replaces the colony's gold, food and wood.
void set_starting_stock(double gold, double food, double wood);

/// Queues a voiced line: `speaker` is a speaker key, or nullptr for a line without a marker.
void say(const std::string& text, const char* speaker, const char* clip);

/// The summed length, in seconds, of the named voice clips as the audio engine reports them.
double clip_seconds(std::initializer_list<const char*> clips);

/// A sprite by name, for a tutorial pane's picture.
eng::AssetIndex picture(const char* sprite);

}  // namespace game
