// The deep dwellers' growth: rooted by an area effect like every enemy.
#include "enemy_command/enemy_structures.h"
#include "player/area_effects.h"

namespace game {

void obj_DeepDwellerGrowth::events(eng::EventTable<obj_DeepDwellerGrowth>& t) {
  t.collision<obj_AoE>(&obj_DeepDwellerGrowth::touched_area_effect);
}

void obj_DeepDwellerGrowth::touched_area_effect(obj_AoE& effect) {
  scr_apply_area_effect(*this, effect);
}

}  // namespace game
