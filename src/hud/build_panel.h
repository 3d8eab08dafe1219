// The build panel: chooses the building to place.
#pragma once

#include "game/game_object.h"

namespace game {

class obj_BuildPanel : public GameObject {
 public:
  double leftX = 0;  ///< 0 while the panel is open
  /// Loads the building costs.
  void create() override;
};

}  // namespace game
