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
