// Clickable game buttons: the GUI element root, the button parent with its command string, and
// the button kinds.
#pragma once

#include <string>

#include "engine/ids.h"
#include "game/game_object.h"

namespace game {

class obj_GuiElement : public GameObject {};

/// Every clickable game button carries its command in uiControlName; releasing the left button
/// over it has the GUI command object run that command, and the right one take it back.
/// Stand-in: drawing, hover and locking come with the GUI buttons.
class obj_Btn : public obj_GuiElement {
 public:
  std::string uiControlName;
  eng::InstanceId master = eng::noone;        ///< the info box it belongs to, or noone
  eng::InstanceId queuedAction = eng::noone;  ///< its training queue, made on first use
  double isLocked = 0;
  double isGlowing = 0;
  std::string hoverTitle, hoverDescription;
  double hoverGoldCost = 0, hoverWoodCost = 0;
  double hoverType = 0;

  void left_released() override;
  void right_released() override;
  /// Both drop the button's training queue, which lives as long as the button.
  void destroy() override;
  void room_end() override;

 private:
  void drop_queue();
};

/// The GUI command object's user event `n` (0 runs a command, 2 takes one back), with the
/// calling instance as `other`; nothing when there is no command object.
void scr_raise_gui_event(int n);

/// The tooltip of `button`: its title, description, prices and kind of hover.
void scr_setup_button_hover(eng::InstanceId button, const std::string& title,
                            const std::string& description, double goldCost, double woodCost,
                            double hoverType);

class obj_BtnMainMenu : public obj_Btn {};
/// Shows its training queue: the seconds left of the running item on its middle and, with more
/// than one ordered, the count in its top-left corner.
class obj_BtnSquare : public obj_Btn {
 public:
  void draw_gui() override;
};
class obj_BtnSquareSmall : public obj_Btn {};
class obj_BtnSquareLong : public obj_Btn {};
/// A wide text button (the game-over buttons).
class obj_BtnSquareSmallLong : public obj_Btn {};
class obj_BtnSquareXLong : public obj_Btn {};

}  // namespace game
