// Text layout: a string cut into lines (breaks, "\#", wrapping) and measured in one font. Drawing
// and measuring both go through here, so a text always lands inside the box it measures.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "text/font.h"

namespace eng::text {

struct Line {
  std::u32string chars;
  int width = 0;  ///< sum of the characters' advances
};

struct Layout {
  std::vector<Line> lines;  ///< at least one
  int width = 0;            ///< of the widest line
  double line_step = 0;     ///< top of one line to the next
  double height = 0;        ///< lines x line_step
};

/// Code points of UTF-8 text; a byte that starts no valid sequence reads as U+FFFD.
std::u32string decode_utf8(std::string_view text);

/// Lays out `text` in `font`. `wrap` < 0: no wrapping; `sep` < 0: the font's line height.
Layout layout_text(Font& font, std::string_view text, double sep = -1, double wrap = -1);

}  // namespace eng::text
