// The widget kit's objects.
#include "engine/object.h"
#include "widgets/ui_ani_control.h"
#include "widgets/ui_bubble.h"
#include "widgets/ui_defaults.h"
#include "widgets/ui_label.h"
#include "widgets/ui_label_score.h"

namespace game {

void register_widgets() {
  auto& reg = eng::objects();
  reg.add<ui_defaults, GameObject>({"ui_defaults", "spr_ui", "", 0, true, false, false});
  reg.add<ui_ani_control, GameObject>({"ui_ani_control", "", "", 0, true, false, false});
  reg.add<ui_label, ui_defaults>({"ui_label", "spr_ui", "", 0, true, false, false});
  reg.add<ui_label_score, ui_label>({"ui_label_score", "spr_ui", "", 0, true, false, false});
  reg.add<ui_bubble, ui_defaults>({"ui_bubble", "spr_ui", "", 0, true, false, false});
}

}  // namespace game
