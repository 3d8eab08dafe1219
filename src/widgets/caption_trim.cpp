#include "widgets/caption_trim.h"

#include <algorithm>
#include <cstdint>

#include "engine/math.h"
#include "engine/strings.h"
#include "engine/text.h"

namespace game {

std::string trim_caption(std::string caption, double xscale, double width) {
  while (eng::real_gt(eng::string_width(caption + "X") * xscale, width) &&
         eng::real_gt(eng::string_length(caption), 2)) {
    caption = eng::string_copy(caption, 1, eng::string_length(caption) - 1);
  }
  return caption;
}

std::string cut_caption(std::string_view caption, double xscale, double width, int keep) {
  const auto too_wide = [&](std::string_view s) {
    return eng::real_gt(eng::string_width(std::string(s) + "X") * xscale, width);
  };
  const auto prefix = [&](std::int64_t n) {
    return eng::string_copy(caption, 1, static_cast<double>(n));
  };
  const std::int64_t length = eng::int64(eng::string_length(caption));
  // A prefix is never narrower than a shorter one (a "\#" that turns a backslash into a hash
  // sign aside), so the longest prefix that fits is found by doubling and halving, and only the
  // last few characters are cut one at a time. A caption of any length costs a few measures.
  std::int64_t fits = 0, wide = 1;
  while (wide < length && !too_wide(prefix(wide))) {
    fits = wide;
    wide *= 2;
  }
  if (wide >= length) {
    if (!too_wide(caption)) return std::string(caption);
    wide = length;
  }
  while (wide - fits > 1) {
    const std::int64_t mid = fits + (wide - fits) / 2;
    (too_wide(prefix(mid)) ? wide : fits) = mid;
  }
  std::string cut = prefix(std::max<std::int64_t>(fits + 2, keep));
  while (too_wide(cut)) {
    cut = eng::string_copy(cut, 1, eng::string_length(cut) - 1);
    if (eng::string_length(cut) < keep) break;
  }
  return cut;
}

}  // namespace game
