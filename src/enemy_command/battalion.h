// Enemy battalions: a group of units that moves and attacks together.
#pragma once

#include "engine/ids.h"
#include "game/game_object.h"

namespace game {

class obj_Battalion : public GameObject {
 public:
  eng::DsId unitList = -1;
  double moveSpeedBonus = 0;
  double defenseBonus = 1;  ///< damage taken is multiplied by it
};

}  // namespace game
