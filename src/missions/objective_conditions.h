// The conditions of every objective kind: the target, the value it is compared with and the name
// the objective list gives it. The judgement and the list read the same table.
#pragma once

#include <vector>

namespace game {

class obj_ObjectiveUnit;

/// One condition: it holds once `current` reaches `target`; a target of -1 means the objective
/// does not use it. A defeat condition (isVictory 0) loses the game when it holds.
struct ObjectiveCondition {
  double target;
  double current;
  const char* label;
  double isVictory = 1;
};

/// What the conditions are asked for. The list leaves out the ascension portals (the judgement
/// still waits for them), shows a rebuilt portal's progress as a percentage where the judgement
/// compares its fraction, shows negative ammunition and medkits as 0 and the endless objective's
/// target as 999999999.
enum class ConditionUse { Judge, Show };

/// The conditions of the objective's kind, in the list's order; none for kinds 4 and 7 and for an
/// unknown kind. Kinds 5 and 14 leave their timeline's last moment in the objective's maxMoment.
std::vector<ObjectiveCondition> objective_conditions(obj_ObjectiveUnit& o, ConditionUse use);

}  // namespace game
