// The stock read-outs of the top bar.
#pragma once

#include "gui/button.h"

namespace game {

/// A read-out of the top bar: the icon and figure of one part of the colony's stock ("resFood":
/// the food against what the population eats at dawn, red while it falls short; "resPop",
/// "resGold", "resWood"), with a tooltip that explains it. "resDay" draws nothing and only names
/// the day in its tooltip, over the top bar's clock. Clicking one does nothing.
class obj_BtnResource : public obj_Btn {
 public:
  /// The tooltip is written as the pointer comes in, so the day it names holds until it leaves.
  void mouse_enter() override;
  void draw_gui() override;
};

}  // namespace game
