// The blast: its flash, light, particles and bang, and the damage it deals by collision.
#include "player/explosion.h"

#include "construction/structure.h"
#include "enemies/enemy.h"
#include "engine/assets.h"
#include "engine/audio.h"
#include "engine/math.h"
#include "engine/particles.h"
#include "engine/random.h"
#include "engine/runtime.h"
#include "game/globals.h"
#include "game/instance_helpers.h"
#include "game/sound.h"
#include "lighting/flash.h"
#include "lighting/lights.h"
#include "player/player.h"
#include "render/puddles.h"
#include "settlers/player_npc.h"
#include "world/fish.h"
#include "world/mineable_block.h"
#include "world/trees.h"

namespace game {
namespace {

constexpr double kParticles = 20;
constexpr double kPlayerFaction = 0;
constexpr double kStructureFactor = 1;  // k of the player's side
constexpr double kOtherFactor = 2;      // k of every other victim
constexpr int kStructureBlows = 3;      // the player's and the enemy's buildings take it thrice
constexpr double kEnemyBloodColour = 255;
constexpr double kEnemyBloodSpread = 20;  // pixels
constexpr double kEnemyBloodNumber = 5;

/// Three reductions, each only while hp is not exactly 0: a victim brought to 0 takes no more,
/// one taken below 0 takes all three. `after_second` runs with the second reduction.
template <class Victim, class F>
void three_blows(Victim& victim, double a, F&& after_second) {
  for (int blow = 1; blow <= kStructureBlows; ++blow) {
    if (!eng::real_ne(victim.hp, 0)) continue;
    victim.hp -= a;
    if (blow == 2) after_second();
  }
}

/// Blood decals around the victim, with every puddle layer.
void bleed(const eng::Instance& victim, double colour, double spread, double number) {
  eng::each<obj_PuddleController>([&](obj_PuddleController&) {
    scr_PUDDLE_Create(victim.x, victim.y, 0.15, 0.75, colour, spread, 0.1,
                      1 + eng::irandom(number - 1), 0.2);
  });
}

}  // namespace

void obj_EnemyExplosion::events(eng::EventTable<obj_EnemyExplosion>& t) {
  t.alarm(0, &obj_EnemyExplosion::expire);
  t.collision<obj_Structure>(&obj_EnemyExplosion::hit_structure);
  t.collision<obj_EnemyStructure>(&obj_EnemyExplosion::hit_enemy_structure);
  t.collision<obj_Enemy>(&obj_EnemyExplosion::hit_enemy);
  // A blast passes its own side's units by: the sides compared, so a horde's own blasts in it
  // look at none of its units.
  t.collision_unless_same<obj_GenericEnemy>(
      &obj_EnemyExplosion::hit_generic_enemy,
      [](const obj_EnemyExplosion& self) { return self.owner; },
      [](const obj_GenericEnemy& victim) { return victim.faction; });
  t.collision<obj_Player>(&obj_EnemyExplosion::hit_commander);
  t.collision<obj_Fish>(&obj_EnemyExplosion::hit_fish);
  t.collision<obj_MineableBlock>(&obj_EnemyExplosion::hit_rock);
  t.collision<obj_Tree>(&obj_EnemyExplosion::hit_placeholder_tree);
  t.collision<obj_TreeParent>(&obj_EnemyExplosion::hit_tree);
}

void obj_EnemyExplosion::create() {
  alarm[0] = 1;
  damageRad = 36;
  owner = 0;
  eng::instance_create<obj_Flash>(x, y);
  light = eng::instance_create<obj_Light>(x, y);
  eng::part_particles_create(global.P_System, x, y, global.Particle_Explosion, kParticles);
  if (eng::is_true(in_view(*this)))
    eng::audio_play_sound(sound_asset("sfx_Explosion001"), 0, false);
}

void obj_EnemyExplosion::destroy() {
  eng::instance_destroy(light);
}

double obj_EnemyExplosion::amount(const eng::Instance& victim, double k) const {
  const double d = victim.distance_to_object(id);
  return eng::real_lt(d, damageRad) ? k * damageRad / (1 + d) : 0;
}

void obj_EnemyExplosion::hit_structure(obj_Structure& victim) {
  if (eng::real_eq(owner, kPlayerFaction)) return;
  three_blows(victim, amount(victim, kStructureFactor), [&] {
    auto* unit = dynamic_cast<obj_PlayerNPC*>(&victim);
    if (unit && is_friendly_unit(*unit))
      bleed(*unit, unit->blood_color, unit->spread, unit->number);
  });
}

void obj_EnemyExplosion::hit_enemy_structure(obj_EnemyStructure& victim) {
  if (!eng::real_eq(owner, kPlayerFaction)) return;
  three_blows(victim, amount(victim, kOtherFactor), [] {});
}

void obj_EnemyExplosion::hit_enemy(obj_Enemy& victim) {
  if (eng::real_eq(owner, victim.faction)) return;
  victim.hp -= amount(victim, kOtherFactor);
  bleed(victim, victim.blood_color, victim.spread, victim.number);
}

bool obj_EnemyExplosion::own_sides_unit(const obj_EnemyExplosion& self,
                                        const obj_GenericEnemy& victim) {
  return eng::real_eq(self.owner, victim.faction);
}

void obj_EnemyExplosion::hit_generic_enemy(obj_GenericEnemy& victim) {
  if (own_sides_unit(*this, victim)) return;
  victim.hp -= amount(victim, kOtherFactor);
  // Data-driven enemies carry no blood of their own: red, as the older kinds bleed.
  bleed(victim, kEnemyBloodColour, kEnemyBloodSpread, kEnemyBloodNumber);
}

void obj_EnemyExplosion::hit_commander(obj_Player& victim) {
  if (eng::real_eq(owner, kPlayerFaction) || eng::real_eq(player_mode(), kModeRoll)) return;
  global.Health -= amount(victim, kOtherFactor) * (10 - eng::irandom(victim.armor)) / 10;
  bleed(victim, victim.blood_color, victim.spread, victim.number);
}

void obj_EnemyExplosion::hit_fish(obj_Fish& victim) {
  victim.foodBank -= amount(victim, kOtherFactor);
}

void obj_EnemyExplosion::hit_rock(obj_MineableBlock& victim) {
  victim.stoneBank -= amount(victim, kOtherFactor);
}

void obj_EnemyExplosion::hit_placeholder_tree(obj_Tree& victim) {
  victim.woodBank -= amount(victim, kOtherFactor);
}

void obj_EnemyExplosion::hit_tree(obj_TreeParent& victim) {
  victim.woodBank -= amount(victim, kOtherFactor);
}

}  // namespace game
