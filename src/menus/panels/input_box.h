// The save panel's one-line name field: it mirrors the engine's typed-text buffer while open and
// shows the text with a blinking caret.
#pragma once

#include <string>

#include "engine/ids.h"
#include "engine/object.h"
#include "game/game_object.h"

namespace game {

/// The name field. It has no key or mouse events of its own: it takes no key from anyone and
/// only reads `keyboard_string`, which typing and the choice of a saved-game entry write.
class obj_InputBox : public GameObject {
 public:
  double startX = 0, startY = 0;  ///< its top-left corner in the GUI layer
  std::string inputString;        ///< the text typed so far; kept while the box is closed
  double panelIsActive = 1;       ///< 1 while the box takes the typing
  double showCarot = 0;           ///< 1 while the caret shows

  template <class T>
  static void events(eng::EventTable<T>& t) {
    t.alarm(0, &T::blink);
  }
  void create() override;
  /// Stands under its GUI place and, while open, takes over the typed text.
  void step() override;
  /// Drawn in the GUI layer only.
  void draw() override {}
  /// The field on a dark inset, the text left, centred on the field's height, the caret after it.
  /// The text is not clipped: a long name runs past the field's right edge.
  void draw_gui() override;
  /// Alarm 0: the caret goes on or off, every second.
  void blink();
};

/// Opens (show above 0.5) the box, emptying the typed text so every opening starts blank, or
/// closes (deactivates) it. `noone` does nothing.
void scr_toggle_input_box(eng::InstanceId box, double show);

}  // namespace game
