// The bombard turret.
#include "defences/bombard_turret.h"

#include "defences/line_of_fire.h"
#include "enemies/enemy.h"
#include "engine/math.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "game/instance_helpers.h"
#include "player/explosion.h"

namespace game {
namespace {

// Drops blasts on enemies through two alarms. Alarm 0 searches and re-arms itself; a search that
// fires clears canShoot and starts alarm 1, which loads the turret again just ahead of the next
// search. The step event removes the turret once its hit points are gone.
constexpr double kReloadSeconds = 15;
constexpr double kRange = 320;  ///< pixels between boxes, strictly below
constexpr double kHealth = 50;
constexpr double kTargetPriority = 10;  // enemies go for it first
constexpr double kBlastScale = 1.25;
constexpr double kBlastRadius = 16;

}  // namespace

void obj_ImmTurret::events(eng::EventTable<obj_ImmTurret>& t) {
  t.alarm(0, &obj_ImmTurret::search);
  t.alarm(1, &obj_ImmTurret::reload);
}

void obj_ImmTurret::create() {
  obj_PlayerBuilding::create();
  canShoot = 1;
  reloadTime = eng::room_speed * kReloadSeconds;
  range = kRange;
  set_up(kHealth, kTargetPriority);
  // At 30 steps a second the first search comes after 15 steps, later ones 450 apart.
  alarm[0] = eng::room_speed / 2;
  title = "Bombard Turret";
  desc = "AOE defensive structure";
}

void obj_ImmTurret::step() {
  obj_PlayerBuilding::step();
  if (hp <= 0) instance_destroy();
}

void obj_ImmTurret::search() {
  // Set before the early returns, or one fruitless search would end the loop.
  alarm[0] = reloadTime;
  if (!eng::is_true(canShoot)) return;
  // Only the nearest unit is tried; the player's walls and city walls do not hide it.
  const eng::InstanceId target =
      instance_nearest_within(*this, eng::object_index_of<obj_GenericEnemy>(), range);
  const auto* t = eng::as<eng::Instance>(target);
  if (!t || !(distance_to_object(target) < range) || !line_of_fire_clear(id, target, false)) return;
  const eng::InstanceId made = eng::instance_create<obj_EnemyExplosion>(t->x, t->y);
  if (auto* blast = eng::as<obj_EnemyExplosion>(made)) {
    blast->owner = 0;
    blast->image_xscale = kBlastScale;
    blast->image_yscale = kBlastScale;
    blast->damageRad = kBlastRadius;
  }
  canShoot = 0;
  // Alarm 1 already counts down in the step that sets it, so it runs out one step before the next
  // search.
  alarm[1] = reloadTime;
  muzzle_burst();
}

}  // namespace game
