// What each kind of skill does, its recharge, and the battalion buffs.
#include "soldiers/skill.h"

#include <algorithm>

#include "engine/assets.h"
#include "engine/collision.h"
#include "engine/ds.h"
#include "engine/math.h"
#include "engine/motion.h"
#include "engine/particles.h"
#include "engine/random.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "game/combatant.h"
#include "game/controller.h"
#include "game/globals.h"
#include "game/instance_helpers.h"
#include "game/sound.h"
#include "player/area_effects.h"
#include "player/player.h"
#include "player/projectile.h"
#include "render/path_tiles.h"
#include "world/barrier.h"

namespace game {
namespace {

// Carries out a skill when its user event 0 runs: perform picks the effect by type, applies it
// through the master, then starts the recharge on alarm 0, whose end makes the skill usable again.
// The effects trust their caller on readiness and range, which ready_skill tests beforehand.
// make_skill turns a row of a kind table into a live skill. A buff adds its amount to a
// battalion's bonus when it is cast and takes the same amount off when it is destroyed.
constexpr double kTeleportJump = 128;  // pixels along the path
constexpr double kDodgeRollMode = 9;   // the controller's playerMode while the commander rolls

// One unit seen two ways: self gives position, angle and path, fields gives attack, target and
// battalion. perform fills both from the same id after checking them, so the effects use them
// without null tests.
struct Master {
  eng::Instance& self;
  Combatant& fields;
};

/// The master's attack with the player's boosts: the forge's damage upgrade and the damage-boost
/// path tile under the master. Other sides' units hit with their bare attack.
double boosted_attack(const Master& m) {
  // The boosts multiply: an attack of 5 becomes 7.5 with the upgrade, 10 on the tile and 15 with
  // both.
  double damage = m.fields.attack;
  if (eng::real_eq(faction_of(m.self), 0)) {
    if (has_damage_boost()) damage *= 1.5;
    // The tile check gets a throwaway copy of the position, so anything it stores in tx and ty
    // stays out of the master.
    struct {
      double x, y, tx = 0, ty = 0;
    } spot{m.self.x, m.self.y};
    if (scr_is_over_damage_boost(spot)) damage *= 2;
  }
  return damage;
}

// True when a rock wall touches the straight line between the two points. Shots and heals give up
// on it; melee, pulse and teleport do not ask.
bool rock_between(double x1, double y1, double x2, double y2) {
  return eng::collision_line(x1, y1, x2, y2, eng::object_index_of<obj_RockWall>(), false, false) !=
         eng::noone;
}

void melee(const Master& m) {
  eng::Instance* target = eng::find_target(m.fields.target);
  if (!target) return;
  // The commander's health is global.Health rather than a field of his instance, so he is told
  // apart by his object. Any other target loses hp, if it has any to lose.
  if (target->object_index != eng::object_index_of<obj_Player>()) {
    if (double* hp = hp_of(*target)) *hp -= boosted_attack(m);
  } else if (!eng::real_eq(
                 eng::get(eng::object_index_of<obj_Controller>(), &obj_Controller::playerMode),
                 kDodgeRollMode)) {
    global.Health -= m.fields.attack;
  }
}

void shot(const Master& m, const obj_Skill& skill) {
  const eng::Instance* target = eng::find_target(m.fields.target);
  if (!target) return;
  double ax = target->x, ay = target->y;
  // Aim at the middle of the sprite when the target's position is not its centre: a 64 by 48
  // sprite at (600, 300) is aimed at (632, 324).
  if (!(origin_at_center_of(*target) > 0.5)) {
    ax += eng::sprite_get_width(target->sprite_index) / 2.0;
    ay += eng::sprite_get_height(target->sprite_index) / 2.0;
  }
  eng::Instance& self = m.self;
  // Leaving here makes no projectile and leaves the master free to move, though perform still
  // starts the recharge.
  if (rock_between(self.x, self.y, ax, ay)) return;
  const double angle = self.image_angle;
  // The muzzle lies 13 pixels ahead and 11 to the right of the facing. At angle 0 a master at
  // (400, 400) fires from (413, 411), since y grows downwards.
  const double mx = self.x + eng::lengthdir_x(13, angle) + eng::lengthdir_x(11, angle - 90);
  const double my = self.y + eng::lengthdir_y(13, angle) + eng::lengthdir_y(11, angle - 90);
  // Measured from the muzzle, not from the master, so the sideways offset does not carry the shot
  // past its aim.
  const double dir = eng::point_direction(mx, my, ax, ay);
  const double faction = faction_of(self);
  scr_create_projectile_adv(mx, my, faction, skill.bulletSpeed, skill.bulletLife, dir,
                            boosted_attack(m), 2, skill.explodes, skill.trails, skill.trails);
  self.direction = dir;
  muzzle_flash(mx, my);
  eng::part_particles_create(global.P_System, mx, my, global.Part_muzzle, 10);
  // Holds the master in place until recharged clears it at the end of this skill's alarm 0.
  m.fields.immobilized = 1;
  if (eng::is_true(in_view(self))) {
    const char* sound = eng::real_eq(faction, 0)      ? "sfx_PistolShot"
                        : eng::is_true(half_chance()) ? "sfx_EnemyProjectile001"
                                                      : "sfx_EnemyProjectile002";
    scr_play_sound(sound_asset(sound), false);
  }
}

/// The most wounded unit of the master's battalion back to full health, when no rock lies between.
void heal(const Master& m) {
  Combatant& f = m.fields;
  // The queue is made and destroyed within this call, as the engine does not free it by itself; -1
  // afterwards keeps a dead queue's id out of the field.
  f.batQueue = eng::ds_priority_create();
  if (const auto* b = eng::as<BattalionFields>(f.battalion);
      b && eng::ds_exists(b->unitList, eng::ds_type_list)) {
    for (int i = 0; i < eng::ds_list_size(b->unitList); ++i) {
      const eng::Value unit = eng::ds_list_find_value(b->unitList, i);
      eng::Instance* u = eng::find_active(static_cast<eng::InstanceId>(unit.real()));
      const double* hp = u ? hp_of(*u) : nullptr;
      // A unit that has gone or is dying is past healing: the weakest living one is chosen.
      if (hp && *hp > 0) eng::ds_priority_add(f.batQueue, unit, *hp);
    }
  }
  // The priority is plain hp, not the share of full health. With no battalion the queue is empty
  // and the target below becomes noone.
  const eng::Value chosen = eng::ds_priority_find_min(f.batQueue);
  f.target = chosen.is_real() ? static_cast<eng::InstanceId>(chosen.real()) : eng::noone;
  eng::ds_priority_destroy(f.batQueue);
  f.batQueue = -1;

  eng::Instance* target = eng::find_target(f.target);
  const double* own_hp = hp_of(m.self);
  // The chosen unit has already replaced the master's target by now, even when a dying master, a
  // rock or full health stops the heal.
  if (!target || !own_hp || !(*own_hp > 0)) return;
  if (rock_between(m.self.x, m.self.y, target->x, target->y)) return;
  double* hp = hp_of(*target);
  const double full = start_health_of(*target);
  if (!hp || !(*hp < full)) return;
  if (*hp > 0) *hp = full;
  eng::part_particles_create(global.P_System, target->x, target->y, global.Part_ZezeruHeal, 20);
  m.self.image_angle = eng::point_direction(m.self.x, m.self.y, target->x, target->y);
  scr_play_sound(sound_asset(eng::irandom(1) < 0.5 ? "sfx_ZezeruHeal001" : "sfx_ZezeruHeal002"),
                 false);
}

void pulse(const Master& m, const obj_Skill& skill) {
  auto* ring = eng::as<obj_BioPulse>(eng::instance_create<obj_BioPulse>(m.self.x, m.self.y));
  if (!ring) return;
  // The range tested before firing is also how far the ring grows.
  ring->maxRadius = skill.range;
  ring->image_speed = 0;
}

/// A jump of 128 pixels ahead along the master's path, unless the path is too short or a barrier
/// stands on the landing point.
void teleport(const Master& m) {
  eng::Instance& self = m.self;
  const eng::AssetIndex path = self.path_index;
  const double length = eng::path_get_length(path);
  // A path of exactly 128 pixels is refused too.
  if (!(length > kTeleportJump)) return;
  // path_position is a fraction of the path. On 400 pixels the jump is 0.32, so 0.25 becomes 0.57;
  // on 200 pixels it is 0.64, so 0.5 is capped at 1, the path's end.
  const double landing = std::min(self.path_position + kTeleportJump / length, 1.0);
  if (self.place_meeting(eng::path_get_x(path, landing), eng::path_get_y(path, landing),
                         eng::object_index_of<obj_Barrier>()))
    return;
  const auto sparks = [&](double pos) {
    eng::part_particles_create(global.P_System, eng::path_get_x(path, pos),
                               eng::path_get_y(path, pos), global.Part_Teleport, 5);
  };
  // The first burst must come before path_position changes, or both would show at the landing
  // point.
  sparks(self.path_position);
  self.path_position = landing;
  sparks(landing);
}

}  // namespace

void obj_Skill::create() {
  // Without further setting this is a melee skill, ready at once, with a one-second recharge and
  // no master.
  type = 0;
  canUse = 1;
  recharge = eng::room_speed;
  master = eng::noone;
  bulletLife = eng::room_speed * 2.5;
}

void obj_Skill::events(eng::EventTable<obj_Skill>& t) {
  t.user_event(0, &obj_Skill::perform);
  t.alarm(0, &obj_Skill::recharged);
}

void obj_Skill::perform() {
  eng::Instance* owner = eng::find_active(master);
  auto* fields = eng::as<Combatant>(master);
  if (owner && fields) {
    const Master m{*owner, *fields};
    if (eng::real_eq(type, kBuff)) {
      // Cast from the skill itself, so the buff stands where the skill was made.
      eng::part_particles_create(global.P_System, owner->x, owner->y, global.Part_ZezeruHeal, 20);
      scr_create_buff(*this, fields->battalion, buffType, buffStrength, life);
    } else {
      // The master is the engine's current instance while the effect runs. A type that matches no
      // branch, such as 7, does nothing but recharge.
      eng::with(master, [&](eng::Instance&) {
        if (eng::real_eq(type, kMelee))
          melee(m);
        else if (eng::real_eq(type, kShot))
          shot(m, *this);
        else if (eng::real_eq(type, kHeal))
          heal(m);
        else if (eng::real_eq(type, kPulse))
          pulse(m, *this);
        else if (eng::real_eq(type, kTeleport))
          teleport(m);
      });
    }
  }
  // The recharge runs whether or not the effect was carried out; a battalion's attack-speed bonus
  // scales this one use and leaves `recharge` as it is.
  double multiplier = 1;
  // A bonus of 0 means none and counts as 1, otherwise the skill would recharge in no time. With
  // 0.66 a recharge of 30 steps becomes 19.8.
  if (const auto* b = fields ? eng::as<BattalionFields>(fields->battalion) : nullptr;
      b && eng::real_ne(b->attackSpeedBonus, 0))
    multiplier = b->attackSpeedBonus;
  alarm[0] = recharge * multiplier;
  canUse = 0;
}

// The row's type is not screened: a row of type -1 would still make an instance, so leaving it out
// is the caller's part.
eng::InstanceId make_skill(const eng::Instance& master, const SkillRow& row) {
  const eng::InstanceId id = eng::instance_create<obj_Skill>(master.x, master.y);
  auto& s = *eng::as<obj_Skill>(id);
  s.master = master.id;
  s.type = row.type;
  s.range = row.range;
  s.recharge = eng::room_speed * row.rechargeSeconds;
  if (eng::real_eq(row.type, obj_Skill::kShot)) {
    s.bulletSpeed = row.bulletSpeed;
    s.explodes = row.explodes;
    s.trails = row.trails;
    // Without a lifetime in the row the 2.5 seconds set by create stay.
    if (row.bulletLifeSeconds) s.bulletLife = eng::room_speed * *row.bulletLifeSeconds;
  }
  if (eng::real_eq(row.type, obj_Skill::kBuff)) {
    s.buffType = row.buffType;
    s.buffStrength = row.buffStrength;
    s.life = eng::room_speed * row.lifeSeconds;
  }
  return id;
}

void destroy_skills(const Combatant& unit) {
  for (eng::InstanceId s : {unit.skill0, unit.skill1, unit.skill2})
    if (s != eng::noone) eng::instance_destroy(s);
}

obj_Skill* ready_skill(const eng::Instance& self, const Combatant& unit, eng::InstanceId skill,
                       bool exclude_self) {
  auto* s = eng::as<obj_Skill>(skill);
  if (!s || !eng::is_true(s->canUse)) return nullptr;
  // Returned before the target test, so a buff can be cast with no enemy near.
  if (eng::real_eq(s->type, obj_Skill::kBuff)) return s;
  // A target named by its object (the commander) is met by any instance of it.
  const bool reaches =
      unit.target != eng::noone &&
      eng::collision_circle(self.x, self.y, s->range, unit.target, false, exclude_self) !=
          eng::noone;
  return reaches ? s : nullptr;
}

void obj_Skill::recharged() {
  canUse = 1;
  // Only a shot holds its master, so only a shot lets go; a quick melee skill's recharge must not
  // free a unit that is still held.
  if (eng::real_eq(type, kShot)) eng::set(master, &Combatant::immobilized, 0.0);
}

// ---- buffs ----------------------------------------------------------------------------------

namespace {

// Raising and taking off share this one mapping, so a buff always lowers the field it raised. A
// null result makes both do nothing.
double* bonus_of(BattalionFields& b, double type) {
  if (eng::real_eq(type, 0)) return &b.attackBonus;
  if (eng::real_eq(type, 1)) return &b.defenseBonus;
  if (eng::real_eq(type, 2)) return &b.moveSpeedBonus;
  if (eng::real_eq(type, 3)) return &b.attackSpeedBonus;
  return nullptr;
}

}  // namespace

void obj_Buff::create() {
  type = 0;
  mag = 0;
  alarm[0] = 5 * eng::room_speed;
  batallion = eng::noone;
}

void obj_Buff::events(eng::EventTable<obj_Buff>& t) {
  t.alarm(0, &obj_Buff::expire);
}

void obj_Buff::destroy() {
  auto* b = eng::as<BattalionFields>(batallion);
  // Takes off whatever mag holds now, so type and mag must not change while the buff lives. The
  // floor matters when the bonus was lowered meanwhile: 0.2 less 0.66 gives 0.
  if (double* bonus = b ? bonus_of(*b, type) : nullptr) *bonus = std::max(*bonus - mag, 0.0);
}

void raise_bonus(const obj_Buff& buff) {
  auto* b = eng::as<BattalionFields>(buff.batallion);
  if (double* bonus = b ? bonus_of(*b, buff.type) : nullptr) *bonus += buff.mag;
}

double scr_create_buff(const eng::Instance& self, eng::InstanceId battalion, double type,
                       double mag, double life) {
  auto* buff = eng::as<obj_Buff>(eng::instance_create<obj_Buff>(self.x, self.y));
  if (!buff) return 0;
  buff->batallion = battalion;
  buff->type = type;
  buff->mag = mag;
  // Replaces the five seconds that create has just set.
  buff->alarm[0] = life;
  // Must follow the assignments above, as it reads the battalion, type and magnitude from the
  // buff.
  raise_bonus(*buff);
  return 0;
}

}  // namespace game
