// Keyboard and mouse: the state the game polls (keyboard_check, mouse_x ...), the key and mouse
// events the frame raises from it, and where a step's input comes from: the window, or a replay
// file (--input), optionally written to a file as the game is played (--record). Each step takes
// exactly one input frame, applied before begin step, so a replay repeats a game exactly.
//
// Key and mouse events (the frame's keyboard stage, then its mouse stage):
// - Keyboard stage: Keyboard (held), then Key Press, then Key Release. In each, instances run by
//   object index, then creation order; an instance runs its handlers for the keys concerned in
//   ascending key code, then its any-key handler (keyboard_any, key_press_any, key_release_any)
//   once. A specific key and "any key" are separate events. The engine binds no key of its own.
// - Mouse stage: left, right, middle button held over the instance; left, right, middle pressed;
//   released; mouse enter; mouse leave; then the global held, pressed and released events (left,
//   right, middle); then wheel up and wheel down (global). Each sub-event visits instances by
//   object index, then creation order.
// - An instance event reaches every active instance whose mask holds the pointer (the test of
//   position_meeting), visible or not; deactivated instances get nothing. There is no capture: a
//   release reaches what is under the pointer when it happens.
// - Enter and leave compare, every step, whether the pointer is over the instance now with
//   whether it was at the last test, so an instance that moves away from a still pointer gets its
//   leave. Until the window first reports the pointer, it is over nothing.
// - The pointer's room position is fixed at the start of the step: the window pixel maps through
//   the picture's transform (set_pointer_transform), then through the first visible view whose
//   port holds it (view 0 when none does, the room itself when views are off).
// Input state, typed text included, survives a room change.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/ids.h"

namespace eng {

// ---- key codes --------------------------------------------------------------------------------
// Virtual-key codes, 0-255. Letter keys are their capital's character code (ord('A') = 65) and
// the main-row digit keys theirs (48-57).

inline constexpr int vk_nokey = 0;   ///< in checks: true when no key is down
inline constexpr int vk_anykey = 1;  ///< in checks: true when some key is down
// Named keys, (name, code). Side-specific modifiers (vk_lshift ...) are what the window reports;
// while one is down its generic code (vk_shift, vk_control, vk_alt) is down too. The main-row
// punctuation keys come last (the build hot keys use vk_minus and vk_equals).
#define ENG_VK_CODES(X) \
  X(vk_backspace, 8)    \
  X(vk_tab, 9)          \
  X(vk_enter, 13)       \
  X(vk_return, 13)      \
  X(vk_shift, 16)       \
  X(vk_control, 17)     \
  X(vk_alt, 18)         \
  X(vk_pause, 19)       \
  X(vk_escape, 27)      \
  X(vk_space, 32)       \
  X(vk_pageup, 33)      \
  X(vk_pagedown, 34)    \
  X(vk_end, 35)         \
  X(vk_home, 36)        \
  X(vk_left, 37)        \
  X(vk_up, 38)          \
  X(vk_right, 39)       \
  X(vk_down, 40)        \
  X(vk_printscreen, 44) \
  X(vk_insert, 45)      \
  X(vk_delete, 46)      \
  X(vk_numpad0, 96)     \
  X(vk_numpad1, 97)     \
  X(vk_numpad2, 98)     \
  X(vk_numpad3, 99)     \
  X(vk_numpad4, 100)    \
  X(vk_numpad5, 101)    \
  X(vk_numpad6, 102)    \
  X(vk_numpad7, 103)    \
  X(vk_numpad8, 104)    \
  X(vk_numpad9, 105)    \
  X(vk_multiply, 106)   \
  X(vk_add, 107)        \
  X(vk_subtract, 109)   \
  X(vk_decimal, 110)    \
  X(vk_divide, 111)     \
  X(vk_f1, 112)         \
  X(vk_f2, 113)         \
  X(vk_f3, 114)         \
  X(vk_f4, 115)         \
  X(vk_f5, 116)         \
  X(vk_f6, 117)         \
  X(vk_f7, 118)         \
  X(vk_f8, 119)         \
  X(vk_f9, 120)         \
  X(vk_f10, 121)        \
  X(vk_f11, 122)        \
  X(vk_f12, 123)        \
  X(vk_lshift, 160)     \
  X(vk_rshift, 161)     \
  X(vk_lcontrol, 162)   \
  X(vk_rcontrol, 163)   \
  X(vk_lalt, 164)       \
  X(vk_ralt, 165)       \
  X(vk_semicolon, 186)  \
  X(vk_equals, 187)     \
  X(vk_comma, 188)      \
  X(vk_minus, 189)      \
  X(vk_period, 190)     \
  X(vk_slash, 191)      \
  X(vk_backquote, 192)  \
  X(vk_lbracket, 219)   \
  X(vk_backslash, 220)  \
  X(vk_rbracket, 221)   \
  X(vk_quote, 222)

#define ENG_VK_CONSTANT(name, code) inline constexpr int name = code;
ENG_VK_CODES(ENG_VK_CONSTANT)
#undef ENG_VK_CONSTANT

/// The key code of a letter or digit key: ord('M') is 77. (ord of a string is in strings.h.)
constexpr double ord(char c) {
  return static_cast<unsigned char>(c);
}

inline constexpr int mb_any = -1, mb_none = 0, mb_left = 1, mb_right = 2, mb_middle = 3;

// ---- keyboard ---------------------------------------------------------------------------------
// A key is "pressed" in the step its down arrived, "released" in the step its up arrived, and
// held from its down to its up. A key that went down and up between two steps is pressed and
// released in the same step and not held.

/// True while the key is held (vk_anykey: any key; vk_nokey: none). Codes outside 0-255: false.
bool keyboard_check(double key);
bool keyboard_check_pressed(double key);
bool keyboard_check_released(double key);
/// The same as keyboard_check: the engine keeps no key state besides the step's.
bool keyboard_check_direct(double key);
/// Forgets the key: not held, pressed or released until it goes down again.
void keyboard_clear(double key);
/// keyboard_clear for every key and the same for the mouse buttons and the wheel.
void io_clear();

/// The typed-text buffer: each printable character typed is appended, Backspace removes the last
/// character (code point). No length limit. The game may write it at any time.
inline std::string keyboard_string;
/// The last printable character typed ("" before any); the game may write it.
inline std::string keyboard_lastchar;
/// The last key that went down (it stays after its release); writable.
inline double keyboard_lastkey = vk_nokey;
/// The most recently pressed key that is still held; vk_nokey when none is.
inline double keyboard_key = vk_nokey;

enum class KeyEvent { Keyboard, Press, Release };
/// Runs target's own handler for one key of one kind now, as if the engine had raised it (with
/// inheritance, as registered); never the any-key handlers. Nothing when there is none.
void event_perform_key(InstanceId target, KeyEvent kind, double key);

// ---- mouse ------------------------------------------------------------------------------------

/// The pointer in room pixels, fixed at the start of the step (see the top of this file). Game
/// code reads these as mouse_x() and mouse_y(). 0 before the window first reports a pointer.
double mouse_x();
double mouse_y();
/// Buttons: mb_left, mb_right, mb_middle; mb_any (some button) or mb_none (no button).
bool mouse_check_button(double button);
bool mouse_check_button_pressed(double button);
bool mouse_check_button_released(double button);
/// True in the step in which the wheel turned away from / towards the player.
bool mouse_wheel_up();
bool mouse_wheel_down();
/// The most recently pressed button still held, mb_none when none is.
inline double mouse_button = mb_none;
/// The last button that went down.
inline double mouse_lastbutton = mb_none;

/// Device 0 is the mouse; other devices have no pointer (0) and no buttons (false).
double device_mouse_x(double device);
double device_mouse_y(double device);
/// The pointer in GUI-layer pixels.
double device_mouse_x_to_gui(double device);
double device_mouse_y_to_gui(double device);
bool device_mouse_check_button(double device, double button);
bool device_mouse_check_button_pressed(double device, double button);
bool device_mouse_check_button_released(double device, double button);
/// The pointer in window pixels.
double window_mouse_get_x();
double window_mouse_get_y();

/// How window pixels map to the picture: port (application surface) and GUI coordinates are
/// (window - left) * per_pixel. The window sets it whenever the letterbox or a size changes;
/// headless runs keep the default, where window, port and GUI pixels coincide.
struct PointerTransform {
  double left = 0, top = 0;  ///< window pixel of the picture's top-left corner
  double port_per_pixel_x = 1, port_per_pixel_y = 1;
  double gui_per_pixel_x = 1, gui_per_pixel_y = 1;
};
void set_pointer_transform(const PointerTransform& t);
const PointerTransform& pointer_transform();

// ---- the window as an input source ------------------------------------------------------------
// The window pushes its events here as they arrive; together they make the next step's frame.
// While a replay drives the game these are ignored, except close().

namespace window_input {
/// A key went down. Repeats of a held key change no key state, but a repeated Backspace still
/// deletes typed text.
void key_down(int vk, bool repeat = false);
void key_up(int vk);
/// Text typed (UTF-8), as the platform composes it.
void text(std::string_view utf8);
/// The pointer moved, in window pixels.
void pointer(double x, double y);
void button_down(int button);
void button_up(int button);
/// Wheel notches: positive away from the player (up).
void wheel(int notches);
/// The window's close button: the game ends at the end of the next step's first stage.
void close();
/// The answer to the oldest open text prompt (dialogs.h): confirmed with text, or cancelled.
void prompt_answer(bool confirmed, std::string_view text);
}  // namespace window_input

// ---- replays and recordings -------------------------------------------------------------------
// A replay is a text file, one command a line:
//
//   # a comment runs to the end of the line; blank lines are skipped
//   replay 1                       the first line: the format and its version
//   display 1920x1080              header lines (optional, each once, before the first step):
//   seed 42                          the virtual display, the random seed,
//   user-dir fixtures/first-run      a user directory to start from (a folder inside the
//                                    replay's own folder, copied afresh for each run),
//   calendar 1700000000              the Unix time the game's calendar starts at
//   @1 key down vk_left            "@N command": input of step N (counted from 1, never falling)
//   @3 key up vk_left              keys: a vk_ name, a letter or digit (A, 7) or a code 2-255
//   @4 key tap M                   down in step N, up in step N + 1
//   @5 pointer 640 360             window pixels (the virtual display's when headless)
//   @5 pointer room 800 600        room pixels, through the view that shows them
//   @5 pointer gui 100 40          GUI pixels
//   @6 press left                  button down (left, right, middle); "release" for up
//   @8 click instance btnPlay      pointer to the centre of the instance placed under that name,
//                                  left button down in step N, up in N + 1; "click right ..."
//   @9 click control btnBuildWall  the same for a control the game finds (set_control_resolver)
//   @9 click room 300 200          any pointer target works after click
//   @10 wheel up 2                 notches (1 when left out, at most 1000 a step); "wheel down"
//   @11 text "Colony \"1\""        typed text; escapes \" \\ \b (Backspace) \n \t \xHH
//   @12 answer "New Haven"         answers the oldest open prompt; "answer default" or "cancel"
//   @12 question no                answers the next show_question of the step ("yes" / "no")
//   @40 close                      the window's close button
//
// A pointer target is resolved when its step starts, through the positions, views and transform
// of that moment; an instance target is the instance of the placement's object whose xstart and
// ystart are the placed position. A target that names nothing is reported and that step's button
// changes are dropped. While a replay runs, prompts wait for its answer lines; after its last
// step the window answers them (without a window, each gets its default in the next step).

struct ReplayHeader {
  int display_width = 1920, display_height = 1080;
  std::optional<std::uint64_t> seed;
  std::string user_dir;  ///< the fixture folder, resolved against the replay's folder; "" none
  std::optional<std::int64_t> calendar;  ///< Unix seconds the calendar starts at
};

/// Reads a replay file; from the next step on it drives the game until its last step, then the
/// window takes over again. Returns "" or an error naming the file and line (nothing changes then).
std::string replay_open(const std::string& path);
/// The header of the replay opened last (the defaults before any).
const ReplayHeader& replay_header();
/// True while an open replay still has steps to give.
bool replay_active();
/// Makes a fresh temporary copy of the user-directory fixture of the replay opened last, so a run
/// never writes into the fixture or the real user directory. The fixture must lie inside the
/// replay's folder, links resolved; folders and plain files are copied, links left out. Returns
/// the new folder (the caller removes it when the game ends), or "" with `error` set.
std::string replay_copy_user_dir(std::string& error);

/// Writes every step's input from the next step on to `path` as a replay, `header` first. Without
/// a calendar in the header, the one that repeats this run's dates is written. "" or an error.
std::string record_start(const std::string& path, const ReplayHeader& header);
/// Finishes the recording (also done when the program exits). "" when every step was written,
/// else what failed first (a full disk ends the recording at the step it could not write).
std::string record_stop();

/// Finds a control a hand-written replay names ("click control NAME"): its centre in room pixels,
/// or nullopt when there is none. The game registers one; without it such targets name nothing.
struct RoomPoint {
  double x = 0, y = 0;
};
using ControlResolver = std::function<std::optional<RoomPoint>(std::string_view name)>;
void set_control_resolver(ControlResolver resolver);

}  // namespace eng
