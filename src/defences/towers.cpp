// The wall-mounted pulsers and the town hall's corner pulsers.
#include "defences/towers.h"

#include <string>

#include "defences/healing.h"
#include "defences/wall.h"
#include "enemies/enemy.h"
#include "engine/assets.h"
#include "engine/collision.h"
#include "engine/math.h"
#include "engine/particles.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "game/globals.h"
#include "game/instance_helpers.h"
#include "game/sound.h"
#include "hud/selectable.h"
#include "player/area_effects.h"
#include "player/projectile.h"

namespace game {
namespace {

// Runs the pulsers on a repeating alarm: a tower acts only if enemy_near finds an enemy when it
// fires. Wall-mounted kinds share run_cycle, which makes that check and calls the kind's own
// cycle, scaled by the wall's current level. The town hall's pulser has no wall and keeps a loop
// of its own. The view decides only what is shown, not whether a tower acts.
constexpr double kReach = 64;  ///< pixels between boxes within which an enemy wakes a tower
constexpr double kCycleSeconds = 4;
constexpr double kRingParticles = 50;
// A factor on the pulse's own damage, passed where a wall tower passes its wall's level.
constexpr double kShelterDamage = 5;

double cycle_steps() { return eng::room_speed * kCycleSeconds; }

/// Whether the nearest data-driven enemy, or else the nearest enemy structure, by origin from the
/// tower's middle, has its box within reach of the tower's box.
bool enemy_near(const eng::Instance& tower) {
  for (const char* kind : {"obj_GenericEnemy", "obj_EnemyStructure"}) {
    const eng::InstanceId nearest =
        eng::instance_nearest(tower.x + 8, tower.y + 8, eng::objects().find(kind));
    // A gap of 63 pixels wakes the tower, 64 does not.
    if (nearest != eng::noone && tower.distance_to_object(nearest) < kReach) return true;
  }
  return false;
}

/// The ring, the flash and the sound, only where the player can see the tower.
template <class Tower>
void show_cycle(Tower& t) {
  if (!eng::is_true(in_view(t))) return;
  t.xx = t.x + 8;
  t.yy = t.y + 8;
  eng::part_particles_create(global.P_System, t.xx, t.yy, global.Particle1, kRingParticles);
  turret_flash(t);
  scr_play_sound(sound_asset("sfx_TowerPulse"), false);
}

void make_pulse(const eng::Instance& tower, double factor) {
  if (auto* p = eng::as<obj_TowerPulse>(eng::instance_create<obj_TowerPulse>(tower.x, tower.y)))
    p->damage = p->damage * factor;
}

// Call it once the tower is at its final place, as the health bar is positioned from x and y.
template <class Tower>
void set_up_tower(Tower& t, const char* title, const char* desc) {
  t.hasShadow = 1;
  t.shadSize = 10;
  t.startHealth = 100;
  t.hp = t.startHealth;
  scr_update_healthbar(t, t.x + t.sprite_width() / 2, t.y, t.sprite_width(), t.sprite_height());
  t.title = title;
  t.desc = desc;
}

}  // namespace

void obj_TowerParent::events(eng::EventTable<obj_TowerParent>& t) {
  t.alarm(0, &obj_TowerParent::run_cycle);
}

void obj_TowerParent::create() {
  obj_Structure::create();
  // In the cell at 640 the 16-pixel tower ends up at 648, with 8 pixels free on each side.
  move_snap(32, 32);
  x = x + 8;
  y = y + 8;
  alarm[0] = cycle_steps();
  wall = eng::instance_nearest(x, y, eng::object_index_of<obj_Wall>());
  eng::set(wall, &obj_Wall::tower, id);
}

// The alarm can fire between the wall's fall and the step that removes the tower; that last cycle
// runs at level 1.
double obj_TowerParent::wall_level() const {
  const auto* w = eng::as<obj_Wall>(wall);
  return w ? w->level : 1;
}

void obj_TowerParent::step() {
  obj_Structure::step();
  // This point is 24 pixels into the tower's own cell, so a neighbouring wall does not keep it
  // standing.
  if (eng::collision_point(x + 16, y + 16, eng::object_index_of<obj_Wall>(), false, false) ==
      eng::noone)
    instance_destroy();
}

void obj_TowerParent::run_cycle() {
  if (enemy_near(*this)) cycle();
  // An alarm fires once, so it is set again even when no enemy was near.
  alarm[0] = cycle_steps();
}

void obj_Tower::create() {
  obj_TowerParent::create();
  set_up_tower(*this, "Pulser", "Wall-mounted defense");
  // Needs the wall that the base create has just bound.
  if (wall_level() > 2) sprite_index = eng::asset_get_index("spr_TowerUpgraded");
}

void obj_Tower::cycle() {
  make_pulse(*this, wall_level());
  show_cycle(*this);
}

void obj_HealingTower::create() {
  obj_TowerParent::create();
  healStrength = 2;
  healRate = eng::room_speed * kCycleSeconds;
  healRange = 96;
  // Replaces the alarm set by the base create; later cycles take their delay from cycle_steps.
  alarm[0] = healRate;
  set_up_tower(*this, "Healing Pulser", "Wall-mounted healing system");
  healEmit = eng::part_emitter_create(global.P_System);
}

void obj_HealingTower::destroy() {
  obj_TowerParent::destroy();
  eng::part_emitter_destroy(global.P_System, healEmit);
}

void obj_HealingTower::cycle() {
  const double level = wall_level();
  // Level 1 gives reach 96 and strength 2, level 2 gives 192 and 3, level 3 gives 288 and 4.
  const double reach = healRange * level, strength = healStrength + level - 1;
  heal_around(x + 8, y + 8, reach, strength, healEmit);
  show_cycle(*this);
}

void obj_ShelterTower::events(eng::EventTable<obj_ShelterTower>& t) {
  t.alarm(0, &obj_ShelterTower::cycle);
}

void obj_ShelterTower::create() {
  obj_Structure::create();
  alarm[0] = cycle_steps();
  set_up_tower(*this, "Tower", "Wall-mounted defense");
}

void obj_ShelterTower::cycle() {
  if (enemy_near(*this)) {
    make_pulse(*this, kShelterDamage);
    show_cycle(*this);
  }
  // Outside the test, so that a quiet cycle does not end the loop.
  alarm[0] = cycle_steps();
}

}  // namespace game
