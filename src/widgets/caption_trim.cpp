#include "widgets/caption_trim.h"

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

std::string cut_caption(std::string caption, double xscale, double width) {
  while (eng::real_gt(eng::string_width(caption + "X") * xscale, width)) {
    caption = eng::string_copy(caption, 1, eng::string_length(caption) - 1);
    if (eng::string_length(caption) < 2) break;
  }
  return caption;
}

}  // namespace game
