// Tutorial panes: a modal hint in the middle of the screen, a picture on the left and a wrapped
// text on the right, over a darkened screen while the game is paused.
#pragma once

#include <string>

#include "engine/ids.h"
#include "engine/object.h"
#include "game/game_object.h"

namespace game {

/// A pane comes up after its delay (alarm 2) and pauses the game, waits until no other pane is
/// on screen (alarm 1), fades in, shows for fadeOutAfter steps (alarm 0) and fades out; a click on
/// it or Escape closes it at once while it shows. Its going resumes the game. While one exists
/// the game controller leaves Escape to it.
class obj_TutorialPane : public GameObject {
 public:
  double startX = 0, startY = 0;  ///< its top-left corner in the GUI layer
  std::string text = "null";
  eng::AssetIndex image = eng::noone;  ///< a sprite, or noone
  double borderSize = 15;
  double width = 500;  ///< the inner width the text's wrap is taken from
  double fadeOutAfter = 0;  ///< steps shown before it fades out
  double changeRate = 0;    ///< opacity gained a step; negative while it fades out
  double fadingIn = 0;      ///< 1 from its coming up: on screen or about to be
  double alive = 0;         ///< 1 once it shows; only then clicks and Escape close it
  double otherPaneIsActive = 0;
  eng::InstanceId button = eng::noone;  ///< its close button

  void create() override;
  void destroy() override;
  void step() override;
  void left_released() override;
  void draw() override {}
  void draw_gui() override;
  static void events(eng::EventTable<obj_TutorialPane>& t);

  void show_ends();   ///< alarm 0
  void wait_turn();   ///< alarm 1
  void come_up();     ///< alarm 2
  void close();       ///< key release Escape, and a click

  /// Keeps the pane's running timers in its frozen copy while the game is paused, so that the
  /// resume (which writes the copy back) carries them on; `fired` is the alarm whose handler ran.
  void keep_timers(int fired = -1);
};

/// Where a pane draws what it shows, in GUI pixels, and how strongly.
struct PaneLayout {
  double darkening;     ///< opacity of the black over the screen: half the pane's, at most 0.5
  double alpha;         ///< the pane's opacity, at most 1
  double imageX, imageY;  ///< the picture's top left, centred on the frame's height
  double textX, textY;  ///< the text's top left, right of the picture
  double textWrap;      ///< the text's wrap width
};
PaneLayout pane_layout(const obj_TutorialPane& pane);

/// Opens a pane centred in the view by the pane's own sprite, showing the text and the picture (a
/// sprite or noone). `fadeOutAfter` and `delay` are in steps; a negative value keeps the pane's
/// own (four seconds shown, half a second before it comes up), and a delay under one step brings
/// it up at the next step. Returns 0.
double scr_spawn_tutorial_pane(const std::string& text, eng::AssetIndex image,
                               double fadeOutAfter = -1, double delay = -1);

}  // namespace game
