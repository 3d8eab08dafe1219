// The mission controller (objective panel), objectives and tutorial panes.
#pragma once

#include <string>

#include "engine/ids.h"
#include "gui/buttons.h"

namespace game {

class obj_ObjectivePanel : public GameObject {
 public:
  double stage = 0;
  eng::AssetIndex musicTheme = eng::noone;  ///< the mission's theme song (a sound asset)
  double loopMusic = 1;  ///< 1: dawn and dusk switch the music and further songs start
  double restrictTheme = 0;
  double piecesCollected = 0;  ///< portal fragments taken in the room
  double defensiveObjectivesLost = 0;  ///< allied huts and refugee tents destroyed
  double portalsDestroyed = 0;  ///< demon portals closed in the room
  // Refugee missions: the groups' refugees created, arrived and killed, and the goal.
  double refugeesSpawned = 0, refugeesSaved = 0, refugeesDied = 0, refugeesNeeded = 0;

  /// Runs the room's stage-0 mission script ("scr_level_" and the room's name) when there is one.
  void create() override;
};

class obj_ObjectiveUnit : public obj_Btn {};

/// A modal tutorial pane; while one exists the game controller leaves Escape to it.
/// Stand-in: it keeps what it was asked to show; it is not drawn, does not pause the game and
/// never fades out.
class obj_TutorialPane : public GameObject {
 public:
  std::string text;
  eng::AssetIndex picture = eng::noone;  ///< a sprite, or noone
  double time = 0;                       ///< steps fully shown
  double delay = 0;                      ///< steps before it starts to fade in
};

/// Opens a tutorial pane centred in the view with the text and the picture (a sprite or noone);
/// it shows `time` steps after a delay of `delay` steps (half a second when left out, -1).
void scr_spawn_tutorial_pane(const std::string& text, eng::AssetIndex picture, double time = 0,
                             double delay = -1);

/// The defeat: only the first call in a room acts. It sets the controller's gameOver, shows the
/// game-over buttons, plays a death cry and the game-over song (nothing queued after it) and arms
/// the controller's alarm 4.
void scr_game_over();

}  // namespace game
