// What the frame needs from the alarms: the stage's passes over the alarms that are due.
#pragma once

namespace eng {
class Instance;
}

namespace eng::detail {

/// The alarm stage begins: an instance that joins from now on waits for the next step.
void alarm_stage_begin();
/// Counts alarm n down by a step and calls fire(inst, n) for each instance whose alarm n reached
/// 0 (already set to -1), by object index, then creation order.
void alarm_pass(int n, void (*fire)(Instance&, int));
/// The alarm stage is over: those that joined during it count from the next step on.
void alarm_stage_end();
/// Everything leaves the world: no alarm is due any more.
void reset_alarms();

}  // namespace eng::detail
