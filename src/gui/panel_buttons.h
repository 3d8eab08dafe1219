// The buttons of the panels and of the tutorial panes.
#pragma once

#include "gui/button.h"

namespace game {

/// The close button of a tutorial pane: the pane makes it, fades it with itself and destroys it.
/// It draws its frame at its GUI place with the pane's opacity, unless the interface is hidden.
class obj_BtnTutorialPane : public obj_Btn {
 public:
  void draw_gui() override;
};

}  // namespace game
