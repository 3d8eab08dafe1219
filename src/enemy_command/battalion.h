// Enemy battalions: a group of units that moves and attacks together.
#pragma once

#include "engine/ids.h"
#include "game/game_object.h"
#include "soldiers/combatant.h"

namespace game {

// Stand-in: of the enemy battalion only its list and the fields that buffs change are built; its
// state, march and spawning come with the enemy command.
class obj_Battalion : public GameObject, public BattalionFields {
 public:
  void create() override;
  void destroy() override;
};

}  // namespace game
