// The action bar under the top bar.
#pragma once

#include "engine/ids.h"
#include "engine/object.h"
#include "game/game_object.h"

namespace game {

/// The action bar: nine circular buttons under the top bar, which slide down into sight and back
/// up when Q is let go. Its y is the strip's top edge on the screen.
class obj_ActionPanel : public GameObject {
 public:
  double topY = 0;         ///< where the bar slides to: 0 open, minus its height closed
  eng::DsId btnList = -1;  ///< its buttons, in the order they stand from the left
  double drawInc = 0;      ///< from one button to the next
  double drawStartX = 0;   ///< the first button's x: the row is centred on the screen
  double drawY = 0;        ///< the buttons' y while the bar is open
  double scrollSpeed = 0;  ///< how far the bar moved in this step

  /// Makes the buttons where the open bar holds them; the bar starts closing at once.
  void create() override;
  /// Slides the bar and its buttons towards topY, faster the further it has to go.
  void step() override;
  void room_end() override;
  /// The strip's picture, under the buttons, which draw after it.
  void draw_gui_begin() override;
  static void events(eng::EventTable<obj_ActionPanel>& t);
  /// Q: opens a closed bar (closing the build panel) or closes an open one; nothing while paused
  /// or with the console open.
  void toggle();
};
}  // namespace game
