// The structure parents.
#include "construction/structure.h"

#include "engine/runtime.h"
#include "hud/panels.h"
#include "hud/selectable.h"

namespace game {

void obj_Structure::create() {
  obj_Barrier::create();
  level = 1;
  maxLevel = 2;
  xp = 0;
  canLevelWithXP = 0;
  targetPriority = 1;
  faction = 0;
  light = eng::noone;
  showOnMinimap = 1;
  title.clear();
  desc.clear();
  scr_init_selectable(*this);
  healthBar = eng::instance_create<obj_HealthBar>(x, y);
  if (auto* bar = eng::as<obj_HealthBar>(healthBar)) {
    bar->master = id;
    bar->visible = false;
  }
  infoBox = eng::instance_create<obj_SelectedInfoBox>(0, 0);
  if (auto* box = eng::as<obj_SelectedInfoBox>(infoBox)) {
    box->master = id;
    box->visible = false;
  }
  // Stand-in: the info box has no buttons yet, so the destroy button is not made.
}

void obj_Structure::destroy() {
  obj_Barrier::destroy();
  if (eng::instance_exists(healthBar)) eng::instance_destroy(healthBar);
  if (eng::instance_exists(infoBox)) eng::instance_destroy(infoBox);
  // Stand-in: rubble, the collapse dust and the warning lines come with the structures.
}

}  // namespace game
