// The buttons of the panels and of the tutorial panes.
#include "gui/panel_buttons.h"

#include <algorithm>

#include "engine/colour.h"
#include "engine/gfx.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "game/controller.h"

namespace game {

void obj_BtnTutorialPane::draw_gui() {
  if (eng::get(eng::object_index_of<obj_Controller>(), &obj_Controller::hideGUI, 0.0) > 0.5) return;
  eng::draw_sprite_ext(sprite_index, image_index, startX, startY, image_xscale, image_yscale, 0,
                       eng::c_white, std::clamp(image_alpha, 0.0, 1.0));
}

}  // namespace game
