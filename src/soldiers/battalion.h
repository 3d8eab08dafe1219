// The player's soldier battalions: one per barracks, its units listed with the leader first.
#pragma once

#include "engine/ids.h"
#include "engine/object.h"
#include "game/game_object.h"
#include "soldiers/combatant.h"

namespace game {

class obj_PlayerSoldierBattalion : public GameObject, public BattalionFields {
 public:
  void create() override;
};

/// Puts `unit` at the end of the battalion of either side, whose barracks becomes a friendly
/// unit's home, and sorts the battalion again.
void scr_add_to_battalion(eng::InstanceId unit, eng::InstanceId battalion);
/// Orders the battalion's units by class, melee first, then ranged, then support; nothing for
/// noone.
void scr_sort_battalion(eng::InstanceId battalion);

}  // namespace game
