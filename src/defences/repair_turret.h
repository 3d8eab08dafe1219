// The repair turret, which gives hit points back to what stands around it.
#pragma once

#include "defences/turret.h"
#include "engine/object.h"

namespace game {

/// The repair turret: once a second it gives 1 hit point back, never above full health, to the
/// player's structure or unit that covers each of nine points, the top-left corners of the nine
/// cells around and under it. A structure found at several points gains once for each.
class obj_RepairTurret : public Turret {
 public:
  double range = 64;        ///< pixels; only the disc shown while selected
  double repairSpeed = 30;  ///< steps between two pulses
  double repairAmount = 1;
  void create() override;
  void step() override;
  /// The head turns only while the game runs.
  void draw() override;
  void destroy() override;
  static void events(eng::EventTable<obj_RepairTurret>& t) {
    t.alarm(0, &obj_RepairTurret::repair);
  }

 private:
  void repair();  ///< alarm 0
};

}  // namespace game
