// The guns that fire three times a second: the auto-turret and the barracks' roof gun.
#pragma once

#include "defences/turret.h"
#include "engine/ids.h"
#include "engine/object.h"

namespace game {

/// The guns that fire three times a second: at the nearest data-driven enemy when it is in range
/// and sight, else at the nearest enemy building when that is, else at nothing; and none at all
/// while no data-driven enemy is on the map.
class AutoGun : public GunTurret {
 public:
  /// Every shot of a volley carries the same damage.
  virtual double shot_damage() const = 0;
  /// Falls at 0 hit points.
  void step() override;
  void destroy() override;
  template <class T>
  static void events(eng::EventTable<T>& t) {
    t.alarm(0, &T::fire);
  }

 protected:
  /// The settings both guns share, after the parent's create; a gun that is not `upgradable`
  /// stays at its first level and its box offers no upgrade.
  void set_up_gun(double upgradeWood, bool onCell, bool upgradable);
  void fire();  ///< alarm 0

 private:
  /// The target of this volley, or noone.
  eng::InstanceId pick_target() const;
};

/// The auto-turret: its shots do 2 to 6 times its level; its one upgrade adds two side shots at
/// 4 degrees and lights its lamp.
class obj_AutoTurret : public AutoGun {
 public:
  void create() override;
  /// Half as strong again, rounded up, and its lamp lit.
  void upgrade() override;
  double shot_damage() const override;
};

/// The gun a barracks carries, asleep until the barracks' first upgrade wakes it; 8 a shot.
/// It has no upgrade of its own: its barracks makes it anew, at its first level, on every load.
class obj_BarracksTurret : public AutoGun {
 public:
  void create() override;
  double shot_damage() const override { return 8; }
};

}  // namespace game
