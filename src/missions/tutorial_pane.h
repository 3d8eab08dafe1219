// Tutorial panes: a framed message with an optional picture that comes up after a delay.
#pragma once

#include <string>

#include "engine/ids.h"
#include "game/game_object.h"

namespace game {

/// A modal tutorial pane; while one exists the game controller leaves Escape to it.
/// Stand-in: it is not drawn, does not pause the game and never fades out; it keeps what it was
/// asked to show and its delay runs out on alarm 2 without effect.
class obj_TutorialPane : public GameObject {
 public:
  double startX = 0, startY = 0;  ///< its top-left corner in the GUI layer
  std::string text = "null";
  eng::AssetIndex image = eng::noone;  ///< a sprite, or noone
  double borderSize = 15, width = 500, height = 250;
  double fadeOutAfter = 0;  ///< steps fully shown before it fades out
  double changeRate = 0;    ///< alpha gained a step while it fades in

  void create() override;
};

/// Opens a pane centred in the view by the pane's own sprite, showing the text and the picture (a
/// sprite or noone). `fadeOutAfter` and `delay` are in steps; a negative value keeps the pane's
/// own (four seconds shown, half a second before it comes up). Returns 0.
double scr_spawn_tutorial_pane(const std::string& text, eng::AssetIndex image,
                               double fadeOutAfter = -1, double delay = -1);

}  // namespace game
