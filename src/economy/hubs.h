// The resource hubs: the homes of the workers, from which the lumber camp's reach shortens the
// regrowth of the trees around it.
#pragma once

#include "construction/structure.h"

namespace game {

class obj_PlayerResourceHub : public obj_PlayerStructure {};

/// The lumberjacks' home, 96 x 96 pixels.
class obj_LumberCamp : public obj_PlayerResourceHub {
 public:
  /// Trees whose point (x + 32, y + 32) lies within this many pixels of the camp's point
  /// (x + 48, y + 48) regrow sooner; 256 after the hub upgrade.
  double effectRadius = 160;
};

}  // namespace game
