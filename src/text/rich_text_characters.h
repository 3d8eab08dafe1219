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

/// A shake amount beyond this many pixels is held to it: no character is thrown further off the
/// screen than that, and the amount stays a whole number of pixels.
inline constexpr double kMaxShake = 10000;

/// Draws one piece of text at (x, y) in the current colour, alpha, font and alignment. With
/// per-character effects off it is one draw_text of the whole piece. With them on, each character
/// is drawn alone: moved by the wave (`wave_amplitude` pixels, `wave_frequency` 0 for none), then
/// shaken by a random whole number of pixels from -shake to shake in x and in y (two random draws
/// per character, also at shake 0), with the scripts of `slots` run around it on (x, y, character)
/// as ts_drawing_character() holds them: 0-14 before, 15 instead of the built-in drawing (a
/// non-zero numeric result is the advance to the next character), 16-30 after.
void ts_advdraw(double x, double y, std::string_view text, double shake, double wave_amplitude,
                double wave_frequency, const DrawScriptSlots& slots);

}  // namespace game
