// The enemies' reaction to an area effect, a pulser's pulse and a shot.
#include "enemies/enemy.h"

#include "defences/defences.h"
#include "engine/assets.h"
#include "engine/math.h"
#include "engine/runtime.h"
#include "game/globals.h"
#include "game/summary.h"
#include "player/area_effects.h"
#include "player/projectile.h"
#include "settlers/danger.h"

namespace game {

// Routes collisions with area effects, pulses and shots to handlers that change the enemy's hit
// points, while step() alone turns exhausted hit points into a death.
void obj_GenericEnemy::events(eng::EventTable<obj_GenericEnemy>& t) {
  t.collision<obj_AoE>(&obj_GenericEnemy::touched_area_effect);
  t.collision<obj_TowerPulse>(&obj_GenericEnemy::touched_pulse);
  t.collision<obj_Projectile>(&obj_GenericEnemy::hit_by_shot);
}

void obj_GenericEnemy::create() {
  obj_EnemyTargetable::create();
  if (sprite_index < 0) sprite_index = eng::asset_get_index("spr_DemonSoldierWalking");
}

void obj_GenericEnemy::hit_by_shot(obj_Projectile& shot) {
  // Returning here leaves a shot of the enemy's own faction in flight.
  if (eng::real_eq(shot.faction, faction)) return;
  double damage = shot.damage;
  // A bonus of 0 means none; multiplying by it would cancel all damage. With 0.5, a shot of 10
  // takes 5.
  if (const auto* b = eng::as<BattalionFields>(battalion); b && eng::real_ne(b->defenseBonus, 0))
    damage *= b->defenseBonus;
  hp -= damage;
  shot.instance_destroy();
}

void obj_GenericEnemy::step() {
  if (hp > 0) return;
  note_kill("obj_GenericEnemy");
  // The corpse is made from this instance, so it comes before the destruction.
  make_corpse(*this, sprite_index);
  instance_destroy();
}

void obj_GenericEnemy::touched_area_effect(obj_AoE& effect) {
  scr_apply_area_effect(*this, effect);
}

void obj_GenericEnemy::touched_pulse(obj_TowerPulse& pulse) {
  if (eng::real_eq(global.Paused, 0)) hp -= pulse.damage;
}

}  // namespace game
