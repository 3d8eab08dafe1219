// The demon turret and the Zezeru turret: their targets, their shots and their fall.
#include "enemy_command/enemy_turrets.h"

#include "construction/rubble.h"
#include "enemies/enemy.h"
#include "engine/assets.h"
#include "engine/collision.h"
#include "engine/colour.h"
#include "engine/gfx.h"
#include "engine/math.h"
#include "engine/particles.h"
#include "engine/random.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "game/globals.h"
#include "game/instance_helpers.h"
#include "hud/info_box.h"
#include "hud/selectable.h"
#include "lighting/flash.h"
#include "lighting/lights.h"
#include "player/projectile.h"
#include "world/enemy_grid.h"

namespace game {
namespace {

// Runs two stationary turrets that share their choice of prey and their line-of-sight test. An
// alarm repeats each turret's firing check, which takes the nearer of the commander and the
// closest structure, tests range and cover, and creates a projectile. Collisions with projectiles
// of another faction lower the hit points. The demon turret turns its gun while drawing and falls
// in its step; the Zezeru turret falls inside the collision itself and also keeps a light and a
// mark in the enemy grid.
constexpr double kDemonFaction = 1, kZezeruFaction = 2;

constexpr double kDemonHealth = 300;
constexpr double kDemonFirstCheck = 10;  // steps after creation
constexpr double kMuzzle = 16;           // pixels from the centre along the gun
constexpr double kGunReach = 350;        // the gun follows a commander nearer than this
constexpr double kDemonShotSpeed = 5, kDemonShotLife = 2.5, kDemonShotDamage = 5;
constexpr double kDemonShotHealth = 2;
constexpr double kMuzzleParticles = 10;

constexpr double kZezeruHealth = 50;
constexpr double kOrbSpeed = 8;
constexpr double kOrbLeastDamage = 2, kOrbDamageSpread = 4;

eng::ObjectIndex commander() {
  return eng::objects().find("obj_Player");
}

/// The nearer of the commander and the player's structure nearest to the turret's position.
eng::InstanceId nearer_prey(const eng::Instance& self) {
  // Either candidate may be absent, so callers resolve the returned id with find_target and check
  // for null before using it.
  const eng::InstanceId structure =
      eng::instance_nearest(self.x, self.y, eng::object_index_of<obj_Structure>());
  return scr_nearest_of(self, commander(), structure);
}

/// Whether an instance of any of `blockers` touches the line (the turret left out).
bool line_blocked(double x1, double y1, double x2, double y2,
                  std::initializer_list<const char*> blockers) {
  for (const char* b : blockers)
    if (eng::collision_line(x1, y1, x2, y2, eng::objects().find(b), false, true) != eng::noone)
      return true;
  return false;
}

}  // namespace

// ---- the demon turret ----------------------------------------------------------------------------

void obj_AutoTurretEnemy::events(eng::EventTable<obj_AutoTurretEnemy>& t) {
  t.alarm(0, &obj_AutoTurretEnemy::firing_check);
  t.collision<obj_Projectile>(&obj_AutoTurretEnemy::hit);
}

void obj_AutoTurretEnemy::create() {
  obj_EnemyStructure::create();
  hasShadow = 1;
  shadSize = 6;
  towerDir = 0;
  // In pixels, though built from the step rate: at 30 steps a second it is 5 * 30 * 2 = 300. A
  // change of room speed would change the reach as well as the timing.
  range = 5 * eng::room_speed * 2;
  fireRate = eng::room_speed * 2;
  targetPriority = 10;
  // The frames are parts, not an animation: draw() lays frame 1 over the body as the gun, so the
  // body's frame must not advance.
  image_speed = 0;
  startHealth = kDemonHealth;
  hp = startHealth;
  alarm[0] = kDemonFirstCheck;
  scr_update_healthbar(*this, x, y - sprite_height() / 2, sprite_width(), sprite_height());
  title = "Demon Turret";
  desc = "Demon-controller explosive casting tower";
  eng::set(infoBox, &obj_SelectedInfoBox::spriteCentered, 1.0);
}

void obj_AutoTurretEnemy::step() {
  // hit() only lowers hp, so this check is what ends the turret, whatever took the last points.
  if (eng::real_le(hp, 0)) instance_destroy();
}

// The target only decides whether to fire: the shot always flies at the commander.
void obj_AutoTurretEnemy::firing_check() {
  const eng::InstanceId prey = nearer_prey(*this);
  const eng::Instance* t = eng::find_target(prey);
  if (t && eng::real_lt(distance_to_object(prey), range) &&
      !line_blocked(x, y, t->x, t->y, {"obj_RockWall"})) {
    // The muzzle lies along the direction last set in draw(), while the shot's own course is
    // worked out afresh from there to the commander. With towerDir 90 it starts 16 pixels above
    // the centre.
    const double mx = x + eng::lengthdir_x(kMuzzle, towerDir);
    const double my = y + eng::lengthdir_y(kMuzzle, towerDir);
    // A structure may have passed the range test with no commander in the room; then nothing is
    // fired.
    if (const eng::Instance* c = eng::find_target(commander())) {
      scr_create_projectile_adv(mx, my, kDemonFaction, kDemonShotSpeed,
                                eng::room_speed * kDemonShotLife,
                                eng::point_direction(mx, my, c->x, c->y), kDemonShotDamage,
                                kDemonShotHealth, 1, 1, 1);
      eng::part_particles_create(global.P_System, mx, my, global.Part_muzzle, kMuzzleParticles);
      eng::instance_create<obj_Flash>(mx, my);
    }
  }
  // Set outside the conditions, so the turret goes on checking when it has no prey or its line is
  // blocked.
  alarm[0] = fireRate;
}

void obj_AutoTurretEnemy::hit(obj_Projectile& shot) {
  if (eng::real_eq(shot.faction, kDemonFaction)) return;
  hp -= shot.damage;
  // Being hit shortens the wait to half a second at most and never lengthens it: at 30 steps a
  // second, 45 steps left become 15, while 10 stay 10.
  if (eng::real_gt(alarm[0], eng::room_speed / 2)) alarm[0] = eng::room_speed / 2;
  shot.instance_destroy();
}

void obj_AutoTurretEnemy::draw() {
  const eng::Instance* c = eng::find_target(commander());
  // The gun's reach is wider than the firing range, so it already tracks a commander who comes
  // close. Beyond 350 pixels it keeps its last direction, which firing_check() still uses for the
  // muzzle.
  if (c && eng::real_lt(distance_to_object(commander()), kGunReach))
    towerDir = eng::point_direction(x, y, c->x, c->y);
  draw_self();
  eng::draw_sprite_ext(sprite_index, 1, x, y, image_xscale, image_yscale, towerDir, eng::c_white, 1);
}

// ---- the Zezeru turret ---------------------------------------------------------------------------

void obj_ZezeruTurret::events(eng::EventTable<obj_ZezeruTurret>& t) {
  t.alarm(0, &obj_ZezeruTurret::firing_check);
  t.collision<obj_Projectile>(&obj_ZezeruTurret::hit);
}

void obj_ZezeruTurret::create() {
  // The parent closes the building's footprint in the enemy grids; the values set after this call
  // are the turret's own.
  obj_ZezeruStructure::create();
  hasShadow = 1;
  shadSize = 10;
  targetPriority = 10;
  startHealth = kZezeruHealth;
  hp = startHealth;
  fireRate = eng::room_speed * 0.5;
  range = 275;
  alarm[0] = fireRate;
  scr_update_healthbar(*this, x + sprite_width() / 2, y, sprite_width(), sprite_height());
  title = "Zezeru Turret";
  desc = "A close-range defensive structure";
  // A mark of the turret's own besides the parent's footprint; destroy() must clear it with the
  // same position and last argument.
  enemy_grid_mark(x, y, 1, 0);
  light = eng::instance_create<obj_ZezeruLight>(x + sprite_width() / 2, y + sprite_height() / 2);
}

void obj_ZezeruTurret::destroy() {
  obj_ZezeruStructure::destroy();
  eng::instance_create<obj_Rubble>(x, y);
  // The light is a separate instance that would outlive the turret, and it may already be gone.
  if (eng::instance_exists(light)) eng::instance_destroy(light);
  enemy_grid_mark(x, y, 0, 0);
}

// The line runs from the turret's corner, the shot from its centre.
void obj_ZezeruTurret::firing_check() {
  // nearest changes at every check, but target only when a shot is fired, so target keeps the last
  // prey shot at.
  nearest = nearer_prey(*this);
  const eng::Instance* n = eng::find_target(nearest);
  // Huts give cover here as well as rock walls, and unlike the demon turret's, the shot flies at
  // the prey that passed the test, be it commander or structure.
  if (n && eng::real_lt(distance_to_object(nearest), range) &&
      !line_blocked(x, y, n->x, n->y, {"obj_RockWall", "obj_ZezeruHut"})) {
    target = nearest;
    const double mx = x + sprite_width() / 2, my = y + sprite_height() / 2;
    // irandom includes its upper bound, so damage is a whole number from 2 to 6.
    const double damage = eng::irandom(kOrbDamageSpread) + kOrbLeastDamage;
    const eng::InstanceId shot =
        scr_create_projectile_simple(mx, my, kZezeruFaction, kOrbSpeed, eng::room_speed,
                                     eng::point_direction(mx, my, n->x, n->y), damage);
    eng::set(shot, &eng::Instance::sprite_index, eng::asset_get_index("spr_BulletOrb"));
  }
  alarm[0] = fireRate;
}

void obj_ZezeruTurret::hit(obj_Projectile& shot) {
  // The alert comes first because it needs the shot, which may be destroyed below. It is called
  // for shots of every faction; the turret's own side then passes through without harm.
  hit_alert(shot);
  if (!eng::real_eq(shot.faction, kZezeruFaction)) {
    hp -= shot.damage;
    shot.instance_destroy();
  }
  if (eng::real_le(hp, 0)) instance_destroy();
}

}  // namespace game
