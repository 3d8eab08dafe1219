// The area orb, its area effect, the bio pulse and the towers' pulses.
#include "player/area_effects.h"

#include "enemies/enemy.h"
#include "engine/assets.h"
#include "engine/motion.h"
#include "engine/runtime.h"
#include "game/globals.h"
#include "player/player.h"
#include "settlers/player_npc.h"
#include "world/barrier.h"

namespace game {
namespace {
constexpr double kEffectScale = 3;  // a 96-pixel circle unless its maker says otherwise
constexpr double kOrbSpeed = 8;     // pixels per step
constexpr double kOrbSeconds = 3;
constexpr double kDemons = 1;
constexpr double kTowerPulseSteps = 3;  // both sides' pulses last three steps
}  // namespace

void obj_AoE::events(eng::EventTable<obj_AoE>& t) {
  t.alarm(0, &obj_AoE::expire);
}

void obj_AoE::create() {
  faction = 0;
  condition = 0;
  image_xscale = kEffectScale;
  image_yscale = kEffectScale;
  alarm[0] = 1;
}

double scr_create_aoe(double x, double y, double scale, double faction, double condition,
                      double strength) {
  if (auto* effect = eng::as<obj_AoE>(eng::instance_create<obj_AoE>(x, y))) {
    effect->image_xscale = scale;
    effect->image_yscale = scale;
    effect->faction = faction;
    effect->condition = condition;
    effect->strength = strength;
  }
  return 0;
}

void obj_AoEOrb::events(eng::EventTable<obj_AoEOrb>& t) {
  t.alarm(0, &obj_AoEOrb::expire);
  t.collision<obj_Enemy>(&obj_AoEOrb::hit_enemy);
  t.collision<obj_RockWall>(&obj_AoEOrb::hit_rock);
}

void obj_AoEOrb::create() {
  faction = 0;
  condition = 0;
  strength = 0;
  size = 1;
  // With no data-driven enemy to aim at, the orb stays where it is made and bursts there in time.
  if (const eng::Instance* target =
          eng::find_active(eng::instance_nearest(x, y, eng::object_index_of<obj_GenericEnemy>())))
    move_towards_point(target->x, target->y, kOrbSpeed);
  alarm[0] = eng::room_speed * kOrbSeconds;
  image_angle = direction;
}

void obj_AoEOrb::hit_enemy(obj_Enemy&) {
  if (!eng::real_eq(faction, kDemons)) instance_destroy();
}

void obj_AoEOrb::destroy() {
  scr_create_aoe(x, y, size, faction, condition, strength);
}

void obj_BioPulse::create() {
  radius = 32;
  growSpeed = 5;
  maxRadius = 128;
  damage = 10;
  image_alpha = 0.5;
}

void obj_BioPulse::step() {
  if (eng::real_lt(radius, maxRadius)) {
    radius += growSpeed;
  } else {
    instance_destroy();  // this step's damage is still dealt
  }
  if (obj_Player* p = commander()) {
    if (eng::real_le(p->distance_to_point(x, y), radius) && !eng::real_eq(player_mode(), kModeRoll))
      global.Health -= damage;
  }
  eng::each<obj_PlayerNPC>([&](obj_PlayerNPC& unit) {
    if (eng::real_le(unit.distance_to_point(x, y), radius)) unit.hp -= damage;
  });
  image_angle = image_angle + growSpeed;
}

void obj_BioPulse::draw() {
  image_index = radius / maxRadius * image_number();
  draw_self();
}

void obj_TowerPulse::events(eng::EventTable<obj_TowerPulse>& t) {
  t.alarm(0, &obj_TowerPulse::expire);
}

void obj_TowerPulse::create() {
  alarm[0] = kTowerPulseSteps;
  damage = 1;
}

void obj_TowerPulseEnemy::events(eng::EventTable<obj_TowerPulseEnemy>& t) {
  t.alarm(0, &obj_TowerPulseEnemy::expire);
}

void obj_TowerPulseEnemy::create() {
  alarm[0] = kTowerPulseSteps;
}

}  // namespace game
