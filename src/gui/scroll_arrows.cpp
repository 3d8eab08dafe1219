// The scroll arrows' face.
#include "gui/scroll_arrows.h"

#include <cmath>

#include "engine/assets.h"
#include "engine/gfx.h"
#include "engine/runtime.h"
#include "game/controller.h"

namespace game {

void obj_BtnScrollArrow::draw_gui() {
  obj_Btn::draw_gui();
  // The flag counts whole, so 0.9 truncates to 0 and the arrow still shows. Without a controller
  // the arrow is drawn too.
  if (const auto* c = eng::first<obj_Controller>(); c && std::trunc(c->hideGUI) > 0) return;
  const char* arrow = uiControlName == "btnRadioMenuScrollDown" ? "spr_BtnDownArrow"
                      : uiControlName == "btnRadioMenuScrollUp" ? "spr_BtnUpArrow"
                                                                : nullptr;
  // No scale is passed, so image_xscale doesn't change the arrow's size.
  if (arrow) eng::draw_sprite(eng::asset_get_index(arrow), image_index, startX, startY);
}

}  // namespace game
