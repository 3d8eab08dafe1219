// Drawing one piece of rich text, whole or one character at a time with shake, wave and the
// draw scripts the markup put in its slots.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace game {

/// The character being drawn, kept on the instance that draws rich text: the draw scripts read
/// and change it (a before-script may move or replace the character).
struct RichTextCharacter {
  std::string ts_current_symb;
  double ts_current_x = 0;
  double ts_current_y = 0;
};

/// Draw-script slots: 0-14 run before each character, 15 replaces its drawing, 16-30 after.
inline constexpr int kDrawScriptSlots = 31;
using DrawScriptSlots = std::array<double, kDrawScriptSlots>;

/// The character variables of the instance whose event is running, when it carries them; else
/// a scratch set, so rich text drawn by any other caller still draws.
RichTextCharacter& ts_drawing_character();

}  // namespace game
