// The kinds of the player's fighting units: the basic soldier, its four upgrades, the two heroes
// and the scientist, each with its numbers, looks and skills.
#pragma once

#include "engine/ids.h"

namespace game {

/// What a kind gives a unit besides the friendly unit's own fields.
struct SoldierKind {
  double soldierType = 0;  ///< 0 Soldier, 1 Centurion, 2 Door Buster, 4 Sniper, 6 Assault,
                           ///< 7 Lt. Kestermole, 8 Lt. Elswerth, 9 Scientist
  eng::AssetIndex skillSprite0 = -1, walkingSkillSprite0 = -1;
  eng::AssetIndex skillSprite1 = -1, walkingSkillsSprite1 = -1;
  eng::AssetIndex skillSprite2 = -1;
};

/// Gives `soldier` the kind: its old skills go, the kind's numbers, sprites, name and skills come
/// (a number that is no kind sets none of them), then full health of the kind (half as much
/// again with the hit-point upgrade), its speed, its health bar's place and its battalion's order.
void scr_specify_psoldier(eng::InstanceId soldier, double soldierType);
/// Changes an existing unit's kind; its new skills are ready at once.
void scr_transform_soldier(eng::InstanceId soldier, double soldierType);
/// The recruited soldiers of another kind than the basic one; props, heroes and the scientist are
/// never counted.
double count_upgraded_soldiers();
/// The same count, also left in the caller's `upgradedSoldierCount`.
template <class Caller>
double scr_count_upgraded_soldiers(Caller& self) {
  self.upgradedSoldierCount = count_upgraded_soldiers();
  return self.upgradedSoldierCount;
}

}  // namespace game
