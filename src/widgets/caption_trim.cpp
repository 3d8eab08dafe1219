#include "widgets/caption_trim.h"

#include <algorithm>
#include <cstdint>

#include "engine/math.h"
#include "engine/strings.h"
#include "engine/text.h"

namespace game {

std::string escape_hashes(std::string_view s) {
  return eng::string_replace_all(s, "#", "\\#");
}

double char_width(std::string_view c) {
  return eng::string_width(c == "#" ? std::string_view("\\#") : c);
}

std::string cut_caption(std::string_view caption, double xscale, double width, int keep) {
  const auto too_wide = [&](std::string_view s) {
    return eng::real_gt(eng::string_width(std::string(s) + "X") * xscale, width);
  };
  // One character at a time from the end, while too wide; stops below `keep` characters.
  const auto cut_from_end = [&](std::string cut) {
    while (too_wide(cut)) {
      cut = eng::string_copy(cut, 1, eng::string_length(cut) - 1);
      if (eng::string_length(cut) < keep) break;
    }
    return cut;
  };
  // Most captions fit: one measure.
  if (!too_wide(caption)) return std::string(caption);
  // A caption of several lines measures its widest line, so cutting its last line can leave it
  // as wide as before while a shorter cut of its first line fits: it is cut character by
  // character, as any caption is.
  if (caption.find_first_of("#\n\r") != std::string_view::npos)
    return cut_from_end(std::string(caption));
  const auto prefix = [&](std::int64_t n) {
    return eng::string_copy(caption, 1, static_cast<double>(n));
  };
  const std::int64_t length = eng::int64(eng::string_length(caption));
  // On one line a prefix is never narrower than a shorter one, so the longest prefix that fits
  // is found by doubling and halving, and only the last few characters are cut one at a time. A
  // caption of any length costs a few measures.
  std::int64_t fits = 0, wide = 1;
  while (wide < length && !too_wide(prefix(wide))) {
    fits = wide;
    wide *= 2;
  }
  wide = std::min(wide, length);
  while (wide - fits > 1) {
    const std::int64_t mid = fits + (wide - fits) / 2;
    (too_wide(prefix(mid)) ? wide : fits) = mid;
  }
  return cut_from_end(prefix(std::max<std::int64_t>(fits + 2, keep)));
}

}  // namespace game
