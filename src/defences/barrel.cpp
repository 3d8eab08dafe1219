// The explosive barrel.
#include "defences/barrel.h"

#include "enemies/enemy.h"
#include "engine/collision.h"
#include "engine/math.h"
#include "engine/particles.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "game/globals.h"
#include "hud/selectable.h"
#include "player/explosion.h"
#include "player/projectile.h"

namespace game {
namespace {

constexpr double kContactReach = 4;  ///< pixels around the cell an enemy wears it from
constexpr double kContactDamage = 7;
constexpr double kBlastScale = 1.25;
constexpr double kBlastDamage = 60;

}  // namespace

void obj_Barrel::events(eng::EventTable<obj_Barrel>& t) {
  t.alarm(0, &obj_Barrel::fuse_out);
  t.collision<obj_Projectile>(&obj_Barrel::shot);
}

void obj_Barrel::create() {
  obj_Structure::create();
  hasShadow = 1;
  shadSize = 15;
  // Snapping comes before the health bar, which is placed from x and y; the contact test in step
  // also takes (x, y) as the top-left corner of a 32-pixel cell.
  move_snap(32, 32);
  startHealth = 25;
  hp = startHealth;
  // Stops the animation, so the frame that draw picks from the hit points stays put.
  image_speed = 0;
  scr_update_healthbar(*this, x + sprite_width() / 2, y, sprite_width(), sprite_height());
  title = "Explosive Barrel";
  desc = "Caution: May case a chain reaction!";
}

void obj_Barrel::step() {
  obj_Structure::step();
  // The query only tells whether an enemy is there, so a crowd wears the barrel no faster than one
  // does: 25 goes to 18, 11, 4, then -3, which lights the fuse in the fourth step.
  if (eng::collision_rectangle(x - kContactReach, y - kContactReach, x + 32 + kContactReach,
                               y + 32 + kContactReach, eng::object_index_of<obj_GenericEnemy>(),
                               false, true) != eng::noone)
    hp -= kContactDamage;
  // A burning fuse is never restarted. A pause holds it among the frozen alarms, where alarm 0
  // reads as off, so none is lit until play resumes.
  if (hp <= 0 && alarm[0] <= 0 && !eng::is_true(global.Paused)) {
    alarm[0] = eng::room_speed / 4;
    eng::part_particles_create(global.P_System, x + sprite_width() / 2, y + sprite_height() / 2,
                               global.Particle_Explosion, 1);
  }
}

void obj_Barrel::destroy() {
  // The burnt-out fuse comes here through instance_destroy, as a demolition does, so the blast is
  // made in one place.
  const eng::InstanceId id = eng::instance_create<obj_EnemyExplosion>(x + sprite_width() / 2,
                                                                      y + sprite_height() / 2);
  if (auto* blast = eng::as<obj_EnemyExplosion>(id)) {
    blast->owner = 0;
    blast->image_xscale = kBlastScale;
    blast->image_yscale = kBlastScale;
    blast->damageRad = kBlastDamage;
  }
  obj_Structure::destroy();
}

// A hit only lowers the hit points and leaves lighting the fuse to step; destroying the shot keeps
// it from counting again.
void obj_Barrel::shot(obj_Projectile& shot) {
  hp -= shot.damage;
  shot.instance_destroy();
}

void obj_Barrel::draw() {
  // Exactly half counts as damaged: of 25, 12.6 shows frame 0 and 12.5 frame 1.
  image_index = hp > startHealth / 2 ? 0 : 1;
  draw_self();
}

}  // namespace game
