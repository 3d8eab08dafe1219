// Clickable game buttons: the GUI element root, the button parent with its command string, and
// the button kinds.
#pragma once

#include <string>

#include "engine/ids.h"
#include "game/game_object.h"

namespace game {

class obj_GuiElement : public GameObject {};

/// Every clickable game button carries its command in uiControlName; releasing the left button
/// over it has the GUI command object run that command.
/// Stand-in: drawing, hover and locking come with the GUI buttons.
class obj_Btn : public obj_GuiElement {
 public:
  std::string uiControlName;
  eng::InstanceId master = eng::noone;  ///< the info box it belongs to, or noone
  double isLocked = 0;
  double isGlowing = 0;
  std::string hoverTitle, hoverDescription;
  double hoverGoldCost = 0, hoverWoodCost = 0;
  double hoverType = 0;

  void left_released() override;
};

/// The tooltip of `button`: its title, description, prices and kind of hover.
void scr_setup_button_hover(eng::InstanceId button, const std::string& title,
                            const std::string& description, double goldCost, double woodCost,
                            double hoverType);

class obj_BtnMainMenu : public obj_Btn {};
class obj_BtnSquare : public obj_Btn {};
class obj_BtnSquareSmall : public obj_Btn {};
class obj_BtnSquareLong : public obj_Btn {};
/// A wide text button (the game-over buttons).
class obj_BtnSquareSmallLong : public obj_Btn {};
class obj_BtnSquareXLong : public obj_Btn {};

}  // namespace game
