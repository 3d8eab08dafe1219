// Pausing: the world stands still without deactivating anything. The things the engine would keep
// moving on its own are frozen by direct writes: here the two particle systems and every active
// instance's alarms, and through each family's GameObject::pause_freeze enemy paths, shot speeds,
// friendly units' path speeds and the animation of friendly units and data-driven enemies.
// Everything else tests `Paused` in its own events.
#pragma once

namespace game {

class GameObject;

/// Flips `Paused`, then freezes (now paused) or thaws (now running). No guard: two calls in a
/// row freeze and thaw. The thaw writes each saved alarm back, except that an alarm saved as off
/// keeps what was set in it while paused. Resuming also ends any building placement. Returns 0.
double pause_game();
/// Pauses when `paused` is true (above 0.5), else resumes; -1 and nothing done when the game is
/// already so, else 0.
double scr_toggle_pause_game(double paused);
/// Gives the instance its frozen alarms from birth: its alarms move into `alarmCnt` and
/// are switched off. Alarms set after the call run; the next resume writes the array back over
/// those that were running when declared, and leaves the others as they stand.
double scr_declare_alarms(GameObject& self);

}  // namespace game
