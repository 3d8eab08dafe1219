// Rich text: the story intro's and the menus' formatted texts.
#pragma once

#include <string_view>

namespace game {

/// Draws `text` at (x, y): `halign` 0 left, 1 centre, 2 right and `valign` 0 top, 1 middle, 2
/// bottom place the block; `font` is drawn in; `width` wraps the lines at that many pixels (-1 no
/// wrapping); `count` draws only the first that many characters (-1 all, 0 nothing). Leaves the
/// draw font at `font` and the alignment at left and top.
// Stand-in: the text is drawn plain, with no tags, keywords or variables.
void draw_text_special(double x, double y, std::string_view text, double halign = 0,
                       double valign = 0, double font = 0, double width = -1, double count = -1);

}  // namespace game
