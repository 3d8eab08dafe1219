// Skills: the usable abilities of the fighting units of either side, and the battalion buffs that
// a buff skill casts.
#pragma once

#include <optional>
#include <utility>

#include "engine/ids.h"
#include "engine/instance.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "game/combatant.h"
#include "game/game_object.h"
#include "game/globals.h"

namespace game {

/// One ability of a unit, its `master` (a Combatant). The master's firing logic tests `canUse`
/// and `range` and then runs user event 0, which carries the skill out by its `type`; every use,
/// carried out or not, leaves the skill unusable until its alarm 0 runs out.
class obj_Skill : public GameObject {
 public:
  enum Kind { kMelee = 0, kShot = 1, kHeal = 2, kPulse = 3, kBuff = 5, kTeleport = 6 };

  double type = 0;
  double canUse = 1;    ///< 1 ready, 0 recharging
  double recharge = 0;  ///< steps from one use to the next
  eng::InstanceId master = eng::noone;
  double bulletLife = 0;   ///< steps a shot's projectile flies
  double range = 0;        ///< pixels the master's firing logic tests; a pulse's final radius
  double bulletSpeed = 0;  ///< pixels a step
  double explodes = 0;     ///< 1 when a shot's projectile explodes
  double trails = 0;       ///< 1 when a shot's projectile is drawn lit, as a trail
  double buffType = 0;     ///< which bonus a buff skill raises (obj_Buff's `type`)
  double buffStrength = 0;
  double life = 0;  ///< steps a buff skill's buff lasts

  void create() override;
  static void events(eng::EventTable<obj_Skill>& t);
  /// User event 0: the effect of `type`, then the recharge.
  void perform();
  /// Alarm 0: ready again; a shot's master may move again.
  void recharged();
};

/// One skill a unit's kind gives it, as the kind tables of both sides write it. Times are in
/// seconds, multiplied by room_speed; the fields of the other skill types keep the skill's
/// creation values.
struct SkillRow {
  double type = -1;  ///< -1: no skill in this place
  double range = 0;
  double rechargeSeconds = 0;
  double bulletSpeed = 0, explodes = 0, trails = 0;
  std::optional<double> bulletLifeSeconds;  ///< shots only; unset keeps the skill's own
  double buffType = 0, buffStrength = 0, lifeSeconds = 0;
};

/// A skill whose type needs no fields beyond its range and recharge.
constexpr SkillRow plain_skill(double type, double range, double rechargeSeconds) {
  SkillRow r;
  r.type = type;
  r.range = range;
  r.rechargeSeconds = rechargeSeconds;
  return r;
}
constexpr SkillRow melee_skill(double range, double rechargeSeconds) {
  return plain_skill(obj_Skill::kMelee, range, rechargeSeconds);
}
constexpr SkillRow shot_skill(double range, double rechargeSeconds, double bulletSpeed,
                              double explodes, double trails,
                              std::optional<double> bulletLifeSeconds = {}) {
  SkillRow r = plain_skill(obj_Skill::kShot, range, rechargeSeconds);
  r.bulletSpeed = bulletSpeed;
  r.explodes = explodes;
  r.trails = trails;
  r.bulletLifeSeconds = bulletLifeSeconds;
  return r;
}
constexpr SkillRow buff_skill(double range, double rechargeSeconds, double buffType,
                              double strength, double lifeSeconds) {
  SkillRow r = plain_skill(obj_Skill::kBuff, range, rechargeSeconds);
  r.buffType = buffType;
  r.buffStrength = strength;
  r.lifeSeconds = lifeSeconds;
  return r;
}

/// A new skill of `master` at its position, made from its kind's row: the shot fields only for a
/// shot, the buff fields only for a buff. Returns its id.
eng::InstanceId make_skill(const eng::Instance& master, const SkillRow& row);

/// Destroys each of the unit's skills that it has; the fields keep the ids.
void destroy_skills(const Combatant& unit);

/// The skill of `unit` (standing at `self`) that is ready and reaches the unit's target: its
/// target (an id, or an object standing for its first instance) meets the disc of the skill's
/// range, or the skill is a battalion buff, which needs none. nullptr otherwise.
obj_Skill* ready_skill(const eng::Instance& self, const Combatant& unit, eng::InstanceId skill,
                       bool exclude_self);

/// The skill driver of a fighting unit of either side (its alarm 0): the first of skill0, skill1,
/// skill2 that is ready and reaches is used, the unit shows its sprite and looks again in a
/// second. Otherwise a unit standing still on `walk_sprite` stops its walk cycle (unless the game
/// is paused) and looks again in half a second. At most one skill is used a run.
template <class Unit>
void scr_skill_driver(Unit& self, eng::AssetIndex walk_sprite, bool exclude_self) {
  for (const auto& [skill, sprite] :
       {std::pair{self.skill0, self.skillSprite0}, std::pair{self.skill1, self.skillSprite1},
        std::pair{self.skill2, self.skillSprite2}}) {
    if (obj_Skill* s = ready_skill(self, self, skill, exclude_self)) {
      eng::with(s->id, [](eng::Instance& use) { eng::event_user(use.id, 0); });
      self.sprite_index = sprite;
      self.alarm[0] = eng::room_speed;
      self.image_speed = self.animationImageSpeed;
      return;
    }
  }
  if (!eng::is_true(global.Paused)) {
    const bool still = self.x == self.lastX && self.y == self.lastY;
    self.image_speed = self.sprite_index == walk_sprite && still ? 0 : self.animationImageSpeed;
  }
  self.alarm[0] = eng::room_speed / 2;
}

/// A timed raise of one of a battalion's bonuses (`type` 0 attack, 1 defence, 2 move speed,
/// 3 attack speed) by `mag`; its end takes `mag` off again, never below 0. Several buffs on one
/// battalion add up and end on their own.
class obj_Buff : public GameObject {
 public:
  double type = 0;
  double mag = 0;
  eng::InstanceId batallion = eng::noone;  ///< spelt as its saved keys spell it

  void create() override;
  void destroy() override;
  static void events(eng::EventTable<obj_Buff>& t);

 private:
  void expire() { instance_destroy(); }  ///< alarm 0
};

/// Adds the buff's `mag` to its battalion's bonus of its `type`; nothing for a battalion that
/// does not exist or a type outside 0 to 3.
void raise_bonus(const obj_Buff& buff);

/// A buff at `self`'s position on `battalion` for `life` steps, its bonus raised at once. A
/// battalion that does not exist, or a type outside 0 to 3, changes no bonus; the buff still
/// lives its time. Returns 0.
double scr_create_buff(const eng::Instance& self, eng::InstanceId battalion, double type,
                       double mag, double life);

}  // namespace game
