#include "widgets/ui_editbox.h"

#include <string>
#include <utility>

#include "engine/gfx.h"
#include "engine/input.h"
#include "engine/math.h"
#include "engine/runtime.h"
#include "engine/strings.h"
#include "engine/text.h"

namespace game {

void ui_editbox::events(eng::EventTable<ui_editbox>& t) {
  t.user_event(0, &ui_editbox::focus);
  t.user_event(1, &ui_editbox::take_onscreen_key);
}

void ui_editbox::create() {
  ui_defaults::create();
  inForm = 1;
  uiInLineEditing = 1;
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

void ui_editbox::insert_at_caret(const std::string& text) {
  uiTextValue = eng::string_insert(text, uiTextValue, cursor_pos + 1);
  cursor_pos += eng::string_length(text);
}

void ui_editbox::delete_before_caret() {
  uiTextValue = eng::string_delete(uiTextValue, cursor_pos, 1);
  if (eng::real_gt(cursor_pos, 0)) cursor_pos -= 1;
  if (eng::real_gt(start_pos, 0)) start_pos -= 1;
}

void ui_editbox::clamp_to_text() {
  if (eng::real_gt(eng::string_length(uiTextValue), uiTextLimit)) {
    uiTextValue = eng::string_copy(uiTextValue, 1, uiTextLimit);
  }
  const double length = eng::string_length(uiTextValue);
  if (eng::real_gt(cursor_pos, length)) cursor_pos = length;
  if (eng::real_lt(cursor_pos, 0)) cursor_pos = 0;
  if (eng::real_lt(cursor_pos, start_pos)) start_pos = cursor_pos;
  if (eng::real_lt(start_pos, 0)) start_pos = 0;
}

void ui_editbox::take_onscreen_key() {
  if (keyboard_press.empty()) return;
  const std::string key = std::exchange(keyboard_press, std::string());
  if (key == "back") {
    delete_before_caret();
  } else if (key == "enter") {
    // The on-screen "enter" moves on to the next box without the Tab guard.
    const double target = uiTabOrder + 1;
    if (eng::real_gt(target, 0)) {
      eng::each<ui_defaults>([target](ui_defaults& w) {
        if (eng::real_eq(w.uiTabOrder, target)) w.event_user(0);
      });
    }
  } else {
    // Stored as typed: a "#" is one character, which the drawing shows as itself.
    insert_at_caret(key);
  }
  clamp_to_text();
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
