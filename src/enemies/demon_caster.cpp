// The older demon caster: a slow, lit, exploding missile with a trail at a target within reach
// and in sight, then a long stand while it reloads.
#include "construction/structure.h"
#include "enemies/older_enemies.h"
#include "enemies/target_ranking_en.h"
#include "engine/math.h"
#include "engine/particles.h"
#include "engine/random.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "game/globals.h"
#include "game/sound.h"
#include "hud/info_box.h"
#include "player/projectile.h"
#include "soldiers/soldiers.h"

namespace game {
namespace {

// The muzzle: pixels ahead of the facing and to its right.
constexpr double kMuzzleAhead = 13, kMuzzleRight = 11;
// The missile: speed (pixels a step), lifetime (seconds), damage, its own hit points.
constexpr double kMissileSpeed = 3, kMissileSeconds = 2.5, kMissileDamage = 5, kMissileHealth = 2;
constexpr double kMuzzleParticles = 10;
constexpr double kReloadSeconds = 3, kReloadRollSeconds = 2;
constexpr double kDemons = 1;

double muzzle_x(const eng::Instance& self) {
  return self.x + eng::lengthdir_x(kMuzzleAhead, self.image_angle) +
         eng::lengthdir_x(kMuzzleRight, self.image_angle - 90);
}
double muzzle_y(const eng::Instance& self) {
  return self.y + eng::lengthdir_y(kMuzzleAhead, self.image_angle) +
         eng::lengthdir_y(kMuzzleRight, self.image_angle - 90);
}

void cast_missile(obj_Enemy& self, double aimX, double aimY) {
  const double mx = muzzle_x(self), my = muzzle_y(self);
  const double dir = eng::point_direction(mx, my, aimX, aimY);
  scr_create_projectile_adv(mx, my, kDemons, kMissileSpeed, eng::room_speed * kMissileSeconds, dir,
                            kMissileDamage, kMissileHealth, 1, 1, 1);
  self.image_angle = dir;
  muzzle_flash(mx, my);
  // The sparks leave from the muzzle of the new facing.
  eng::part_particles_create(global.P_System, muzzle_x(self), muzzle_y(self), global.Part_muzzle,
                             kMuzzleParticles);
  self.canShoot = 0;
  self.alarm[1] =
      kReloadSeconds * eng::room_speed + eng::random(kReloadRollSeconds) * eng::room_speed;
}

constexpr obj_Enemy::ShooterRules kCaster{
    cast_missile, [](const obj_Enemy&) { return false; },
    [](obj_Enemy&) { scr_demon_death_sound(); }};

}  // namespace

void obj_RangedEnemy::events(eng::EventTable<obj_RangedEnemy>& t) {
  t.alarm(0, &obj_RangedEnemy::growl);
  t.alarm(1, &obj_RangedEnemy::reloaded);
  t.alarm(2, &obj_RangedEnemy::change_path);
  t.alarm(6, &obj_RangedEnemy::rank_every_second);
  t.collision<obj_PlayerSoldier>(&obj_RangedEnemy::met_soldier);
}

void obj_RangedEnemy::create() {
  obj_Demon::create();
  headImage = 0;
  bodyImage = 1;
  headFallDir = 0;
  canShoot = 1;
  scr_setup_enemy(*this, 25, 2, 30, true);
  title = "Demon Caster";
  desc = "Casts explosive missiles";
  eng::set(infoBox, &obj_SelectedInfoBox::spriteCentered, 1.0);
  alarm[6] = eng::room_speed;
  faction = kDemons;
  class_ = 1;
}

void obj_RangedEnemy::destroy() {
  obj_Demon::destroy();
  leave_battalion();
}

void obj_RangedEnemy::step() {
  shooter_step(kCaster);
}

// Each ranking gives the last choice's count back first, so a caster weighs the crowd on a
// building without counting itself.
void obj_RangedEnemy::rank_every_second() {
  if (eng::instance_exists(eng::object_index_of<obj_Structure>())) rank_target();
  alarm[6] = eng::room_speed;
}

void obj_RangedEnemy::draw() {
  image_angle = direction;
  draw_body_and_head(sprite_index, bodyImage, sprite_index, headImage);
}

}  // namespace game
