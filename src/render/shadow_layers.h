// The chunked render layers: shadows under and over the world, and the mountains.
#pragma once

#include "game/game_object.h"

namespace game {

class obj_ShadowLayer : public GameObject {
 public:
  double lighting = 0.4;  ///< the shadows' phase of the day; wraps below 1
  /// Keeps the phase below 1.
  void draw_gui() override;
};

class obj_ShadowLayerTop : public GameObject {};
class obj_MountainLayer : public GameObject {};

}  // namespace game
