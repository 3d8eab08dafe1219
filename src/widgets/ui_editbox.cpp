#include "widgets/ui_editbox.h"

#include "engine/gfx.h"
#include "engine/input.h"
#include "engine/math.h"
#include "engine/runtime.h"
#include "engine/strings.h"
#include "engine/text.h"

namespace game {

void ui_editbox::events(eng::EventTable<ui_editbox>& t) {
  t.user_event(0, &ui_editbox::focus);
}

void ui_editbox::create() {
  ui_defaults::create();
  inForm = 1;
  uiInLineEditing = 1;
  uiGetNumber = 0;
  uiTextLimit = 999;
  uiTextColor = 0;
  uiFocusColor = 8421504;
  uiFocusTextColor = 16777215;
  uiLabelTextColor = 16777215;
  uiCursorColor = 16777215;
  uiCursorWidth = 6;
}

bool ui_editbox::takes_keys() const {
  return eng::is_true(isFocused) && eng::real_eq(uiPopupOnly, 0);
}

void ui_editbox::left_pressed() {
  if (!takes_input()) return;
  ui_defaults::left_pressed();
  if (eng::real_eq(cursor_pos, -1)) cursor_pos = eng::string_length(uiTextValue);
  // Text typed before the box had the focus does not go into it.
  keyboard_lasttab = 0;
  eng::keyboard_string.clear();
  // Stand-in: the caret placed at the press, the report to an owner and the engine's text entry
  // prompt (uiInLineEditing 0) come with the full edit box.
}

void ui_editbox::focus() {
  take_focus();
  cursor_pos = eng::string_length(uiTextValue);
  eng::keyboard_string.clear();
}

void ui_editbox::step() {
  if (eng::is_true(uiRefresh)) uiRefresh = 0;
  // Stand-in: calling up the on-screen keyboard comes with it.
}

void ui_editbox::keyboard_any() {
  if (!takes_keys()) return;
  // Stand-in: the caret keys, key repeat and editing at the caret come with the full edit box;
  // here the caret stays at the end of the text.
  if (eng::keyboard_check_pressed(eng::vk_backspace)) {
    uiTextValue = eng::string_copy(uiTextValue, 1, eng::string_length(uiTextValue) - 1);
  }
  if (!eng::keyboard_string.empty()) {
    uiTextValue += eng::keyboard_string;
    eng::keyboard_string.clear();
  }
  if (eng::real_gt(eng::string_length(uiTextValue), uiTextLimit)) {
    uiTextValue = eng::string_copy(uiTextValue, 1, uiTextLimit);
  }
  cursor_pos = eng::string_length(uiTextValue);
}

void ui_editbox::key_press_any() {
  if (!takes_keys() || !eng::real_eq(eng::keyboard_key, eng::vk_tab)) return;
  const double target = eng::keyboard_check(eng::vk_shift) ? uiTabOrder - 1 : uiTabOrder + 1;
  if (!eng::real_gt(target, 0) || !eng::real_eq(keyboard_lasttab, 0)) return;
  eng::each<ui_defaults>([target](ui_defaults& w) {
    if (eng::real_eq(w.uiTabOrder, target)) w.event_user(0);
  });
  // Only edit boxes read the guard, so a box that takes the focus in this key press does not
  // pass it on again when its own key press runs later in the step.
  eng::each<ui_editbox>([](ui_editbox& b) { b.keyboard_lasttab = 1; });
}

void ui_editbox::key_release_any() {
  if (takes_keys()) keyboard_lasttab = 0;
}

void ui_editbox::draw() {
  if (!draw_base()) return;
  const double w = sprite_width(), h = sprite_height();
  const bool focused = eng::is_true(isFocused);
  eng::draw_set_font(uiFont);
  eng::draw_set_halign(uiAlign);
  eng::draw_set_valign(0);
  const double fill = focused ? uiFocusColor : uiBackColor;
  eng::draw_roundrect_color_ext(x, y, x + w, y + h, uiRadiusX, uiRadiusY, fill, fill, false);
  // Stand-in: scrolling the text to the caret, the caret itself and the "#" escapes come with the
  // full edit box.
  const std::string shown =
      uiPasswordChar.empty() ? uiTextValue
                             : eng::string_repeat(uiPasswordChar, eng::string_length(uiTextValue));
  const int align = static_cast<int>(eng::int64(uiAlign));
  const double tx = align == 0 ? x + 5 : align == 1 ? x + eng::div(w, 2) : x + w - 5;
  eng::draw_set_colour(focused ? uiFocusTextColor : uiTextColor);
  eng::draw_text_transformed(tx, y + eng::div(h - eng::string_height(shown) * uiYscale, 2), shown,
                             uiXscale, uiYscale, 0);
  if (!uiTextLabel.empty()) {
    // The label ends one "X" left of the box, vertically centred on it.
    eng::draw_set_colour(uiLabelTextColor);
    eng::draw_set_halign(2);
    eng::draw_text(x - eng::string_width("X"),
                   y + eng::div(h - eng::string_height(uiTextLabel) * uiYscale, 2), uiTextLabel);
  }
  eng::draw_set_alpha(backalpha);
}

}  // namespace game
