// Acting on the running mission's objectives from outside their judgement: revealing hidden
// objectives (the placed triggers do), activating and completing them, and the objective list's
// toggle command.
#pragma once

namespace game {

class obj_ObjectiveUnit;

/// Reveals and activates every objective, bonus ones included, whose objectiveId is the given id;
/// none matching is no error. Returns 0.
double scr_unhide_hidden_objective(double objectiveId);

/// Lets the objective at `index` (from 0) of the panel's main list answer the mouse. An index
/// outside the list names no objective and changes nothing. Returns 0.
double scr_activate_objective(double index);

/// Completes the objective once: it activates its follow-up (objToActivate) and queues its
/// completion line when it has one. A second call does nothing. Returns 0.
double scr_complete_objective(obj_ObjectiveUnit& objective);

/// The completion line of an objective with completeMessage set: mesTitle, a blank, mesDesc, in
/// its actor's voice.
void queue_completion_line(const obj_ObjectiveUnit& objective);

/// The command "btnToggleObjectives": the list stays as it is (the panel's key M does nothing
/// either). Returns 0.
double scr_toggle_objectives();

}  // namespace game
