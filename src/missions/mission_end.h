// The two ends of a mission: victory, which records the next mission as unlocked and offers the
// continue button, and defeat.
#pragma once

namespace game {

class obj_ObjectivePanel;

/// The victory, run on the panel: the first call in a room records the controller's missUnlock in
/// the campaign progress file (when it names a room) and makes the continue button under the
/// "Mission Complete!" heading; every call marks every panel's mission complete.
void scr_complete_objectives(obj_ObjectivePanel& panel);

/// The defeat: only the first call in a room acts. It sets the controller's gameOver, shows the
/// game-over buttons, plays a death cry and the game-over song (nothing queued after it) and fades
/// the screen to black. Returns -1 when the game was already lost, else 0.
double scr_game_over();

}  // namespace game
