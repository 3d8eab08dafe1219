#include "widgets/caption_trim.h"

#include "engine/math.h"
#include "engine/strings.h"
#include "engine/text.h"

namespace game {

std::string trim_caption(std::string caption, double xscale, double width) {
  const auto fits = [&](double chars) {
    return !eng::real_gt(eng::string_width(eng::string_copy(caption, 1, chars) + "X") * xscale,
                         width);
  };
  const double length = eng::string_length(caption);
  if (!eng::real_gt(length, 2) || fits(length)) return caption;
  // A prefix is never wider than the whole, so the longest prefix that fits is found by halving
  // rather than by cutting one character at a time, which a long caption would make slow.
  double lo = 2, hi = length - 1;
  while (lo < hi) {
    const double mid = lo + eng::div(hi - lo + 1, 2);
    if (fits(mid)) {
      lo = mid;
    } else {
      hi = mid - 1;
    }
  }
  return eng::string_copy(caption, 1, lo);
}

std::string fit_button_caption(std::string caption, double xscale, double width) {
  while (eng::real_gt(eng::string_width(caption + "X") * xscale, width)) {
    caption = eng::string_copy(caption, 1, eng::string_length(caption) - 1);
    if (eng::string_length(caption) < 2) break;
  }
  return caption;
}

}  // namespace game

namespace game {

std::string escape_hashes(std::string_view s) {
  return eng::string_replace_all(s, "#", "\\#");
}

double char_width(std::string_view c) {
  return eng::string_width(c == "#" ? std::string_view("\\#") : c);
}

}  // namespace game
