// The widget kit's objects.
#include "engine/object.h"
#include "widgets/ui_ani_control.h"
#include "widgets/ui_bubble.h"
#include "widgets/ui_button.h"
#include "widgets/ui_button_ani.h"
#include "widgets/ui_checkbox.h"
#include "widgets/ui_checkgroup.h"
#include "widgets/ui_combobox.h"
#include "widgets/ui_defaults.h"
#include "widgets/ui_dialog.h"
#include "widgets/ui_editbox.h"
#include "widgets/ui_gauge.h"
#include "widgets/ui_image.h"
#include "widgets/ui_keyboard.h"
#include "widgets/ui_label.h"
#include "widgets/ui_label_score.h"
#include "widgets/ui_listbox.h"
#include "widgets/ui_listbox_ext.h"
#include "widgets/ui_listbox_horz.h"
#include "widgets/ui_panel.h"
#include "widgets/ui_slider.h"
#include "widgets/ui_swipe.h"
#include "widgets/ui_textani.h"
#include "widgets/ui_textbox.h"

namespace game {

// Adds the kit's objects to the engine's registry. The first template argument is the class, the
// second its parent object, and the first string repeats the class name. Every parent except
// GameObject is added before its children: ui_defaults ahead of the widgets, ui_label ahead of
// ui_label_score, ui_button_ani ahead of ui_image.
void register_widgets() {
  auto& reg = eng::objects();
  reg.add<ui_defaults, GameObject>({"ui_defaults", "spr_ui", "", 0, true, false, false});
  // A child of GameObject rather than ui_defaults: a controller animates a widget through
  // EaseControl and has none of a widget's own fields.
  reg.add<ui_ani_control, GameObject>({"ui_ani_control", "", "", 0, true, false, false});
  reg.add<ui_label, ui_defaults>({"ui_label", "spr_ui", "", 0, true, false, false});
  reg.add<ui_label_score, ui_label>({"ui_label_score", "spr_ui", "", 0, true, false, false});
  reg.add<ui_bubble, ui_defaults>({"ui_bubble", "spr_ui", "", 0, true, false, false});
  // Both buttons name ui_defaults as their parent. PushButtonBase, which they share, has no entry
  // because its pure virtual methods keep it from being instantiated.
  reg.add<ui_button_ani, ui_defaults>({"ui_button_ani", "spr_ui", "", 0, true, false, false});
  reg.add<ui_button, ui_defaults>({"ui_button", "spr_ui", "", 0, true, false, false});
  reg.add<ui_editbox, ui_defaults>({"ui_editbox", "spr_ui", "", 0, true, false, false});
  reg.add<ui_textbox, ui_defaults>({"ui_textbox", "spr_ui", "", 0, true, false, false});
  reg.add<ui_checkbox, ui_defaults>({"ui_checkbox", "spr_ui", "", 0, true, false, false});
  reg.add<ui_checkgroup, ui_defaults>({"ui_checkgroup", "spr_ui", "", 0, true, false, false});
  reg.add<ui_slider, ui_defaults>({"ui_slider", "spr_ui", "", 0, true, false, false});
  reg.add<ui_gauge, ui_defaults>({"ui_gauge", "spr_ui", "", 0, true, false, false});
  reg.add<ui_combobox, ui_defaults>({"ui_combobox", "spr_ui", "", 0, true, false, false});
  reg.add<ui_dialog, ui_defaults>({"ui_dialog", "spr_ui", "", 123321, true, false, false});
  reg.add<ui_keyboard, ui_defaults>({"ui_keyboard", "spr_ui", "", 0, true, false, false});
  reg.add<ui_image, ui_button_ani>({"ui_image", "spr_ui", "", 0, true, false, false});
  reg.add<ui_panel, ui_defaults>({"ui_panel", "spr_ui", "", 123321, true, false, false});
  // The lists do the same: ListBoxBase and VerticalListBase leave the hit test and the report pure
  // virtual, so only the finished lists are objects.
  reg.add<ui_listbox, ui_defaults>({"ui_listbox", "spr_ui", "", 0, true, false, false});
  reg.add<ui_listbox_ext, ui_defaults>({"ui_listbox_ext", "spr_ui", "", 0, true, false, false});
  reg.add<ui_listbox_horz, ui_defaults>(
      {"ui_listbox_horz", "spr_ui", "", 0, true, false, false});
  reg.add<ui_textani, ui_defaults>({"ui_textani", "spr_ui", "", 0, true, false, false});
  reg.add<ui_swipe, GameObject>({"ui_swipe", "", "", 0, true, false, false});
}

}  // namespace game
