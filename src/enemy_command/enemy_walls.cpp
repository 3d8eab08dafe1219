// The enemy's walls and the rubble block: their set-up, their wear and their fall.
#include "enemy_command/enemy_walls.h"

#include "construction/rubble.h"
#include "engine/collision.h"
#include "engine/math.h"
#include "hud/selectable.h"
#include "lighting/lights.h"
#include "player/projectile.h"
#include "world/enemy_grid.h"

namespace game {
namespace {

// Runs the life of a one-cell wall from a table row: `create` copies the row's values and closes
// the cell, `step` applies sword wear, picks the frame and ends the wall, and `destroy` opens the
// cell again. `hit` only lowers the hit points, so the fall after a deadly shot waits for the next
// `step`. The Zezeru wall wraps these methods to add its light, rubble and alert.
constexpr double kCell = 32;
constexpr double kSwordMargin = 4;  // pixels round the cell in which the swing wears a wall
constexpr double kLastFrame = 3;

// Walls rank last among the targets of the player's soldiers and turrets.
const EnemyWallKind kDemonWall{
    "Demon Wall", "Basic demon defensive structure", 150, 10, true, 1, 2, true, 0.001};
// Differs from kDemonWall in one value, the side let through: 2 in place of 1.
const EnemyWallKind kWallEnemy{
    "Demon Wall", "Basic demon defensive structure", 150, 10, true, 2, 2, true, 0.001};
const EnemyWallKind kZezeruWall{
    "Zezeru Wall", "Zezeru defensive structure", 500, 10, false, 2, 0, true, 0.1};
const EnemyWallKind kRubble{"Destructable Rubble",
                            "It's blocking the road - shoot it to get past!",
                            15,
                            20,
                            true,
                            2,
                            5,
                            false,
                            0.1};

/// The frame for health h of s: 0 from 80 % up, one more for each 20 % below, 3 under 40 %.
double damage_frame(double h, double s) {
  // With s = 150 the limits are 120, 90 and 60: h = 119 misses the first and meets the second,
  // which gives frame 1. A value on a limit gets the better frame.
  for (int frame = 0; frame < kLastFrame; ++frame)
    if (eng::real_ge(h, (0.8 - 0.2 * frame) * s)) return frame;
  return kLastFrame;
}

}  // namespace

template <class Parent>
void EnemyWall<Parent>::create() {
  // Must come first: the parent sets its own target priority, which the kind's value replaces
  // below.
  Parent::create();
  const EnemyWallKind& k = kind();
  this->hasShadow = 1;
  this->shadSize = k.shadSize;
  // Snapping goes before the health bar and the grid mark, as both use the final position. For
  // example x = 657 gives 20.53, rounds to 21 and lands on 672.
  if (k.snaps) {
    this->x = eng::round(this->x / kCell) * kCell;
    this->y = eng::round(this->y / kCell) * kCell;
  }
  this->startHealth = k.health;
  this->hp = this->startHealth;
  this->image_speed = 0;
  scr_update_healthbar(*this, this->x + this->sprite_width() / 2, this->y, this->sprite_width(),
                       this->sprite_height());
  this->title = k.title;
  this->desc = k.desc;
  this->targetPriority = k.targetPriority;
  enemy_grid_mark(this->x, this->y, 1, 0);
}

template <class Parent>
void EnemyWall<Parent>::destroy() {
  Parent::destroy();
  // Opens the cell under the present position, so a wall must not move after `create`, or its old
  // cell would stay closed.
  enemy_grid_mark(this->x, this->y, 0, 0);
}

template <class Parent>
void EnemyWall<Parent>::step() {
  const EnemyWallKind& k = kind();
  const double x = this->x, y = this->y;
  // The wear is taken once a step, however many cones are near, and needs no touch: for a wall at
  // x = 640 the searched box runs from 636 to 676.
  if (k.swordWear > 0 &&
      eng::collision_rectangle(
          x - kSwordMargin, y - kSwordMargin, x + kCell + kSwordMargin, y + kCell + kSwordMargin,
          eng::object_index_of<obj_PlayerMeleeCone>(), false, true) != eng::noone)
    this->hp -= k.swordWear;
  if (k.damageFrames) this->image_index = damage_frame(this->hp, this->startHealth);
  // Checked after the wear, so a wall worn down to 0 falls in the same step.
  if (eng::real_le(this->hp, 0)) this->instance_destroy();
}

// The shot is destroyed after its damage is read; its own Destroy makes its explosion.
template <class Parent>
void EnemyWall<Parent>::hit(obj_Projectile& shot) {
  if (eng::real_eq(shot.faction, kind().passesFaction)) return;
  this->hp -= shot.damage;
  shot.instance_destroy();
}

template <class Parent>
template <class Self>
void EnemyWall<Parent>::wall_events(eng::EventTable<Self>& t) {
  t.template collision<obj_Projectile>(&Self::hit);
}

// The template's bodies are in this .cpp, so another parent class needs its own line here to link.
template class EnemyWall<obj_ZezeruStructure>;
template class EnemyWall<obj_EnemyStructure>;

void obj_DemonWall::events(eng::EventTable<obj_DemonWall>& t) {
  wall_events(t);
}

void obj_WallEnemy::events(eng::EventTable<obj_WallEnemy>& t) {
  wall_events(t);
}

void obj_DestructableRubble::events(eng::EventTable<obj_DestructableRubble>& t) {
  wall_events(t);
}

const EnemyWallKind& obj_DemonWall::kind() const {
  return kDemonWall;
}

const EnemyWallKind& obj_WallEnemy::kind() const {
  return kWallEnemy;
}

const EnemyWallKind& obj_DestructableRubble::kind() const {
  return kRubble;
}

const EnemyWallKind& obj_ZezeruWall::kind() const {
  return kZezeruWall;
}

void obj_ZezeruWall::events(eng::EventTable<obj_ZezeruWall>& t) {
  // Registered in place of the plain `hit`, which `alert_then_hit` calls itself; `wall_events`
  // would leave the alert out.
  t.collision<obj_Projectile>(&obj_ZezeruWall::alert_then_hit);
}

void obj_ZezeruWall::create() {
  EnemyWall::create();
  light = eng::instance_create<obj_ZezeruLight>(x + sprite_width() / 2, y + sprite_height() / 2);
}

void obj_ZezeruWall::destroy() {
  EnemyWall::destroy();
  eng::instance_create<obj_Rubble>(x, y);
  // The light may already be gone, so its id is tested first.
  if (eng::instance_exists(light)) eng::instance_destroy(light);
}

void obj_ZezeruWall::alert_then_hit(obj_Projectile& shot) {
  // Comes first because `hit` may destroy the shot. It is called for side 2 shots too, before
  // `hit` lets them through.
  hit_alert(shot);
  hit(shot);
}

}  // namespace game
