// The widget kit's text box: a rounded box showing one line of text, cut to its width, which
// the player changes only through the engine's entry dialog, opened by a press or the hot key.
#pragma once

#include <string>

#include "widgets/entry_dialog.h"
#include "widgets/ui_defaults.h"

namespace game {

class ui_textbox : public ui_defaults, public EntryDialogField {
 public:
  double uiTextLimit = 0;  ///< most characters kept; 0 no limit

  /// Opens the entry dialog, or tells the owner of the press when one is set.
  void left_pressed() override;
  void async_dialog() override;
  /// Gives back what a question still waiting switched off.
  void destroy() override;
  void draw() override;

 private:
  /// The text as shown: masked (never fewer than 10 mask characters) and cut from its end to fit.
  std::string fitted_text() const;
};

}  // namespace game
