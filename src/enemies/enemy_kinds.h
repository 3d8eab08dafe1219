// The enemy kind table and the ranks: what turns a new data-driven enemy into a demon, a Zezeru,
// a bandit, a dog or a deep dweller of some rank.
#pragma once

#include "engine/ids.h"

namespace game {

/// Turns the enemy into kind `unitType`: the kind's numbers, sprites, side, class, title and
/// skills, then the walking sprite, the health bar's place, the shield of a guard-mode kind, the
/// rank clamped into the game controller's bounds, the rank and last the difficulty. A kind
/// without a row keeps the creation values and has no skills. Returns 0; nothing for an id that
/// names no data-driven enemy.
double scr_specify_enemy(eng::InstanceId enemy, double unitType);

/// Gives the enemy a rank: ranks 0 to 6 set the title's prefix and the rank's factor; any rank is
/// stored and scales full health, attack and gold by the factor then held. Returns 0.
double scr_set_unit_rank(eng::InstanceId enemy, double rank);

}  // namespace game
