// The widget kit's edit box: a line of text typed into while the box has the focus, with a label
// to its left, an optional masking character, and Tab / Shift+Tab moving the focus between boxes
// by their tab order.
#pragma once

#include "widgets/ui_defaults.h"

namespace game {

class ui_editbox : public ui_defaults {
 public:
  double uiInLineEditing = 1;
  double uiGetNumber = 0;
  double uiTextLimit = 999;
  double uiFocusColor = 8421504;
  double uiFocusTextColor = 16777215;
  double uiLabelTextColor = 16777215;
  double uiCursorColor = 16777215;
  double uiCursorWidth = 6;
  double uiPopupOnly = 0;  ///< 1: the physical keyboard is ignored
  /// Tab guard: set in every box when a Tab press moves the focus, cleared by the focused box's
  /// key release and by a press on the box.
  double keyboard_lasttab = 0;
  double cursor_pos = -1;  ///< characters before the caret; -1 not placed

  static void events(eng::EventTable<ui_editbox>& t);

  void create() override;
  void left_pressed() override;
  void step() override;
  /// Typing while focused: the typed text goes in, Backspace takes the last character out.
  void keyboard_any() override;
  /// Replaces the hot key: Tab and Shift+Tab move the focus by uiTabOrder.
  void key_press_any() override;
  void key_release_any() override;
  void draw() override;

  /// User event 0: takes the focus, the caret at the end of the text.
  void focus();

 private:
  bool takes_keys() const;
};

}  // namespace game
