// What the kit's edit box and text box share of the engine's entry dialogs: the question, with
// the mouse off in every widget until an answer comes, and the answer taken into the text.
#pragma once

#include <string>

#include "engine/value.h"
#include "widgets/ui_defaults.h"

namespace game {

/// The fields and steps of a widget that asks for its text through the entry dialog.
class EntryDialogField {
 public:
  double uiGetNumber = 0;  ///< 0: a text dialog; otherwise a number dialog
  eng::Value testvalue;    ///< the answer last confirmed

 protected:
  /// Switches the mouse off in every widget and asks for the text (or the number), prompted with
  /// the widget's label; the request's id goes into uitextboxmsg.
  void ask_entry(ui_defaults& self, const std::string& default_text);
  /// The asynchronous dialog event: every widget this one switched off takes back the mouse
  /// handling it had (one a modal panel holds stays off); an answer to this widget's own
  /// request, when confirmed, becomes its text (an empty text answer keeps the old text), sets
  /// `modified`, is cut to `limit` characters when a limit is set (above 0.5), and is reported
  /// through user event 0 of the receiver object. Any answer ends the wait.
  void take_entry_answer(ui_defaults& self, double limit);
  /// A widget that goes while it waits gives the mouse back to the others.
  void end_wait() { muted.give_back(); }

 private:
  MutedWidgets muted;  ///< what the question switched off
};

}  // namespace game
