// The older Zezeru gunner: quick single bullets at the nearer of the commander and the nearest
// structure, half a second apart.
#include "construction/structure.h"
#include "enemies/battalion_membership.h"
#include "enemies/enemy.h"
#include "enemies/older_enemies.h"
#include "engine/assets.h"
#include "engine/audio.h"
#include "engine/collision.h"
#include "engine/math.h"
#include "engine/particles.h"
#include "engine/random.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "game/globals.h"
#include "game/instance_helpers.h"
#include "game/sound.h"
#include "hud/info_box.h"
#include "player/player.h"
#include "player/projectile.h"
#include "soldiers/soldiers.h"

namespace game {
namespace {

// The muzzle: pixels ahead of the facing and to its right.
constexpr double kMuzzleAhead = 26, kMuzzleRight = 9;
// The bullet: speed (pixels a step), lifetime (seconds), damage 2 to 6.
constexpr double kBulletSpeed = 8, kBulletSeconds = 1, kDamageRoll = 4, kDamageBase = 2;
constexpr double kMuzzleParticles = 10;
constexpr double kReloadSeconds = 0.5;
constexpr double kNeighbourReach = 8;  ///< pixels: a data-driven enemy this near keeps it walking
constexpr double kZezeru = 2;
constexpr double kAnimation = 0.333333333333333;

void fire_bullet(obj_Enemy& self, double aimX, double aimY) {
  const double mx = self.x + eng::lengthdir_x(kMuzzleAhead, self.image_angle) +
                    eng::lengthdir_x(kMuzzleRight, self.image_angle - 90);
  const double my = self.y + eng::lengthdir_y(kMuzzleAhead, self.image_angle) +
                    eng::lengthdir_y(kMuzzleRight, self.image_angle - 90);
  const double dir = eng::point_direction(mx, my, aimX, aimY);
  const double damage = eng::irandom(kDamageRoll) + kDamageBase;
  const eng::InstanceId bullet = scr_create_projectile_simple(
      mx, my, kZezeru, kBulletSpeed, eng::room_speed * kBulletSeconds, dir, damage);
  eng::set(bullet, &obj_Projectile::sprite_index, eng::asset_get_index("spr_BulletOrb"));
  self.image_angle = eng::point_direction(self.x, self.y, aimX, aimY);
  muzzle_flash(mx, my);
  eng::part_particles_create(global.P_System, mx, my, global.Part_muzzle, kMuzzleParticles);
  self.canShoot = 0;
  self.alarm[1] = eng::room_speed * kReloadSeconds;
  eng::audio_play_sound(
      sound_asset(eng::is_true(half_chance()) ? "sfx_EnemyProjectile001" : "sfx_EnemyProjectile002"),
      0, false);
}

bool beside_a_generic_enemy(const obj_Enemy& self) {
  return eng::collision_circle(self.x, self.y, kNeighbourReach,
                               eng::object_index_of<obj_GenericEnemy>(), false,
                               true) != eng::noone;
}

constexpr obj_Enemy::ShooterRules kGunner{fire_bullet, beside_a_generic_enemy, [](obj_Enemy& self) {
                                            scr_zezeru_death_sound();
                                            scr_remove_from_battalion(self.id, self.battalion);
                                          }};

}  // namespace

void obj_ZezeruRanged::events(eng::EventTable<obj_ZezeruRanged>& t) {
  t.alarm(0, &obj_ZezeruRanged::growl);
  t.alarm(1, &obj_ZezeruRanged::reloaded);
  t.alarm(2, &obj_ZezeruRanged::change_path);
  t.alarm(6, &obj_ZezeruRanged::aim_at_nearer);
  t.collision<obj_PlayerSoldier>(&obj_ZezeruRanged::met_soldier);
}

void obj_ZezeruRanged::create() {
  obj_Enemy::create();
  headImage = 0;
  headFallDir = 0;
  canShoot = 1;
  scr_setup_enemy(*this, 20, 3, 25, true);
  image_speed = kAnimation;
  animationImageSpeed = kAnimation;
  title = "Zezeru Gunnar";
  desc = "Ranged Zezeru infantry";
  eng::set(infoBox, &obj_SelectedInfoBox::spriteCentered, 1.0);
  alarm[6] = eng::room_speed;
  faction = kZezeru;
  class_ = 1;
}

void obj_ZezeruRanged::destroy() {
  obj_Enemy::destroy();
  path_end();  // it left its battalion when it began to die
}

void obj_ZezeruRanged::step() {
  shooter_step(kGunner);
}

// No ranking and no count: the commander when he is strictly nearer, else the structure.
void obj_ZezeruRanged::aim_at_nearer() {
  const eng::ObjectIndex structures = eng::object_index_of<obj_Structure>();
  if (eng::instance_exists(structures))
    target = scr_nearest_of(*this, eng::object_index_of<obj_Player>(),
                            eng::instance_nearest(x, y, structures));
  alarm[6] = eng::room_speed;
}

void obj_ZezeruRanged::draw() {
  if (eng::is_true(canShoot)) image_angle = direction;  // it faces its shot while reloading
  draw_body_and_head(sprite_index, image_index, eng::asset_get_index("spr_ZezeruRangedHead"), 0);
}

}  // namespace game
