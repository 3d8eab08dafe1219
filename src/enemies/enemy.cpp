// The enemies' reaction to an area effect: a root.
#include "enemies/enemy.h"

#include "player/area_effects.h"

namespace game {

void obj_Enemy::events(eng::EventTable<obj_Enemy>& t) {
  t.collision<obj_AoE>(&obj_Enemy::touched_area_effect);
  t.alarm(5, &obj_Enemy::end_root);
}

void obj_Enemy::touched_area_effect(obj_AoE& effect) {
  scr_apply_area_effect(*this, effect);
}

void obj_GenericEnemy::events(eng::EventTable<obj_GenericEnemy>& t) {
  t.collision<obj_AoE>(&obj_GenericEnemy::touched_area_effect);
}

void obj_GenericEnemy::touched_area_effect(obj_AoE& effect) {
  scr_apply_area_effect(*this, effect);
}

}  // namespace game
