// The player's soldier battalions.
#include "soldiers/battalion.h"

#include <algorithm>
#include <vector>

#include "engine/ds.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "settlers/player_npc.h"

namespace game {

void obj_PlayerSoldierBattalion::create() {
  unitList = eng::ds_list_create();
  // Unless a barracks is set before the first tick, a second from now, the battalion takes over
  // any whose battalion is empty.
  barracks = eng::noone;
  attackBonus = moveSpeedBonus = attackSpeedBonus = defenseBonus = 0;
  alarm[0] = eng::room_speed;
}

}  // namespace game
