// The widget kit's objects.
#include "engine/object.h"
#include "widgets/ui_ani_control.h"
#include "widgets/ui_defaults.h"
#include "widgets/ui_panel.h"
#include "widgets/ui_swipe.h"
#include "widgets/ui_textani.h"

namespace game {

void register_widgets() {
  auto& reg = eng::objects();
  reg.add<ui_defaults, GameObject>({"ui_defaults", "spr_ui", "", 0, true, false, false});
  reg.add<ui_ani_control, GameObject>({"ui_ani_control", "", "", 0, true, false, false});
  reg.add<ui_panel, ui_defaults>({"ui_panel", "spr_ui", "", 123321, true, false, false});
  reg.add<ui_textani, ui_defaults>({"ui_textani", "spr_ui", "", 0, true, false, false});
  reg.add<ui_swipe, GameObject>({"ui_swipe", "", "", 0, true, false, false});
}

}  // namespace game
