// The enemy planner's quarter-second run over every battalion: the leader wanders or marches on
// its target, the others take their places in formation beside the leader's path.
#pragma once

namespace game {

class obj_EnemyAIController;

/// Plans every enemy battalion's members on the controller's grids; destroys the empty ones.
void scr_plan_battalions(obj_EnemyAIController& controller);

}  // namespace game
