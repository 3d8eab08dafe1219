// The enemy battalion's list of units.
#include "enemy_command/battalion.h"

#include "engine/ds.h"
#include "engine/rooms.h"

namespace game {

void obj_Battalion::create() {
  unitList = eng::ds_list_create();
  barracks = eng::noone;
  attackBonus = moveSpeedBonus = attackSpeedBonus = defenseBonus = 0;
}

void obj_Battalion::destroy() {
  if (eng::ds_exists(unitList, eng::ds_type_list)) eng::ds_list_destroy(unitList);
}

}  // namespace game
