// Skills: the usable abilities of the fighting units of either side, and the battalion buffs that
// a buff skill casts.
#pragma once

#include "engine/ids.h"
#include "engine/instance.h"
#include "engine/object.h"
#include "game/game_object.h"
#include "soldiers/combatant.h"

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

/// Destroys each of the unit's skills that it has; the fields keep the ids.
void destroy_skills(const Combatant& unit);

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

/// A buff at `self`'s position on `battalion` for `life` steps, its bonus raised at once. A
/// battalion that does not exist, or a type outside 0 to 3, changes no bonus; the buff still
/// lives its time. Returns 0.
double scr_create_buff(const eng::Instance& self, eng::InstanceId battalion, double type,
                       double mag, double life);

}  // namespace game
