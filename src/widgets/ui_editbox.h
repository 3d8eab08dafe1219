// The widget kit's edit box: a line of text typed into at a caret while the box has the focus,
// with key repeat, a length limit, a label to its left, an optional masking character and Tab /
// Shift+Tab moving the focus between boxes by their tab order. With inline editing off a press
// asks for the text through the engine's entry dialog instead. The on-screen keyboard types into
// the focused box one key at a time through user event 1.
#pragma once

#include <string>

#include "widgets/entry_dialog.h"
#include "widgets/ui_defaults.h"

namespace game {

class ui_editbox : public ui_defaults, public EntryDialogField {
 public:
  double uiInLineEditing = 1;  ///< 0: a press opens the entry dialog
  double uiTextLimit = 999;    ///< most characters kept
  double uiFocusColor = 8421504;
  double uiFocusTextColor = 16777215;
  double uiLabelTextColor = 16777215;
  double uiCursorColor = 16777215;
  double uiCursorWidth = 6;      ///< the caret runs from 5 to this many pixels right of its place
  double uiPopupKeyboard = 1;    ///< 1: gaining the focus calls up the on-screen keyboard
  double uiPopupOnly = 0;        ///< 1: the physical keyboard is ignored
  double curCursorPulse = 1;     ///< the caret's opacity
  double curCursorSpeed = 0.05;  ///< change of the caret's opacity per draw; flips at the ends
  double repeat_delay = 2;       ///< steps between two repeats of a held editing key
  double repeat_last = 0;        ///< steps left until the held editing key acts again
  /// Tab guard: set in every box when a Tab press moves the focus, cleared by the focused box's
  /// key release and by a press on the box.
  double keyboard_lasttab = 0;
  double cursor_pos = -1;     ///< characters before the caret; -1 not placed
  double start_pos = 0;       ///< characters scrolled out of view at the left
  double set_mouse_pos = -1;  ///< a press's distance from the left edge, placed by the next draw
  /// One key from the on-screen keyboard: "back", "enter" or the text the key types. The sender
  /// stores it here and runs user event 1.
  std::string keyboard_press;

  static void events(eng::EventTable<ui_editbox>& t);

  void create() override;
  void left_pressed() override;
  /// Calls up the on-screen keyboard when the box has just gained the focus.
  void step() override;
  /// The editing keys with key repeat, then the typed text at the caret.
  void keyboard_any() override;
  /// Replaces the hot key: Tab and Shift+Tab move the focus by uiTabOrder.
  void key_press_any() override;
  void key_release_any() override;
  void async_dialog() override;
  /// Gives back what a question still waiting switched off.
  void destroy() override;
  void draw() override;

  /// User event 0: takes the focus, the caret at the end of the text.
  void focus();
  /// User event 1: the key in keyboard_press, from the on-screen keyboard.
  void take_onscreen_key();

 private:
  bool takes_keys() const;
  void insert_at_caret(const std::string& text);
  void delete_before_caret();
  /// The text cut to the limit and the caret and the view kept inside it.
  void clamp_to_text();
};

}  // namespace game
