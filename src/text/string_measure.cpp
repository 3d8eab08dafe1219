// Measuring one-line strings for carets, characters and words.
#include "text/string_measure.h"

#include "engine/math.h"
#include "engine/strings.h"
#include "engine/text.h"

namespace game {

namespace {

/// Where a target x falls on the text: on character `pos`, between caret `prev` (its left edge,
/// at `prev_x`) and caret `pos` (its right edge, at `pos_x`); past the end, pos is the length.
struct CaretSpan {
  double pos, prev, pos_x, prev_x;
  /// Whether the target is nearer the right caret than the left one (a tie goes left).
  bool nearer_right(double target_x) const {
    return eng::real_lt(eng::abs(target_x - pos_x), eng::abs(prev_x - target_x));
  }
};

double prefix_width(std::string_view text, double count) {
  return eng::string_width(eng::string_copy(text, 1, count));
}

CaretSpan caret_span(std::string_view text, double x, double target_x) {
  const double length = eng::string_length(text);
  double i = 0;
  while (i < length && !eng::real_gt(prefix_width(text, i), target_x - x)) ++i;
  const double prev = eng::max(i - 1, 0.0);
  return {i, prev, x + prefix_width(text, i), x + prefix_width(text, prev)};
}

/// The kinds of character a word run is made of.
enum class RunKind { Spaces, LettersDigits, Others };

RunKind run_kind_of(const std::string& c) {
  if (c == " ") return RunKind::Spaces;
  if (c != eng::string_lettersdigits(c)) return RunKind::Others;
  return RunKind::LettersDigits;  // also the empty string past the end
}

bool in_run(RunKind kind, const std::string& c) {
  switch (kind) {
    case RunKind::Spaces:
      return c == " ";
    case RunKind::LettersDigits:
      return !c.empty() && c == eng::string_lettersdigits(c);
    case RunKind::Others:
      return c != eng::string_lettersdigits(c);
  }
  return false;
}

}  // namespace

double string_find_position_x(std::string_view text, double x, double target_x, double mode) {
  // Left of the text, or in an empty one, both carets are 0 and every mode gives it.
  const CaretSpan s = caret_span(text, x, target_x);
  const double side = eng::sign(mode);
  if (side < 0) return s.prev;
  if (side > 0) return s.pos;
  return s.nearer_right(target_x) ? s.pos : s.prev;
}

std::string string_find_character_x(std::string_view text, double x, double target_x) {
  const CaretSpan s = caret_span(text, x, target_x);
  const double at = s.nearer_right(target_x) ? s.pos : s.prev;
  return eng::string_copy(text, at, 1);
}

std::array<double, 2> string_find_word_endpoints(std::string_view text, double position) {
  const double length = eng::string_length(text);
  // A position is a character's number: taken whole, as string_copy takes it, so the carets
  // found are whole and never fall outside the text.
  const double whole = static_cast<double>(eng::int64(position));
  const RunKind kind = run_kind_of(eng::string_copy(text, whole, 1));
  double start = eng::clamp(whole, 0, length), end = start;
  while (start > 0 && in_run(kind, eng::string_copy(text, start, 1))) --start;
  while (end < length && in_run(kind, eng::string_copy(text, end + 1, 1))) ++end;
  return {start, end};
}

double in_bounds(double px, double py, double x1, double y1, double x2, double y2) {
  return eng::real_gt(px, x1) && eng::real_gt(py, y1) && eng::real_lt(px, x2) &&
                 eng::real_lt(py, y2)
             ? 1
             : 0;
}

}  // namespace game
