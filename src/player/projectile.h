// Every shot in the game: the projectile root with its kinds (enemy and player shots, bullets and
// the sword's one-step hit area), the damage they deal by collision, and the scripts every shooter
// creates them and their muzzle flashes with.
//
// Damage has no central routine: a projectile hurts structures of another side (every friendly
// unit included, at half damage rounded up) and the commander in its own collision events, and
// stops at rock, city walls and house props whatever its side. Every other target (enemy units,
// enemy structures, wildlife, trees, crates, barrels) applies the hit in its own collision event.
#pragma once

#include "engine/ids.h"
#include "engine/object.h"
#include "game/game_object.h"

namespace game {

class obj_Barrier;
class obj_RockWall;
class obj_HumanWallLarge;
class obj_FarmhouseProp;
class obj_CityhouseProp;
class obj_Structure;
class obj_Player;

/// The root of every shot. Only it (through the creation scripts) and the melee cone are ever
/// created; a target's collision with it fires for every kind.
class obj_Projectile : public GameObject {
 public:
  double faction = 0;   ///< the side that fired it (0 the player)
  double damage = 0;    ///< taken off the target at a hit
  double explodes = 0;  ///< 1: leaves an explosion wherever it ends
  double startHealth = 2;
  double hp = 2;          ///< its own hit points, used only when it can be shot
  double canBeShot = 0;   ///< 1: shots of another side can shoot it down
  double isLit = 0;       ///< carried and saved; nothing reads it
  double trails = 0;      ///< 1: invisible, leaving a particle trail
  double ss = 0;          ///< its speed, kept while the game is paused
  double tx = 0, ty = 0;  ///< the path tile under it, written by the boost-tile test

  void create() override;
  void step() override;
  /// However it ends (lifetime, impact, a target's handler), an explosive shot leaves a
  /// half-size explosion and a flash.
  void destroy() override;
  /// Pausing stops it in the air; resuming gives back its speed.
  void pause_freeze() override;
  void pause_thaw() override;
  static void events(eng::EventTable<obj_Projectile>& t);

 protected:
  /// 20 debris particles 20 pixels ahead along its angle.
  void debris_burst();
  /// Rock, city walls and house props stop every shot.
  template <class Wall>
  void stop_at(Wall&) {
    debris_burst();
    instance_destroy();
  }
  void hit_structure(obj_Structure& target);
  void hit_commander(obj_Player& commander);
  void hit_projectile(obj_Projectile& shot);

 private:
  void expire() { instance_destroy(); }
};

class obj_EnemyProjectile : public obj_Projectile {};

/// A shot of the player's side.
class obj_PlayerProjectile : public obj_Projectile {
 public:
  void create() override;
};

/// Bullets leave no trail.
class obj_Bullet : public obj_PlayerProjectile {
 public:
  void step() override {}
};

/// The sword's invisible hit area: it lives for one collision pass and throws debris off anything
/// that blocks, besides what its parent's handlers do.
class obj_PlayerMeleeCone : public obj_Bullet {
 public:
  void create() override;
  static void events(eng::EventTable<obj_PlayerMeleeCone>& t);

 private:
  void hit_barrier(obj_Barrier&) { debris_burst(); }
  /// The debris first, then what the inherited handler for the same target does.
  template <class Target, void (obj_Projectile::*Inherited)(Target&)>
  void burst_then(Target& target) {
    debris_burst();
    (this->*Inherited)(target);
  }
};

/// Creates an obj_Projectile at (x, y) (its Create runs first), then sets its faction, speed
/// (pixels per step), lifetime (`alarm[0]`, steps), image angle and direction (degrees) and damage.
/// Returns its id.
eng::InstanceId scr_create_projectile_simple(double x, double y, double faction, double speed,
                                             double lifetime, double angle, double damage);
/// As the simple form, then `startHealth` and `hp` = health unless health is -1, and `explodes`,
/// `isLit`, `trails`; a trailing shot is invisible and cannot be shot. Returns its id.
eng::InstanceId scr_create_projectile_adv(double x, double y, double faction, double speed,
                                          double lifetime, double angle, double damage,
                                          double health, double explodes, double isLit,
                                          double trails);

/// A small, faint flash at a muzzle. Returns 0.
double muzzle_flash(double x, double y);
/// A larger flash at a tower's muzzle, the point it last set in its own `xx`, `yy`. Returns 0.
double turret_flash_at(double xx, double yy);
template <class Tower>
double turret_flash(const Tower& self) {
  return turret_flash_at(self.xx, self.yy);
}

}  // namespace game
