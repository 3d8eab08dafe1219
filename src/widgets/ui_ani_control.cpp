#include "widgets/ui_ani_control.h"

namespace game {

// Stand-in: the controller runs no curve yet; it keeps its widget as it is.
void ui_ani_control::events(eng::EventTable<ui_ani_control>& t) {
  t.user_event(1, &ui_ani_control::evaluate);
  t.user_event(2, &ui_ani_control::reset_for_kind);
}

void ui_ani_control::step() {}
void ui_ani_control::draw() {}
void ui_ani_control::reset_for_kind() {}
void ui_ani_control::evaluate() {}
void ui_ani_control::apply_move() {}
void ui_ani_control::apply_repeating() {}
void ui_ani_control::apply_sparkle() {}
void ui_ani_control::apply_pop_or_zoom() {}

}  // namespace game
