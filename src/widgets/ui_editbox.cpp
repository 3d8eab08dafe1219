#include "widgets/ui_editbox.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/gfx.h"
#include "engine/input.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "engine/strings.h"
#include "engine/text.h"
#include "widgets/caption_trim.h"
#include "widgets/ui_button.h"
#include "widgets/ui_keyboard.h"

namespace game {

namespace {

/// Space at the box's left edge before the text and the caret.
constexpr double kMargin = 5;

/// Asks every on-screen keyboard to show itself at its next step.
void call_up_onscreen_keyboard() {
  eng::each<ui_keyboard>([](ui_keyboard& k) { k.uiKeyboardShow = 1; });
}

/// Every widget whose uiTabOrder is `target` takes the focus (user event 0); targets of 0 or
/// below are never sought.
void focus_tab_order(double target) {
  if (!eng::real_gt(target, 0)) return;
  eng::each<ui_defaults>([target](ui_defaults& w) {
    if (eng::real_eq(w.uiTabOrder, target)) w.event_user(0);
  });
}

}  // namespace

void ui_editbox::events(eng::EventTable<ui_editbox>& t) {
  t.user_event(0, &ui_editbox::focus);
  t.user_event(1, &ui_editbox::take_onscreen_key);
}

void ui_editbox::create() {
  ui_defaults::create();
  inForm = 1;
  uiTextColor = 0;
  // Text typed before the box existed does not go into it.
  eng::keyboard_string.clear();
}

bool ui_editbox::takes_keys() const {
  return eng::is_true(isFocused) && eng::real_eq(uiPopupOnly, 0);
}

// ---- focus, presses and the entry dialog ----

void ui_editbox::left_pressed() {
  if (!takes_input()) return;
  ui_defaults::left_pressed();
  if (eng::real_eq(cursor_pos, -1)) cursor_pos = eng::string_length(uiTextValue);
  // The next draw turns the press into a caret position.
  if (eng::real_eq(set_mouse_pos, -1)) set_mouse_pos = eng::mouse_x() - x;
  keyboard_lasttab = 0;
  // Text typed before the box had the focus does not go into it.
  eng::keyboard_string.clear();
  if (eng::real_eq(uiEventObject, eng::noone)) {
    if (eng::real_eq(uiInLineEditing, 0)) ask_entry(*this, uiTextValue);
  } else {
    // A box with an owner tells it of the press and never opens the dialog.
    report_to_object(uiEventObject, uiEventNum);
  }
  // From the first press on, presses anywhere move or clear the kit's focus.
  eng::each<ui_defaults>([](ui_defaults& w) { w.inForm = 1; });
}

void ui_editbox::async_dialog() {
  // The edit box keeps a dialog's answer as it came; the next keyboard event cuts it.
  take_entry_answer(*this, 0);
}

void ui_editbox::destroy() {
  end_wait();
  ui_defaults::destroy();
}

void ui_editbox::focus() {
  take_focus();
  cursor_pos = eng::string_length(uiTextValue);
  eng::keyboard_string.clear();
}

void ui_editbox::step() {
  if (!eng::is_true(uiRefresh)) return;
  uiRefresh = 0;
  if (eng::is_true(isFocused) && eng::is_true(uiPopupKeyboard)) call_up_onscreen_keyboard();
}

// ---- editing ----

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

void ui_editbox::keyboard_any() {
  if (!takes_keys()) return;
  repeat_last -= 1;
  if (eng::real_le(repeat_last, 0)) {
    switch (static_cast<int>(eng::int64(eng::keyboard_key))) {
      case eng::vk_backspace:
        delete_before_caret();
        break;
      case eng::vk_delete:
        uiTextValue = eng::string_delete(uiTextValue, cursor_pos + 1, 1);
        break;
      case eng::vk_left:
        if (eng::real_gt(cursor_pos, 0)) cursor_pos -= 1;
        break;
      case eng::vk_right:
        if (eng::real_lt(cursor_pos, eng::string_length(uiTextValue))) cursor_pos += 1;
        break;
      case eng::vk_home:
        cursor_pos = 0;
        start_pos = 0;
        break;
      case eng::vk_end:
        cursor_pos = eng::string_length(uiTextValue);
        break;
      default:
        break;
    }
    repeat_last = repeat_delay;
  }
  if (!eng::keyboard_string.empty()) {
    insert_at_caret(std::exchange(eng::keyboard_string, std::string()));
  }
  clamp_to_text();
}

void ui_editbox::take_onscreen_key() {
  if (keyboard_press.empty()) return;
  const std::string key = std::exchange(keyboard_press, std::string());
  if (key == "back") {
    delete_before_caret();
  } else if (key == "enter") {
    // The on-screen "enter" moves on without the Tab guard.
    focus_tab_order(uiTabOrder + 1);
  } else {
    // Stored as typed: a "#" is one character, which the drawing shows as itself.
    insert_at_caret(key);
  }
  clamp_to_text();
}

void ui_editbox::key_press_any() {
  if (!takes_keys() || !eng::real_eq(eng::keyboard_key, eng::vk_tab)) return;
  const double target = eng::keyboard_check(eng::vk_shift) ? uiTabOrder - 1 : uiTabOrder + 1;
  if (eng::real_gt(target, 0) && eng::real_eq(keyboard_lasttab, 0)) {
    focus_tab_order(target);
    // Only edit boxes read the guard, so a box that takes the focus in this key press does not
    // pass it on again when its own key press runs later in the step.
    eng::each<ui_editbox>([](ui_editbox& b) { b.keyboard_lasttab = 1; });
  }
  repeat_last = repeat_delay;
}

void ui_editbox::key_release_any() {
  if (!takes_keys()) return;
  // The next editing key acts at once.
  repeat_last = 0;
  keyboard_lasttab = 0;
}

// ---- drawing ----

void ui_editbox::draw() {
  if (!draw_base()) return;
  const double w = sprite_width(), h = sprite_height();
  const bool focused = eng::is_true(isFocused);
  eng::draw_set_font(uiFont);
  eng::draw_set_halign(uiAlign);
  eng::draw_set_valign(eng::fa_top);
  if (!focused) {
    start_pos = 0;
    cursor_pos = -1;
    set_mouse_pos = -1;
  }
  // The widest text that fits: a margin at the left and one "X" at the right.
  const double room = w - eng::string_width("X") - kMargin;

  // The view moves right, a character at a time, until the text before the caret fits; it stops
  // at the caret even in a box too narrow for any text.
  {
    std::vector<double> widths;
    double before = 0;
    for_each_char(eng::string_copy(uiTextValue, start_pos + 1, cursor_pos - start_pos),
                  [&](const std::string& c) {
                    widths.push_back(char_width(c));
                    before += widths.back();
                    return true;
                  });
    std::size_t dropped = 0;
    while (eng::real_gt(before, room) && dropped < widths.size()) before -= widths[dropped++];
    start_pos += static_cast<double>(dropped);
  }

  // The visible text, and a pending press turned into the caret before the character whose
  // right end reaches the press. A press counts from the box's left edge; one right on the edge
  // is placed too, or it would stay pending and hide every later press from the box.
  std::string shown;
  double i = start_pos, used = 0;
  const auto place_press = [&] {
    if (eng::real_eq(set_mouse_pos, -1) || !eng::real_ge(used, set_mouse_pos)) return;
    cursor_pos = i - 1;
    set_mouse_pos = -1;
  };
  for_each_char(eng::string_copy(uiTextValue, start_pos + 1, eng::string_length(uiTextValue)),
                [&](const std::string& c) {
                  if (!eng::real_lt(used, room)) return false;
                  shown += c;
                  used += char_width(c);
                  i += 1;
                  place_press();
                  return true;
                });
  // The walk also takes one step past the last character, as the caret may stand there.
  if (eng::real_lt(used, room) && eng::real_le(i, eng::string_length(uiTextValue))) {
    i += 1;
    place_press();
  }
  if (eng::real_ne(set_mouse_pos, -1)) {
    // Right of the visible text: the caret at its end.
    cursor_pos = i - 1;
    set_mouse_pos = -1;
  }
  if (!uiPasswordChar.empty())
    shown = eng::string_repeat(uiPasswordChar, eng::string_length(shown));

  const double fill = focused ? uiFocusColor : uiBackColor;
  eng::draw_roundrect_color_ext(x, y, x + w, y + h, uiRadiusX, uiRadiusY, fill, fill, false);
  const std::string drawn = escape_hashes(shown);
  const int align = static_cast<int>(eng::int64(uiAlign));
  const double tx = align == 0 ? x + kMargin : align == 1 ? x + eng::div(w, 2) : x + w - kMargin;
  eng::draw_set_colour(focused ? uiFocusTextColor : uiTextColor);
  eng::draw_text_transformed(tx, y + eng::div(h - eng::string_height(drawn) * uiYscale, 2), drawn,
                             uiXscale, uiYscale, 0);

  if (focused) {
    // The caret stands after the visible (masked) text before it, whatever the alignment.
    double before = 0;
    double left = cursor_pos - start_pos;
    for_each_char(shown, [&](const std::string& c) {
      if (!eng::real_ge(left, 1)) return false;
      before += char_width(c);
      left -= 1;
      return true;
    });
    curCursorPulse += curCursorSpeed;
    if (eng::real_gt(curCursorPulse, 1) || eng::real_lt(curCursorPulse, 0.3)) {
      curCursorSpeed = -curCursorSpeed;
    }
    const double alpha = eng::draw_get_alpha();
    eng::draw_set_alpha(curCursorPulse);
    eng::draw_set_colour(uiCursorColor);
    if (eng::real_gt(before, w - 10)) before = w - uiCursorWidth;
    eng::draw_rectangle(x + before + kMargin, y, x + before + uiCursorWidth, y + h, false);
    eng::draw_set_alpha(alpha);
  }

  if (!uiTextLabel.empty()) {
    // The label ends one "X" left of the box, vertically centred on it.
    eng::draw_set_colour(uiLabelTextColor);
    eng::draw_set_halign(eng::fa_right);
    eng::draw_text(x - eng::string_width("X"),
                   y + eng::div(h - eng::string_height(uiTextLabel) * uiYscale, 2), uiTextLabel);
  }
  eng::draw_set_alpha(backalpha);
}

}  // namespace game
