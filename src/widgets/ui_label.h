// The widget kit's text label.
#pragma once

#include <string>

#include "widgets/ui_defaults.h"

namespace game {

// Stand-in: the label's wrapped, outlined and shadowed text comes with the label widget; this
// holds what the dialog sets and reads of it.
class ui_label : public ui_defaults {
 public:
  double uiBackColor2 = 12632256;
  double uiCenterWrap = 1;
  double uiDrawShadows = 0;
  std::string lasttext;  ///< the text the current lines were made from

  static void events(eng::EventTable<ui_label>& t);

  void create() override;
  void draw() override;

  /// User event 1: the height of the text, one line, in uiCurHeight.
  void layout();
};

}  // namespace game
