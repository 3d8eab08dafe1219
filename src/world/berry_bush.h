// The berry bush: a small food node the commander picks by hand, bare for a minute once picked
// clean, and removed by a left-click in demolish mode.
#pragma once

#include "engine/object.h"
#include "world/barrier.h"
#include "world/node_flags.h"

namespace game {

/// One bush in a 32-pixel cell; its position is the cell's top-left corner. The frame shows its
/// state: bearing (0, in snow 2) or picked clean (1, in snow 3).
class obj_BerryBush : public obj_Barrier, public NodeFlags {
 public:
  double foodBank = 60;  ///< food left in this crop
  double foodGive = 5;   ///< food of one stroke, before the gatherer's gatherMod
  double regrowSpeed = 0;  ///< steps from picked clean to bearing again
  double xOffset = 0, yOffset = 0;  ///< drawing jitter, whole pixels from -3 to 3

  void create() override;
  /// Its frame at its jittered place, in every state.
  void draw() override;
  /// The commander's order: he starts picking it when it bears, is in reach and free.
  void right_released() override;
  /// Demolish mode removes it, wherever the commander stands.
  void left_released() override;
  static void events(eng::EventTable<obj_BerryBush>& t);
  /// User event 0, after a stroke lowered the bank: picked clean at 0 or below.
  void after_stroke();
  /// Alarm 0: it bears berries again.
  void bear_again();

 private:
  double bearing_frame() const;
};

}  // namespace game
