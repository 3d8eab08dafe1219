// The circular buttons of the action bar.
#pragma once

#include <string>

#include "gui/button.h"

namespace game {

/// A circular button of the action bar. Over its translucent body it draws, by its command, the
/// settings icon; the medkit icon with the medkits in stock; a weapon's icon with its rounds left
/// ("[INF]" for the sword and the pistol) and, on the weapon in hand, the selection ring; or the
/// flashlight's or the garrison's state. Every figure is read afresh on each frame.
class obj_BtnCircle : public obj_Btn {
 public:
  void draw_gui() override;

 private:
  /// A counter in the small font (which stays set), centred on the lower edge of the body.
  void draw_counter(const std::string& text) const;
};

}  // namespace game
