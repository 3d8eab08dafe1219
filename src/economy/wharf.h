// The wharf: the fishermen's home, whose reach brings the fish around it back sooner.
#pragma once

#include "economy/hubs.h"

namespace game {

/// The fishermen's home, 96 x 96 pixels.
class obj_Wharf : public WorkerHome {
 public:
  void create() override;
  /// The hub's Step first, then the hit-point test (the other homes test first).
  void step() override;
  /// Fish whose point (x + 32, y + 32) lies within this many pixels of the wharf's point
  /// (x + 48, y + 48) come back within 30 to 60 seconds; 256 after the hub upgrade.
  double effectRadius = 160;
};

}  // namespace game
