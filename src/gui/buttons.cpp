// Button clicks and tooltips.
#include "gui/buttons.h"

#include "engine/object.h"
#include "engine/runtime.h"

namespace game {

void obj_Btn::left_released() {
  // The command object runs the command with this button as `other`.
  const eng::InstanceId gui = eng::instance_find(eng::objects().find("obj_GameGui"), 0);
  if (gui != eng::noone) eng::event_user(gui, 0);
}

void scr_setup_button_hover(eng::InstanceId button, const std::string& title,
                            const std::string& description, double goldCost, double woodCost,
                            double hoverType) {
  auto* b = eng::as<obj_Btn>(button);
  if (!b) return;
  b->hoverTitle = title;
  b->hoverDescription = description;
  b->hoverGoldCost = goldCost;
  b->hoverWoodCost = woodCost;
  b->hoverType = hoverType;
}

}  // namespace game
