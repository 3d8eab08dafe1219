// The widget kit's check box: a caption and a box that a press ticks and clears, each change
// reported to the instances of an object.
#pragma once

#include "widgets/ui_defaults.h"

namespace game {

class ui_checkbox : public ui_defaults {
 public:
  void create() override;
  /// Toggles `checked` and reports the change through user event 0 of uiEventObject.
  void left_pressed() override;
  void draw() override;
};

}  // namespace game
