// What the frame needs from the alarms: the stage's passes over the alarms that are due.
#pragma once

namespace eng {
class Instance;
}

namespace eng::detail {

/// The step begins: an instance that joins from now on has its alarms held until the end of the
/// step's alarm stage, so it meets the step's collisions first.
void hold_new_alarms();
/// The step is over: an instance that joins between steps counts from the next alarm stage on.
void stop_holding_new_alarms();
/// The alarm stage begins: an instance that joins from now on waits for the next step.
void alarm_stage_begin();
/// Counts alarm n down by a step and calls fire(inst, n) for each instance whose alarm n reached
/// 0 (already set to -1), by object index, then creation order.
void alarm_pass(int n, void (*fire)(Instance&, int));
/// The alarm stage is over: those that joined since the step began count from the next step on.
void alarm_stage_end();
/// A room has been entered: whatever joined while alarms were held counts from the next alarm
/// stage, as the room's own instances do.
void release_held_alarms();
/// Everything leaves the world: no alarm is due any more.
void reset_alarms();

}  // namespace eng::detail
