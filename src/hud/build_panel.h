// The build panel: chooses the building to place.
#pragma once

#include "game/game_object.h"

namespace game {

class obj_BuildPanel : public GameObject {
 public:
  double leftX = 0;  ///< 0 while the panel is open
  /// Loads the building costs; the panel starts closed.
  void create() override;
};

/// Opens a closed build panel or closes an open one; nothing while paused or with the console
/// open.
void toggleBuildMenu();

}  // namespace game
