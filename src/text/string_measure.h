// Measuring a one-line string as it would be drawn left-aligned from x in the current font: the
// caret or the character under a target x, the run of word characters around a position, and a
// strict point-in-rectangle test. A caret position p stands after the first p characters;
// character k counts from 1, as string_copy counts.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace game {

/// The caret nearest `target_x` for the text drawn from `x`: by the sign of `mode`, -1 the caret
/// left of the target, 1 the one right of it, 0 the nearer (the left one on a tie). 0 for a
/// target left of x or an empty text; past the end, the length (the length - 1 for mode -1).
double string_find_position_x(std::string_view text, double x, double target_x, double mode);
/// The character just left of the caret nearest `target_x` (the first character at the text's
/// left edge); "" for an empty text.
std::string string_find_character_x(std::string_view text, double x, double target_x);
/// The carets before and after the run around character `position` of characters of its kind:
/// spaces for a space, letters and digits for one of those (or past the end), and every other
/// character, spaces included, for any other. The position is clamped to the text.
std::array<double, 2> string_find_word_endpoints(std::string_view text, double position);
/// 1 when (px, py) lies strictly inside (x1, y1)-(x2, y2), else 0: an edge is outside.
double in_bounds(double px, double py, double x1, double y1, double x2, double y2);

}  // namespace game
