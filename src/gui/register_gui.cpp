// GUI buttons and message boxes.
#include <optional>
#include <string_view>

#include "engine/input.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "gui/button.h"
#include "gui/message_stack.h"
#include "gui/panel_buttons.h"
#include "gui/radio_lists.h"
#include "gui/scroll_arrows.h"
#include "gui/small_square_button.h"
#include "gui/square_button.h"
#include "gui/value_slider.h"

namespace game {

namespace {

/// A replay's "click control NAME": the middle of the first active button giving that command.
std::optional<eng::RoomPoint> find_control(std::string_view command) {
  // Stays empty when no button matches, so a missing control can't be mistaken for one at (0, 0).
  std::optional<eng::RoomPoint> found;
  eng::each<obj_Btn>([&](obj_Btn& b) {
    if (b.uiControlName != command) return true;
    // Both edges count as pixels inside the box, hence the 1 added before halving: a button
    // covering 100 to 127 gives (100 + 127 + 1) / 2 = 114, the middle of its 28 pixels.
    found = eng::RoomPoint{(b.bbox_left() + b.bbox_right() + 1) / 2,
                           (b.bbox_top() + b.bbox_bottom() + 1) / 2};
    return false;
  });
  return found;
}

}  // namespace

void register_gui() {
  eng::set_control_resolver(find_control);
  auto& reg = eng::objects();
  reg.add<obj_GuiElement, GameObject>({"obj_GuiElement", "", "", 0, true, false, false});
  reg.add<obj_Btn, obj_GuiElement>({"obj_Btn", "", "", 0, true, false, false});
  // The C++ base of both square buttons is SquareFace, but the parent registered here is obj_Btn,
  // because SquareFace is not registered as an object of its own.
  reg.add<obj_BtnSquare, obj_Btn>({"obj_BtnSquare", "spr_BtnSquare", "", -10, true, false, false});
  reg.add<obj_BtnSquareSmall, obj_Btn>(
      {"obj_BtnSquareSmall", "spr_BtnSquareSmall", "", -10, true, false, false});
  reg.add<obj_BtnTutorialPane, obj_Btn>(
      {"obj_BtnTutorialPane", "spr_BtnTutorialPanel", "", -10, true, false, false});
  reg.add<obj_BtnDorvelShort, obj_Btn>(
      {"obj_BtnDorvelShort", "spr_BtnDorvelShort", "", -100010, true, false, false});
  // Both arrows are this one object and share the up arrow's sprite here;
  // obj_BtnScrollArrow::draw_gui() picks the picture from the command.
  reg.add<obj_BtnScrollArrow, obj_Btn>(
      {"obj_BtnScrollArrow", "spr_BtnUpArrow", "", -100010, true, false, false});
  reg.add<obj_RadioButton, obj_Btn>(
      {"obj_RadioButton", "spr_BtnSquareXLong", "", -100010, true, false, false});
  reg.add<obj_RadioButtonDifficulty, obj_Btn>(
      {"obj_RadioButtonDifficulty", "spr_BtnRadioDifficulty", "", -100010, true, false, false});
  reg.add<obj_RadioButtonSavegame, obj_Btn>(
      {"obj_RadioButtonSavegame", "spr_NewSaveInputBox", "", -100010, true, false, false});
  reg.add<obj_MessageStack, GameObject>({"obj_MessageStack", "", "", 0, true, false, false});
  reg.add<obj_MessageBox, GameObject>({"obj_MessageBox", "", "", 0, true, false, false});
  reg.add<obj_Slider, GameObject>({"obj_Slider", "spr_BtnSlider", "", 0, true, false, false});
}

}  // namespace game
