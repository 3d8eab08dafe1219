// Deep water: one instance per 32-pixel cell of water, an obstacle to every unit that plans a path;
// and the animated shimmer over water cells.
#pragma once

#include "world/barrier.h"

namespace game {

/// Paints the deep-water floor tile under itself, darkens its cell, closes its cells in the enemy
/// and soldier grids and sometimes puts a fish in the water. Its Create does not run the
/// barrier's: it is never in a shadow chunk and marks the soldiers' grid itself.
class obj_DeepWater : public obj_Barrier {
 public:
  double isWall = 0;  ///< 0: enemies that attack walls go round it too

  void create() override;
  /// A fifth darker over its 32-pixel cell; the sprite is only its mask.
  void draw() override;
};

/// A faint shimmer over one 32-pixel water cell, just above the floor tiles.
class obj_WaterAnimationTile : public GameObject {
 public:
  void create() override;
};

}  // namespace game
