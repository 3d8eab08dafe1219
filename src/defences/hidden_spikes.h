// The hidden spikes, a trap that strikes once.
#pragma once

#include "construction/structure.h"
#include "engine/object.h"

namespace game {

/// The hidden spikes: every 8 steps, until they have sprung, they strike each data-driven enemy
/// whose box comes within `springRange` of theirs; once sprung they show their spikes and never
/// strike again.
class obj_HiddenSpikes : public obj_Structure {
 public:
  double isSprung = 0;
  double initialDamage = 20;
  double springRange = 5;  ///< pixels between boxes
  double springCheckRate = 0;
  void create() override;
  void step() override;
  static void events(eng::EventTable<obj_HiddenSpikes>& t) {
    t.alarm(0, &obj_HiddenSpikes::spring_check);
  }

 private:
  void spring_check();  ///< alarm 0
};

}  // namespace game
