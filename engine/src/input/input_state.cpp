// Key, button and pointer state, the polling built-ins, and the window/room/GUI mapping.
#include "input/input_state.h"

#include <algorithm>

#include "engine/rooms.h"

namespace eng {

namespace input {

InputState& state() {
  static InputState s;
  return s;
}

namespace {

// Guards the indexing of `keys` by a caller's code: vk_anykey, the codes below it and codes from
// 256 on are refused.
bool is_key(int vk) {
  return vk > vk_anykey && vk < kKeyCodes;
}
bool is_button(int b) {
  return b >= mb_left && b <= mb_middle;
}

// The generic code a side-specific modifier also holds, and the other side's code.
int generic_of(int vk) {
  switch (vk) {
    case vk_lshift:
    case vk_rshift:
      return vk_shift;
    case vk_lcontrol:
    case vk_rcontrol:
      return vk_control;
    case vk_lalt:
    case vk_ralt:
      return vk_alt;
    default:
      return 0;
  }
}
// Needs the two sides of a modifier to be an even code and the odd one right after it: 6 gives 7,
// and 7 gives 6.
int other_side(int vk) {
  return vk % 2 == 0 ? vk + 1 : vk - 1;
}

void erase(std::vector<int>& order, int code) {
  order.erase(std::remove(order.begin(), order.end(), code), order.end());
}

void press_key(int vk) {
  Flags& f = state().keys[vk];
  // A repeated down ends here, so it is no new press and key_order holds a code at most once.
  if (f.held) return;
  f.held = f.pressed = true;
  state().key_order.push_back(vk);
  keyboard_lastkey = vk;
  keyboard_key = vk;
}

// An up for a key that is not held, such as one cleared meanwhile, leaves no release. `pressed`
// stays set, so a key that goes down and up within one frame reports both.
void release_key(int vk) {
  Flags& f = state().keys[vk];
  if (!f.held) return;
  f.held = false;
  f.released = true;
  erase(state().key_order, vk);
  // Falls back to the latest press still held: with A then B down, releasing B gives A.
  // keyboard_lastkey stays B.
  keyboard_key = state().key_order.empty() ? vk_nokey : state().key_order.back();
}

void apply_key(const KeyChange& k) {
  if (!is_key(k.vk)) return;
  const int g = generic_of(k.vk);
  if (k.down) {
    press_key(k.vk);
    if (g) press_key(g);  // after the side key, so the generic code is the last key pressed
  } else {
    release_key(k.vk);
    if (g && !state().keys[other_side(k.vk)].held) release_key(g);
  }
}

// Same rules as the keys: a repeated down or an up without a down changes nothing.
void apply_button(const ButtonChange& b) {
  if (!is_button(b.button)) return;
  Flags& f = state().buttons[b.button];
  auto& order = state().button_order;
  if (b.down && !f.held) {
    f.held = f.pressed = true;
    order.push_back(b.button);
    mouse_lastbutton = mouse_button = b.button;
  } else if (!b.down && f.held) {
    f.held = false;
    f.released = true;
    erase(order, b.button);
    mouse_button = order.empty() ? mb_none : order.back();
  }
}

bool printable(std::string_view ch) {
  const auto c = static_cast<unsigned char>(ch[0]);
  if (ch.size() == 1) return c >= 32 && c != 127;
  // U+0080 to U+009F are control characters too (C2 80 to C2 9F).
  return !(c == 0xC2 && static_cast<unsigned char>(ch[1]) < 0xA0);
}

void erase_last_char(std::string& s) {
  if (s.empty()) return;
  std::size_t start = s.size() - 1;
  while (start > 0 && s.size() - start < 4 && (static_cast<unsigned char>(s[start]) & 0xC0) == 0x80)
    --start;
  // The whole tail goes only if a character starting there ends exactly at the end of the string.
  // For an "a" followed by a stray 0x80, `start` reaches the "a", whose length 1 is not 2, so just
  // the stray byte is removed.
  s.erase(utf8_char_length(s, start) == s.size() - start ? start : s.size() - 1);
}

// Applies characters in the order typed, so a Backspace also removes what came earlier in the same
// text. It leaves keyboard_lastchar alone.
void apply_text(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t n = utf8_char_length(text, i);
    const std::string_view ch = text.substr(i, n);
    i += n;
    if (ch[0] == kBackspace) {
      erase_last_char(keyboard_string);
    } else if (printable(ch)) {
      keyboard_string += ch;
      keyboard_lastchar = std::string(ch);
    }
  }
}

bool any(const std::array<Flags, kKeyCodes>& keys, bool Flags::*which) {
  return std::any_of(keys.begin(), keys.end(), [which](const Flags& f) { return f.*which; });
}

// A key check: vk_anykey and vk_nokey ask about every key at once.
bool check_key(double key, bool Flags::*which) {
  const int k = static_cast<int>(key);
  if (k == vk_anykey) return any(state().keys, which);
  // With `pressed`, this is true in a step where no key went down, even if some key is held.
  if (k == vk_nokey) return !any(state().keys, which);
  return is_key(k) && state().keys[k].*which;
}

bool check_button(double button, bool Flags::*which) {
  const int b = static_cast<int>(button);
  const auto& bs = state().buttons;
  const bool some = bs[mb_left].*which || bs[mb_right].*which || bs[mb_middle].*which;
  if (b == mb_any) return some;
  if (b == mb_none) return !some;
  return is_button(b) && bs[b].*which;
}

RoomPoint port_of(WindowPoint w) {
  const PointerTransform& t = state().transform;
  return {(w.x - t.left) * t.port_per_pixel_x, (w.y - t.top) * t.port_per_pixel_y};
}

// A view or port of size 0, or a scale of 0, counts as scale 1, so no mapping divides by zero.
double ratio(double num, double den) {
  return den != 0 ? num / den : 1;
}

}  // namespace

// `i` must lie inside `s`. A sequence cut short by the end of the string, or broken by a byte that
// is no continuation, gives 1, so callers step over it byte by byte.
std::size_t utf8_char_length(std::string_view s, std::size_t i) {
  const auto c = static_cast<unsigned char>(s[i]);
  const std::size_t n = c >= 0xF0 && c < 0xF5 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 && c < 0xE0 ? 2 : 1;
  if (n == 1 || c >= 0xF5 || i + n > s.size()) return 1;
  for (std::size_t k = 1; k < n; ++k)
    if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 1;
  return n;
}

void apply_frame(const InputFrame& f) {
  InputState& s = state();
  for (Flags& k : s.keys) k.pressed = k.released = false;
  for (Flags& b : s.buttons) b.pressed = b.released = false;
  for (const KeyChange& k : f.keys) apply_key(k);
  for (const ButtonChange& b : f.buttons) apply_button(b);
  s.wheel_up = f.wheel > 0;
  s.wheel_down = f.wheel < 0;
  apply_text(f.text);
  if (f.pointer) {
    s.window = *f.pointer;
    s.pointer_known = true;
  }
  // Runs even when the frame brings no pointer, since a view or the transform may have changed
  // under a still one.
  if (s.pointer_known) {
    s.room = window_to_room(s.window);
    const PointerTransform& t = s.transform;
    s.gui = {(s.window.x - t.left) * t.gui_per_pixel_x, (s.window.y - t.top) * t.gui_per_pixel_y};
  }
}

RoomPoint window_to_room(WindowPoint w) {
  const RoomPoint p = port_of(w);
  if (!view_enabled) return p;
  int v = 0;
  // The ranges are half-open, so ports that touch share no pixel, and the lowest view number wins
  // where they overlap. If none holds the point, view 0 is used even when it is not visible.
  for (int i = 0; i < kViewCount; ++i) {
    if (view_visible[i] && p.x >= view_xport[i] && p.x < view_xport[i] + view_wport[i] &&
        p.y >= view_yport[i] && p.y < view_yport[i] + view_hport[i]) {
      v = i;
      break;
    }
  }
  return {view_xview[v] + (p.x - view_xport[v]) * ratio(view_wview[v], view_wport[v]),
          view_yview[v] + (p.y - view_yport[v]) * ratio(view_hview[v], view_hport[v])};
}

// Inverts window_to_room but picks the view by the room area it shows, so a point shown in two
// views maps through the lower-numbered one.
WindowPoint room_to_window(RoomPoint r) {
  RoomPoint p = r;
  if (view_enabled) {
    int v = 0;
    for (int i = 0; i < kViewCount; ++i) {
      if (view_visible[i] && r.x >= view_xview[i] && r.x < view_xview[i] + view_wview[i] &&
          r.y >= view_yview[i] && r.y < view_yview[i] + view_hview[i]) {
        v = i;
        break;
      }
    }
    p = {view_xport[v] + (r.x - view_xview[v]) * ratio(view_wport[v], view_wview[v]),
         view_yport[v] + (r.y - view_yview[v]) * ratio(view_hport[v], view_hview[v])};
  }
  const PointerTransform& t = state().transform;
  // The transform is per window pixel, so going back needs the reciprocal: with left 160 and scale
  // 0.5, port x 100 gives 160 + 100 * 2 = 360.
  return {t.left + p.x * ratio(1, t.port_per_pixel_x), t.top + p.y * ratio(1, t.port_per_pixel_y)};
}

WindowPoint gui_to_window(RoomPoint g) {
  const PointerTransform& t = state().transform;
  return {t.left + g.x * ratio(1, t.gui_per_pixel_x), t.top + g.y * ratio(1, t.gui_per_pixel_y)};
}

// The keyboard_ and mouse_ variables live outside InputState, so they are reset one by one.
void reset_state() {
  state() = InputState{};
  keyboard_string.clear();
  keyboard_lastchar.clear();
  keyboard_lastkey = keyboard_key = vk_nokey;
  mouse_button = mouse_lastbutton = mb_none;
}

}  // namespace input

using input::state;

bool keyboard_check(double key) {
  return input::check_key(key, &input::Flags::held);
}
bool keyboard_check_pressed(double key) {
  return input::check_key(key, &input::Flags::pressed);
}
bool keyboard_check_released(double key) {
  return input::check_key(key, &input::Flags::released);
}
bool keyboard_check_direct(double key) {
  return keyboard_check(key);
}

// Clears just this code: the generic code of a side modifier is a key of its own, and
// keyboard_lastkey stays. vk_anykey is refused by is_key.
void keyboard_clear(double key) {
  const int k = static_cast<int>(key);
  if (!input::is_key(k)) return;
  state().keys[k] = {};
  input::erase(state().key_order, k);
  if (keyboard_key == k)
    keyboard_key = state().key_order.empty() ? vk_nokey : state().key_order.back();
}

// Leaves the pointer, the typed text, keyboard_lastkey and mouse_lastbutton as they are.
void io_clear() {
  input::InputState& s = state();
  s.keys.fill({});
  s.buttons.fill({});
  s.key_order.clear();
  s.button_order.clear();
  s.wheel_up = s.wheel_down = false;
  keyboard_key = vk_nokey;
  mouse_button = mb_none;
}

double mouse_x() {
  return state().room.x;
}
double mouse_y() {
  return state().room.y;
}
bool mouse_check_button(double b) {
  return input::check_button(b, &input::Flags::held);
}
bool mouse_check_button_pressed(double b) {
  return input::check_button(b, &input::Flags::pressed);
}
bool mouse_check_button_released(double b) {
  return input::check_button(b, &input::Flags::released);
}
bool mouse_wheel_up() {
  return state().wheel_up;
}
bool mouse_wheel_down() {
  return state().wheel_down;
}

// Only device 0 has a pointer; other numbers read as 0 here and as false in the button checks.
double device_mouse_x(double d) {
  return static_cast<int>(d) == 0 ? state().room.x : 0;
}
double device_mouse_y(double d) {
  return static_cast<int>(d) == 0 ? state().room.y : 0;
}
double device_mouse_x_to_gui(double d) {
  return static_cast<int>(d) == 0 ? state().gui.x : 0;
}
double device_mouse_y_to_gui(double d) {
  return static_cast<int>(d) == 0 ? state().gui.y : 0;
}
bool device_mouse_check_button(double d, double b) {
  return static_cast<int>(d) == 0 && mouse_check_button(b);
}
bool device_mouse_check_button_pressed(double d, double b) {
  return static_cast<int>(d) == 0 && mouse_check_button_pressed(b);
}
bool device_mouse_check_button_released(double d, double b) {
  return static_cast<int>(d) == 0 && mouse_check_button_released(b);
}
double window_mouse_get_x() {
  return state().window.x;
}
double window_mouse_get_y() {
  return state().window.y;
}

// Takes effect at once for window_to_room, room_to_window and gui_to_window; mouse_x and the GUI
// position change when the next frame is applied.
void set_pointer_transform(const PointerTransform& t) {
  state().transform = t;
}
const PointerTransform& pointer_transform() {
  return state().transform;
}

}  // namespace eng
