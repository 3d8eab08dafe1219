// The levels and upgrade prices of the structures that have no behaviour of their own yet.
#include "defences/defences.h"
#include "hud/info_box_buttons.h"

namespace game {

void obj_AutoTurret::create() {
  obj_PlayerBuilding::create();
  startHealth = 50;
  hp = startHealth;
  upgradeGoldCost = 100;
  upgradeWoodCost = 400;
  scr_spawn_common_infobox_buttons(*this, infoBox, false, false, true, true);
}

void obj_PortalDisabler::create() {
  obj_PlayerBuilding::create();
  maxLevel = 4;
  upgradeGoldCost = 300;
  upgradeWoodCost = 150;
  disableRange = 10;
  scr_spawn_common_infobox_buttons(*this, infoBox, false, false, true, true);
}

}  // namespace game
