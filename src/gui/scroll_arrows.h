// The up and down arrows of a scrolling list of saved games.
#pragma once

#include "gui/button.h"

namespace game {

/// A scroll arrow: its command ("btnRadioMenuScrollUp" or "btnRadioMenuScrollDown") says which
/// arrow it draws, at its sprite's own size; its panel is its master. It has no look of its own
/// for a lock or a glow. Any other command draws nothing, and still goes to the command object.
class obj_BtnScrollArrow : public obj_Btn {
 public:
  void draw_gui() override;
};

}  // namespace game
