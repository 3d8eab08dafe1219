// The key, button, pointer and typed-text state behind the polling built-ins, how a frame changes
// it, and the mapping between window pixels and room or GUI pixels.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/input.h"
#include "input/input_frame.h"

namespace eng::input {

inline constexpr int kKeyCodes = 256;
inline constexpr int kButtons = 4;  ///< indexed by mb_left, mb_right, mb_middle (0 unused)

struct Flags {
  bool held = false;
  bool pressed = false;   ///< went down in this step
  bool released = false;  ///< went up in this step
};

struct InputState {
  std::array<Flags, kKeyCodes> keys{};
  std::vector<int> key_order;  ///< held keys, oldest press first
  std::array<Flags, kButtons> buttons{};
  std::vector<int> button_order;  ///< held buttons, oldest press first
  bool wheel_up = false, wheel_down = false;
  bool pointer_known = false;  ///< false until the first pointer position arrives
  WindowPoint window;
  RoomPoint room;  ///< fixed at the start of the step
  RoomPoint gui;
  PointerTransform transform;
};

InputState& state();

/// Starts a new step: forgets the last step's presses and releases, then applies `f`'s keys,
/// buttons, wheel, pointer and text and fixes the pointer's room and GUI position. Answers,
/// questions and close are for the caller.
void apply_frame(const InputFrame& f);

/// Room pixels of a window pixel, through the view whose port holds it (see input.h).
RoomPoint window_to_room(WindowPoint w);
/// The window pixel that shows a room point: through the first visible view that shows it, else
/// view 0 (the room itself with views off).
WindowPoint room_to_window(RoomPoint r);
WindowPoint gui_to_window(RoomPoint g);

/// Byte length of the UTF-8 character at s[i]; 1 for a byte that starts no valid character.
std::size_t utf8_char_length(std::string_view s, std::size_t i);

/// Everything back to the start-up state (no key, no pointer, empty typed text).
void reset_state();

}  // namespace eng::input
