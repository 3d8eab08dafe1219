// The heroes and the scientist.
#include "soldiers/soldiers.h"

namespace game {

void obj_HeroParent::create() {
  FightingUnit::create();
  scr_modify_psoldier_grid(*this, x, y, 0);
}

void obj_Scientist::create() {
  FightingUnit::create();
  scr_modify_psoldier_grid(*this, x, y, 0);
}

}  // namespace game
