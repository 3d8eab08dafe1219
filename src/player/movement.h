// The commander's walk, sprint and dodge roll for one step.
#pragma once

namespace game {

class obj_Player;

/// One step of movement: during a roll only the roll moves on (friendly units block it); otherwise
/// the ground speed and the sprint key set this step's speed, the walking or sprinting animation
/// is chosen, and the commander moves in up to four axis-aligned sub-steps (left, right, up, down),
/// each skipped whole when a blocker other than a friendly unit lies in its way.
void player_move(obj_Player& self);

}  // namespace game
