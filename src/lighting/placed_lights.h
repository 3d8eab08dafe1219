// The lights a map places by themselves: flickering white and red lights and steady lights. Each
// is invisible and shines through a companion obj_Light at the middle of its sprite.
#pragma once

#include "engine/ids.h"
#include "engine/object.h"
#include "lighting/lights.h"

namespace game {

/// What the placed lights share: the companion light and the flicker that switches it.
class PlacedLight : public obj_LightParent {
 public:
  double timeOn = 0;   ///< the shortest time on, in steps
  double timeOff = 0;  ///< the shortest time off, in steps
  double lightOn = 1;
  eng::InstanceId light = eng::noone;  ///< its obj_Light

  void destroy() override;
  template <class T>
  static void events(eng::EventTable<T>& t) {
    t.alarm(0, &T::flicker);
  }
  /// Alarm 0: off for timeOff + 0..10 steps, then on for timeOn + 0..20 steps, and so on.
  void flicker();

 protected:
  /// Makes the companion at `scale`, intensity 0.15 and `fogMod`; the first flicker comes after
  /// `first_flicker` steps, never when it is 0.
  void set_up(double first_flicker, double scale, double fogMod);
};

/// A white light that flickers.
class obj_FlickeringLight : public PlacedLight {
 public:
  void create() override;
};

/// A small white light that stays on.
class obj_StaticLight : public PlacedLight {
 public:
  void create() override;
};

/// A deep red light that flickers as the white one does.
class obj_FlickeringLightRed : public PlacedLight {
 public:
  void create() override;
};

}  // namespace game
