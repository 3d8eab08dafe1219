// The projectile family's events, the creation scripts and the muzzle flashes.
#include "player/projectile.h"

#include "construction/structure.h"
#include "defences/stronghold_walls.h"
#include "engine/math.h"
#include "engine/particles.h"
#include "engine/random.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "game/globals.h"
#include "game/run_record.h"
#include "lighting/flash.h"
#include "player/explosion.h"
#include "player/player.h"
#include "render/path_tiles.h"
#include "settlers/player_npc.h"
#include "world/barrier.h"
#include "world/props.h"

namespace game {
namespace {

constexpr double kDebrisAhead = 20;  // pixels along the projectile's angle
constexpr double kDebrisParticles = 20;
constexpr double kTrailParticles = 10;  // per step
constexpr double kWildlifeFaction = 5;
// An exploding shot leaves a half-size blast of this radius (pixels).
constexpr double kShotExplosionScale = 0.5;
constexpr double kShotExplosionRadius = 25;
constexpr double kMeleeDamage = 6;
constexpr double kMuzzleFlashScale = 0.35;
constexpr double kTurretFlashScale = 0.65;
constexpr double kFlashAlpha = 0.25;

double flash_at(double x, double y, double scale) {
  if (eng::Instance* flash = eng::find_active(eng::instance_create<obj_Flash>(x, y))) {
    flash->image_xscale = scale;
    flash->image_yscale = scale;
    flash->image_alpha = kFlashAlpha;
  }
  return 0;
}

// Not shootable, or the shot is of its own side: the shot flies on through it.
bool cannot_be_shot(const obj_Projectile& self) {
  return !eng::real_eq(self.canBeShot, 1);
}

bool cannot_be_shot_by(const obj_Projectile& self, const obj_Projectile& shot) {
  return cannot_be_shot(self) || eng::real_eq(shot.faction, self.faction);
}

// A structure of the shot's own side: the shot flies on through it, solid or not, and is not held
// back at it.
bool own_side(const obj_Projectile& self, const obj_Structure& target) {
  return eng::real_eq(target.faction, self.faction);
}

}  // namespace

void obj_Projectile::events(eng::EventTable<obj_Projectile>& t) {
  t.alarm(0, &obj_Projectile::expire);
  // A shot that cannot be shot passes every other shot by: a horde's shots heaped round the
  // commander look only for what stops them.
  t.collision<obj_Projectile>(&obj_Projectile::hit_projectile, &cannot_be_shot_by,
                              &cannot_be_shot);
  t.collision<obj_RockWall>(&obj_Projectile::stop_at<obj_RockWall>);
  t.collision<obj_HumanWallLarge>(&obj_Projectile::stop_at<obj_HumanWallLarge>);
  t.collision<obj_FarmhouseProp>(&obj_Projectile::stop_at<obj_FarmhouseProp>);
  t.collision<obj_CityhouseProp>(&obj_Projectile::stop_at<obj_CityhouseProp>);
  t.collision<obj_Structure>(&obj_Projectile::hit_structure, &own_side);
  t.collision<obj_Player>(&obj_Projectile::hit_commander);
}

void obj_Projectile::create() {
  note_projectile_made(eng::object_get_name(object_index));
  alarm[0] = eng::room_speed;
  damage = eng::irandom(4) + 2;
  speed = 10;
  faction = 0;
  explodes = 0;
  startHealth = 2;
  hp = startHealth;
  canBeShot = 0;
  isLit = 0;
  trails = 0;
}

void obj_Projectile::step() {
  if (eng::is_true(trails))
    eng::part_particles_create(global.P_System, x, y, global.Part_EnemyOrb, kTrailParticles);
}

void obj_Projectile::pause_freeze() {
  ss = speed;
  speed = 0;
}

void obj_Projectile::pause_thaw() {
  // A shot made while paused was never frozen and keeps flying at its own speed.
  if (eng::real_eq(speed, 0)) speed = ss;
}

void obj_Projectile::destroy() {
  if (!eng::is_true(explodes)) return;
  const eng::InstanceId blast = eng::instance_create<obj_EnemyExplosion>(x, y);
  eng::set(blast, &obj_EnemyExplosion::owner, faction);
  eng::instance_create<obj_Flash>(x, y);
  if (auto* explosion = eng::as<obj_EnemyExplosion>(blast)) {
    explosion->image_xscale = kShotExplosionScale;
    explosion->image_yscale = kShotExplosionScale;
    explosion->damageRad = kShotExplosionRadius;
  }
}

void obj_Projectile::debris_burst() {
  eng::part_particles_create(global.P_System_Envir, x + eng::lengthdir_x(kDebrisAhead, image_angle),
                             y + eng::lengthdir_y(kDebrisAhead, image_angle),
                             global.Particle_Mining, kDebrisParticles);
}

void obj_Projectile::hit_structure(obj_Structure& target) {
  // Own buildings, walls and units are passed through.
  if (own_side(*this, target)) return;
  debris_burst();
  double dealt = damage;
  if (is_friendly_unit(target)) dealt = eng::ceil(dealt / 2);
  target.hp -= dealt;
  instance_destroy();
}

void obj_Projectile::hit_commander(obj_Player& commander) {
  if (eng::real_eq(faction, 0)) return;
  // A dodge roll lets shots fly on.
  if (eng::real_eq(player_mode(), kModeRoll)) return;
  double dealt = damage;
  if (scr_is_over_defense_boost(commander)) dealt = eng::ceil(dealt / 2);
  global.Health -= dealt;
  instance_destroy();
}

void obj_Projectile::hit_projectile(obj_Projectile& shot) {
  if (cannot_be_shot_by(*this, shot)) return;
  hp -= 1;
  if (eng::real_le(hp, 0)) {
    // Shot down: an explosion it leaves belongs to nobody's side.
    faction = kWildlifeFaction;
    instance_destroy();
  }
  eng::instance_destroy(shot.id);
}

void obj_PlayerProjectile::create() {
  obj_Projectile::create();
  faction = 0;
}

void obj_PlayerMeleeCone::events(eng::EventTable<obj_PlayerMeleeCone>& t) {
  using C = obj_PlayerMeleeCone;
  t.collision<obj_Barrier>(&C::hit_barrier);
  // The engine runs one handler per pair, the one for the nearest ancestor of the target, so the
  // cone's debris on blockers is added to each inherited handler for a kind of blocker.
  t.collision<obj_RockWall>(&C::burst_then<obj_RockWall, &C::stop_at<obj_RockWall>>);
  t.collision<obj_HumanWallLarge>(
      &C::burst_then<obj_HumanWallLarge, &C::stop_at<obj_HumanWallLarge>>);
  t.collision<obj_FarmhouseProp>(&C::burst_then<obj_FarmhouseProp, &C::stop_at<obj_FarmhouseProp>>);
  t.collision<obj_CityhouseProp>(&C::burst_then<obj_CityhouseProp, &C::stop_at<obj_CityhouseProp>>);
  t.collision<obj_Structure>(&C::burst_then<obj_Structure, &C::hit_structure>);
}

void obj_PlayerMeleeCone::create() {
  obj_Bullet::create();
  damage = kMeleeDamage;
  if (has_damage_boost()) damage *= 1.5;
  if (scr_is_over_damage_boost(*this)) damage *= 2;
  // Gone at the next step's alarms: the cone takes part in exactly one collision pass.
  alarm[0] = 1;
}

eng::InstanceId scr_create_projectile_simple(double x, double y, double faction, double speed,
                                             double lifetime, double angle, double damage) {
  const eng::InstanceId id = eng::instance_create<obj_Projectile>(x, y);
  if (obj_Projectile* shot = eng::as<obj_Projectile>(id)) {
    shot->faction = faction;
    shot->speed = speed;
    shot->alarm[0] = lifetime;
    shot->image_angle = angle;
    shot->direction = angle;
    shot->damage = damage;
  }
  return id;
}

eng::InstanceId scr_create_projectile_adv(double x, double y, double faction, double speed,
                                          double lifetime, double angle, double damage,
                                          double health, double explodes, double isLit,
                                          double trails) {
  const eng::InstanceId id =
      scr_create_projectile_simple(x, y, faction, speed, lifetime, angle, damage);
  if (obj_Projectile* shot = eng::as<obj_Projectile>(id)) {
    if (eng::real_ne(health, -1)) {
      shot->startHealth = health;
      shot->hp = health;
    }
    shot->explodes = explodes;
    shot->isLit = isLit;
    shot->trails = trails;
    if (eng::is_true(trails)) {
      shot->visible = false;
      shot->canBeShot = 0;
    }
  }
  return id;
}

double muzzle_flash(double x, double y) {
  return flash_at(x, y, kMuzzleFlashScale);
}

double turret_flash_at(double xx, double yy) {
  return flash_at(xx, yy, kTurretFlashScale);
}

}  // namespace game
