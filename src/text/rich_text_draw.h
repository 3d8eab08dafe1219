// Drawing formatted rich text: a record made by text_format, placed as a block, its lines
// aligned, the tags' colours, fonts, outlines, shadows, underlines, backgrounds, links, images and
// draw scripts carried out, and a typewriter count that shows only the first so many characters.
#pragma once

#include <string_view>

#include "engine/ids.h"

namespace game {

/// Draws the record with the block's anchor at (x, y): `halign` 1 puts the anchor at the block's
/// centre, 2 at its right edge, anything else at its left; `valign` 1 at its middle, 2 at its
/// bottom, anything else at its top. `font` is selected first. With a `count` of 0 or more only
/// that many characters are shown (an image counts as one); -1 shows everything. Returns 1 when
/// a count was given and some of it was left over, else 0. The record is left as it was, so it
/// can be drawn again; one that is not a record draws nothing. Leaves the draw colour and alpha
/// as they were, the font at the last one chosen and the alignment at left and top.
double text_format_draw(double x, double y, eng::DsId record, double halign, double valign,
                        double font, double count = -1);

/// Frees a record made by text_format, its lines with it.
void text_format_destroy(eng::DsId record);

/// Formats `text` in `font` wrapped at `width` pixels (-1: no wrapping), draws it as
/// text_format_draw does and frees the record; returns what the drawing returned.
double draw_text_special(double x, double y, std::string_view text, double halign = 0,
                         double valign = 0, double font = 0, double width = -1, double count = -1);

}  // namespace game
