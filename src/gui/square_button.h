// The square icon button of the HUD.
#pragma once

#include "gui/button.h"

namespace game {

/// The square icon button of the HUD: its body in frames 0 to 2 (frame 3 over it while locked), a
/// pulsing glow, the icon or caption of its command and, over everything, its training queue: the
/// seconds left of the running item in its middle and, with more than one ordered, the count in
/// its top-left corner.
class obj_BtnSquare : public obj_Btn {
 public:
  void draw_gui() override;

 private:
  void draw_content() const;
  void draw_queue() const;
};

}  // namespace game
