// The mission controller (objective panel), objectives and tutorial panes.
#pragma once

#include "engine/ids.h"
#include "gui/buttons.h"

namespace game {

class obj_ObjectivePanel : public GameObject {
 public:
  double stage = 0;
  eng::AssetIndex musicTheme = eng::noone;  ///< the mission's theme song (a sound asset)
  double loopMusic = 1;  ///< 1: dawn and dusk switch the music and further songs start
  double restrictTheme = 0;

  /// Runs the room's stage-0 mission script ("scr_level_" and the room's name) when there is one.
  void create() override;
};

class obj_ObjectiveUnit : public obj_Btn {};

/// A modal tutorial pane; while one exists the game controller leaves Escape to it.
class obj_TutorialPane : public GameObject {};

/// The defeat: only the first call in a room acts. It sets the controller's gameOver, shows the
/// game-over buttons, plays a death cry and the game-over song (nothing queued after it) and arms
/// the controller's alarm 4.
void scr_game_over();

}  // namespace game
