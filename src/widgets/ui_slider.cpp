#include "widgets/ui_slider.h"

#include <cmath>

#include "engine/assets.h"
#include "engine/gfx.h"
#include "engine/input.h"
#include "engine/math.h"
#include "engine/runtime.h"
#include "engine/value.h"
#include "widgets/ui_button.h"

namespace game {

namespace {
/// The instance a stored label names; noone for a number that names none (not a whole number in
/// range), so a bad value never falls to `self`.
eng::InstanceId label_target(double label) {
  if (!std::isfinite(label) || std::abs(label) > 2e9) return eng::noone;
  return static_cast<eng::InstanceId>(eng::int64(label));
}
}  // namespace

void ui_slider::events(eng::EventTable<ui_slider>& t) {
  t.user_event(0, &ui_slider::update_from_mouse);
}

void ui_slider::create() {
  ui_defaults::create();
  uiMax = 100;
  uiMin = 1;
  uiInterval = 5;
  uiValue = 50;
  uiLineWidth = 5;
  uiBorderColor = 8388608;
  uiBackColor = 8388608;
  uiBackColor2 = 16711680;
  uiHiliteColor = 16777215;
  uiHiliteColor2 = 8421376;
  uiSlideSprite = -1;
  uiUpdateLabel = eng::noone;
  mouse_move = 0;
  select_xpos = 0;
  select_ypos = eng::div(sprite_height(), 2);
  last_per = 0;
  // Taken from the height at creation; a later resize keeps the handle's size.
  uiSelectSize = eng::div(sprite_height(), 2);
}

void ui_slider::left_pressed() {
  // No focus taking: a slider leaves the kit's focus where it is.
  if (!takes_input() || eng::real_eq(mouse_move, 1)) return;
  if (eng::real_lt(eng::abs(eng::mouse_x() - select_xpos), uiSelectSize)) mouse_move = 1;
}

void ui_slider::left_button() {
  if (eng::real_eq(mouse_move, 1)) event_user(0);
}

void ui_slider::left_released() {
  event_user(0);
  mouse_move = 0;
}

void ui_slider::update_from_mouse() {
  if (!takes_input() || eng::real_eq(mouse_move, 0)) return;
  // The tick compares the value the draws since the last update have snapped.
  if (eng::real_ne(uiValue, last_per)) {
    last_per = uiValue;
    soundindex = 1;
    event_user(10);
  }
  const double mx = eng::mouse_x();
  if (!eng::real_gt(mx - x, 0)) return;
  const double run = sprite_width() - uiSelectSize * 2;
  // A slider no wider than its handle has no run to slide along: it stays at its minimum.
  const double f = eng::real_gt(run, 0) ? (mx - (x + uiSelectSize)) / run : 0;
  uiValue = (uiMax - uiMin) * f + uiMin;
  if (uiValue > uiMax) uiValue = uiMax;
  if (uiValue < uiMin) uiValue = uiMin;
  report_to_object(uiEventObject, uiEventNum);
}

double ui_slider::snapped(double value) const {
  if (eng::real_eq(uiInterval, 0)) return value;
  const double rest = eng::real_mod(value, uiInterval);
  if (std::isnan(rest) || eng::real_eq(rest, 0)) return value;
  // An interval below 1 would cut to a divisor of 0; it snaps by the real quotient instead.
  if (eng::real_lt(eng::abs(uiInterval), 1)) return std::trunc(value / uiInterval) * uiInterval;
  return eng::div(value, uiInterval) * uiInterval;
}

void ui_slider::draw() {
  if (!draw_base()) return;
  const double w = sprite_width(), h = sprite_height();
  const double ty = y + eng::div(h - uiLineWidth, 2);
  const double x2 = x + w - 2, y2 = ty + uiLineWidth;
  if (eng::is_true(uiDrawBackColor)) {
    if (eng::real_eq(uiBackColor2, 0)) uiBackColor2 = uiBackColor;
    eng::draw_rectangle_color(x, ty, x2, y2, uiBackColor, uiBackColor, uiBackColor2, uiBackColor2,
                              eng::is_true(uiDrawOutline));
  }
  eng::draw_set_colour(uiBorderColor);
  const bool outline = eng::real_ne(uiBorderColor, 0);
  if (outline) eng::draw_rectangle(x, ty, x2, y2, true);

  uiValue = snapped(uiValue);
  const double span = uiMax - uiMin;
  const double p = eng::real_eq(span, 0) ? 0 : (uiValue - uiMin) / span;
  select_xpos = x + uiSelectSize + eng::round((w - uiSelectSize * 2) * p);
  select_ypos = y + eng::div(h, 2);
  if (eng::real_eq(uiSlideSprite, -1)) {
    eng::draw_circle_color(select_xpos, select_ypos, uiSelectSize, uiHiliteColor, uiHiliteColor2,
                           false);
    if (outline) {
      eng::draw_circle_color(select_xpos, select_ypos, uiSelectSize, uiBorderColor, uiBorderColor,
                             true);
    }
  } else {
    eng::draw_sprite(uiSlideSprite, 0, select_xpos, select_ypos);
  }
  const eng::InstanceId label = label_target(uiUpdateLabel);
  if (label != eng::noone && eng::instance_exists(label)) {
    eng::set(label, &ui_defaults::uiTextValue, eng::string(uiValue));
  }
  eng::draw_set_alpha(backalpha);
}

}  // namespace game
