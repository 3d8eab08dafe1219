// The older enemies' reaction to an area effect and a pulser's pulse.
#include "enemies/enemy.h"

#include "defences/defences.h"
#include "engine/math.h"
#include "game/globals.h"
#include "player/area_effects.h"

namespace game {

void obj_Enemy::events(eng::EventTable<obj_Enemy>& t) {
  t.collision<obj_AoE>(&obj_Enemy::touched_area_effect);
  t.collision<obj_TowerPulse>(&obj_Enemy::touched_pulse);
  t.alarm(5, &obj_Enemy::end_root);
}

void obj_Enemy::touched_area_effect(obj_AoE& effect) {
  scr_apply_area_effect(*this, effect);
}

void obj_Enemy::touched_pulse(obj_TowerPulse& /*pulse*/) {
  if (eng::real_eq(global.Paused, 0)) hp -= 1;
}

}  // namespace game
