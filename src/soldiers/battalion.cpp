// The player's soldier battalions.
#include "engine/ds.h"
#include "soldiers/soldiers.h"

namespace game {

void obj_PlayerSoldierBattalion::create() {
  unitList = eng::ds_list_create();
  barracks = eng::noone;
}

void obj_PlayerSoldierBattalion::destroy() {
  eng::ds_list_destroy(unitList);
}

}  // namespace game
