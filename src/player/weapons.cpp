// Weapon selection, the sword's blow and the firearms.
#include "player/weapons.h"

#include <string>

#include "engine/assets.h"
#include "engine/ds.h"
#include "engine/input.h"
#include "engine/math.h"
#include "engine/particles.h"
#include "engine/random.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "game/globals.h"
#include "game/run_record.h"
#include "game/sound.h"
#include "hud/text_emitter.h"
#include "player/player.h"
#include "player/projectile.h"
#include "render/path_tiles.h"

namespace game {
namespace {

struct WeaponRow {
  const char* name;  ///< the floating text of a change
  const char* ammo;  ///< weaponMap key, nullptr for none
  const char* walking;
  const char* shoot;
};
constexpr WeaponRow kWeapons[] = {
    {"Sword", nullptr, "spr_PlayerWalkingMelee", "spr_PlayerShootMelee"},
    {"Pistol", nullptr, "spr_PlayerWalkingPistol", "spr_PlayerShootPistol"},
    {"Assault Rifle", "assaultRifle", "spr_PlayerWalkingAssault", "spr_PlayerShootAssault"},
    {"Shotgun", "shotgun", "spr_PlayerWalkingShotgun", "spr_PlayerShootShotgun"},
    {"Sniper Rifle", "rifle", "spr_PlayerWalkingSniper", "spr_PlayerShootSniper"},
};
constexpr int kWeaponCount = 5;

// The sword's hit area: 13 pixels ahead and 11 to the right of the facing, on swing frame 4.
constexpr double kMeleeAhead = 13;
constexpr double kMeleeRight = 11;
constexpr double kMeleeFrame = 4;

constexpr double kPlayerFaction = 0;
constexpr double kMuzzleParticles = 10;
constexpr double kBoostFactor = 1.5;    // the forge's damage upgrade
constexpr double kBoostTileFactor = 2;  // standing on the damage-boost path tile

/// A firearm of the shotgun's shape: its rounds, muzzle point (two offsets along the facing),
/// shots, speed and damage.
struct Firearm {
  const char* ammo;
  double ahead1, ahead2;  ///< pixels
  double spread[5];       ///< degrees off the aim, one shot each
  int shots;
  double speed;  ///< pixels per step
  double damage;
  const char* sound;
};
constexpr Firearm kShotgunGun = {"shotgun", 10, 7, {-15, -7, 0, 7, 15}, 5, 7, 9, "sfx_ShotgunShot"};
constexpr Firearm kRifleGun = {"rifle", 17, 4, {0}, 1, 13, 18, "sfx_SniperShoot"};

/// The weapon row of n, or nullptr when n is no weapon number.
const WeaponRow* weapon_row(double n) {
  for (int i = 0; i < kWeaponCount; ++i)
    if (eng::real_eq(n, i)) return &kWeapons[i];
  return nullptr;
}

double rounds(const obj_Player& self, const char* key) {
  return eng::ds_map_find_value(self.weaponMap, key).real();
}

bool has_rounds(const obj_Player& self, double weapon) {
  const WeaponRow* row = weapon_row(weapon);
  return row && (!row->ammo || eng::real_gt(rounds(self, row->ammo), 0));
}

void spend_round(obj_Player& self, const char* key) {
  eng::ds_map_replace(self.weaponMap, key, rounds(self, key) - 1);
  note_round_spent(key);
}

void play(const char* sound) {
  scr_play_sound(sound_asset(sound), false);
}

/// Base damage with the forge upgrade and the damage-boost tile; fractions stay.
double boosted(obj_Player& self, double base) {
  double damage = base;
  if (has_damage_boost()) damage *= kBoostFactor;
  if (scr_is_over_damage_boost(self)) damage *= kBoostTileFactor;
  return damage;
}

/// Every shot restarts the shooting animation; its end holds the last frame.
void fire_animation(obj_Player& self) {
  if (self.sprite_index != self.sprite_shoot) self.sprite_index = self.sprite_shoot;
  self.image_index = 0;
  self.image_speed = 1;
}

void muzzle_effects(obj_Player& self, double px, double py) {
  muzzle_flash(self.xx, self.yy);
  eng::part_particles_create(global.P_System, px, py, global.Part_muzzle, kMuzzleParticles);
}

/// An empty firearm is switched away (even during a cool-down) instead of firing.
bool switch_if_empty(obj_Player& self, const char* key) {
  if (eng::real_gt(rounds(self, key), 0)) return false;
  switch_weapon();
  play("sfx_NoAmmo");
  return true;
}

/// Lifetime of each shot and the cool-down in steps (the engine rounds both).
void fire(obj_Player& self, const Firearm& gun, double lifetime, double cool_down) {
  if (switch_if_empty(self, gun.ammo)) return;
  if (!eng::is_true(self.canShoot)) return;
  self.xx = self.x + eng::lengthdir_x(gun.ahead1, self.image_angle) +
            eng::lengthdir_x(gun.ahead2, self.image_angle);
  self.yy = self.y + eng::lengthdir_y(gun.ahead1, self.image_angle) +
            eng::lengthdir_y(gun.ahead2, self.image_angle);
  self.dirr = eng::point_direction(self.xx, self.yy, eng::mouse_x(), eng::mouse_y());
  const double damage = boosted(self, gun.damage);
  play(gun.sound);
  for (int i = 0; i < gun.shots; ++i)
    scr_create_projectile_simple(self.xx, self.yy, kPlayerFaction, gun.speed, lifetime,
                                 self.dirr + gun.spread[i], damage);
  muzzle_effects(self, self.xx, self.yy);
  self.canShoot = 0;
  spend_round(self, gun.ammo);
  self.alarm[0] = cool_down;
  fire_animation(self);
}

}  // namespace

void scr_change_weapon(double n) {
  obj_Player* self = commander();
  if (!self) return;
  std::string text = "No ammo!";
  if (const WeaponRow* row = weapon_row(n)) {
    if (has_rounds(*self, n)) {
      self->weapon = n;
      play("sfx_SwitchWeapon");
      text = row->name;
      self->sprite_walking = eng::asset_get_index(row->walking);
      self->sprite_shoot = eng::asset_get_index(row->shoot);
    } else {
      play("sfx_NoAmmo");
    }
  }
  self->emit = eng::instance_create<obj_TextEmitter>(self->x, self->y);
  eng::set(self->emit, &obj_TextEmitter::text, text);
  self->image_index = 0;
  self->sprite_index = self->sprite_walking;
}

void switch_weapon() {
  obj_Player* self = commander();
  if (!self) return;
  // For each weapon, the ones tried after it in order; the last of each row needs no rounds.
  static constexpr struct {
    double from;
    double order[4];
    int count;
  } kCycle[] = {
      {kSword, {kPistol}, 1},
      {kPistol, {kAssaultRifle, kShotgun, kSniperRifle, kSword}, 4},
      {kAssaultRifle, {kShotgun, kSniperRifle, kSword}, 3},
      {kShotgun, {kSniperRifle, kSword}, 2},
      {kSniperRifle, {kSword}, 1},
  };
  for (const auto& row : kCycle) {
    if (!eng::real_eq(self->weapon, row.from)) continue;
    for (int i = 0; i < row.count; ++i) {
      if (i == row.count - 1 || has_rounds(*self, row.order[i])) {
        scr_change_weapon(row.order[i]);
        break;
      }
    }
    break;
  }
  play("sfx_SwitchWeapon");
}

void player_melee(obj_Player& self) {
  if (!eng::real_eq(self.meleeActive, 1) || !eng::real_eq(self.image_index, kMeleeFrame)) return;
  const double a = self.image_angle;
  self.xx = self.x + eng::lengthdir_x(kMeleeRight, a - 90) + eng::lengthdir_x(kMeleeAhead, a);
  self.yy = self.y + eng::lengthdir_y(kMeleeRight, a - 90) + eng::lengthdir_y(kMeleeAhead, a);
  self.cone = eng::instance_create<obj_PlayerMeleeCone>(self.xx, self.yy);
  if (eng::Instance* cone = eng::find_active(self.cone)) cone->image_angle = a;
}

void player_shoot_fist(obj_Player& self) {
  if (self.sprite_index != self.sprite_shoot) {
    self.sprite_index = self.sprite_shoot;
  } else if (!eng::real_eq(self.image_speed, 0)) {
    return;  // a swing is playing
  }
  // A swing replayed on the finished swing's sprite hits as well: a blow that shows must land.
  self.image_index = 0;
  self.image_speed = 1;
  self.meleeActive = 1;
}

void player_shoot_pistol(obj_Player& self) {
  if (!eng::is_true(self.canShoot)) return;
  // The muzzle point takes the forward offset on the x axis only.
  self.xx = self.x + eng::lengthdir_x(20, self.image_angle);
  self.yy = self.y;
  const double aim = eng::point_direction(self.xx, self.yy, eng::mouse_x(), eng::mouse_y());
  const double damage = boosted(self, 5);
  scr_create_projectile_simple(self.xx, self.yy, kPlayerFaction, 10, eng::room_speed * 0.75, aim,
                               damage);
  muzzle_effects(self, self.x + eng::lengthdir_x(20, self.image_angle), self.y);
  play("sfx_PistolShot");
  self.canShoot = 0;
  self.alarm[0] = eng::room_speed / 5;
  fire_animation(self);
}

void player_shoot_assult_rifle(obj_Player& self) {
  static constexpr const char* kKey = "assaultRifle";
  if (switch_if_empty(self, kKey)) return;
  play("sfx_AssultRifleShot");
  self.xx =
      self.x + eng::lengthdir_x(15, self.image_angle) + eng::lengthdir_x(10, self.image_angle);
  self.yy =
      self.y + eng::lengthdir_y(15, self.image_angle) + eng::lengthdir_y(10, self.image_angle);
  // A whole-degree spread of -7 to +8 around the cursor.
  const double aim =
      eng::point_direction(self.xx, self.yy, eng::mouse_x(), eng::mouse_y()) + eng::irandom(15) - 7;
  const double damage = boosted(self, 4);
  scr_create_projectile_simple(self.xx, self.yy, kPlayerFaction, 16, eng::room_speed / 2, aim,
                               damage);
  muzzle_effects(self, self.xx, self.yy);
  self.alarm[0] = 2;
  spend_round(self, kKey);
  self.canShoot = 0;
  fire_animation(self);
}

void player_shoot_shotgun(obj_Player& self) {
  fire(self, kShotgunGun, eng::room_speed / 2, 20);
}

void player_shoot_rifle(obj_Player& self) {
  fire(self, kRifleGun, eng::room_speed * 1.25, eng::room_speed * 0.666666666666667);
}

}  // namespace game
