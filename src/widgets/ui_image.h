// The widget kit's image widget: one sprite stretched over the widget's rectangle that reports
// clicks as the animated button does, with no background, no hover tint and no pressed look
// while the mouse button is held.
#pragma once

#include "widgets/ui_button_ani.h"

namespace game {

class ui_image : public ui_button_ani {
 public:
  double uiSprite = -1;  ///< the sprite shown; below 0 none

  void create() override;
  void draw() override;
};

}  // namespace game
