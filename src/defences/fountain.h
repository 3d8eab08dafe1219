// The healing fountains.
#pragma once

#include "construction/structure.h"
#include "engine/object.h"

namespace game {

/// The fountain: every five seconds it heals the commander and the hurt friendly units within
/// its reach, which its upgrade doubles (and it then ticks a little faster).
class obj_HealingFountain : public obj_Structure {
 public:
  double healRange = 160;  ///< pixels at level 1
  double healStrength = 20;
  int healEmit = -1;
  double xx = 0, yy = 0;  ///< its middle, where the reach is measured from
  void create() override;
  void step() override;
  void destroy() override;
  /// Twice as strong, with a new picture and description at level 2.
  void upgrade() override;
  static void events(eng::EventTable<obj_HealingFountain>& t);

 private:
  void tick();      ///< alarm 0
  void light_up();  ///< alarm 1
};

/// The larger fountain that missions place: a longer reach.
class obj_HealingFountainLarge : public obj_HealingFountain {
 public:
  void create() override;
};

}  // namespace game
