#include "widgets/ui_label.h"

#include "engine/gfx.h"
#include "engine/text.h"

namespace game {

void ui_label::events(eng::EventTable<ui_label>& t) {
  t.user_event(1, &ui_label::layout);
}

void ui_label::create() {
  ui_defaults::create();
  uiDrawBackColor = 0;
  canfocus = 0;
}

void ui_label::layout() {
  eng::draw_set_font(uiFont);
  uiCurHeight = eng::string_height("XgpT") * uiYscale + 1 + 5;
}

void ui_label::draw() {
  ui_defaults::draw();
  eng::draw_set_alpha(backalpha);
}

}  // namespace game
