#include "widgets/ui_button.h"

#include "engine/gfx.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/runtime.h"

namespace game {

void report_to_object(double receiver, double num) {
  if (eng::real_eq(receiver, eng::noone)) return;
  const eng::ObjectIndex obj = eng::index_of(receiver);
  if (!eng::object_exists(obj) || !eng::real_ge(num, 0)) return;
  eng::event_user(obj, static_cast<int>(eng::int64(num)));
}

void ui_button::events(eng::EventTable<ui_button>& t) {
  t.alarm(0, &ui_button::deliver_click);
}

void ui_button::create() {
  ui_defaults::create();
  inForm = 1;
}

void ui_button::left_pressed() {
  // Stand-in: the pressed look, the lock and the enforced focus come with the full button.
  ui_defaults::left_pressed();
}

void ui_button::left_released() {
  // Stand-in: the toggle, the group and the press flash come with the full button.
  alarm[0] = 1;
}

void ui_button::deliver_click() {
  report_to_object(uiEventObject, uiEventNum);
  soundindex = 1;
  event_user(10);
}

void ui_button::draw() {
  ui_defaults::draw();
  // Stand-in: the button's face and caption come with the full button.
  eng::draw_set_alpha(backalpha);
}

}  // namespace game
