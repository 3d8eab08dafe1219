// The tabs beside the build panel.
#pragma once

#include "gui/button.h"

namespace game {

/// A tab beside the build panel: `tabValue` 0, 1 and 2 choose the military, economy and town
/// buildings, -1 opens and closes the action bar, 3 is demolition. Over its translucent body it
/// draws its icon, lit on the category the panel shows and, for the action-bar tab, while the bar
/// is open or opening.
class obj_BtnTab : public obj_Btn {
 public:
  void create() override;
  void draw_gui() override;
};

}  // namespace game
