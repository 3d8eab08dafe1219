// Building rich-text markup: one builder per tag and line tag, each returning the tag as text for
// the caller to join with plain text, and the removal of the last unit of a marked-up text.
//
// A tag is "<<tag#", its number, "|", each field followed by "|", then ">>"; a line tag is
// "<<line#", its field, "|>>". Every argument is written in the engine's text form
// (eng::string: 0.5 is "0.50", undefined is "undefined"); an argument left out writes the text
// its default shows. No builder checks what it is given: a "|" inside an argument ends that field
// early and breaks the tag, so callers pass no text holding one.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/value.h"

namespace game {

/// Tag 0: the fields sprite, mode, width, height, left, top (the mode comes first in the tag).
/// Width and height -1 size the image to one line of text, -2 to the sprite's own size.
std::string ts_image(const eng::Value& sprite, const eng::Value& width = "-1",
                     const eng::Value& height = "-1", const eng::Value& mode = "0",
                     const eng::Value& left = "0", const eng::Value& top = "0");
/// Tags 1 and 2: alignment 0, 1 or 2 (fa_left / fa_center / fa_right, fa_top / fa_middle /
/// fa_bottom) writes the factor 0, 0.50 or 1; anything else writes "undefined", read as 0.
std::string ts_halign(const eng::Value& alignment);
std::string ts_valign(const eng::Value& alignment);
/// Tag 3: the draw colour of the text that follows.
std::string ts_colour(const eng::Value& colour);
/// Tag 4: the font of the text that follows.
std::string ts_font(const eng::Value& font);
/// Tag 5: outline on (1) or off (0), its colour; the width is always 1.
std::string ts_outline(const eng::Value& on, const eng::Value& colour = "0");
/// Tag 6: an empty gap of that many pixels.
std::string ts_space(const eng::Value& gap);
/// Tag 7: underline width (0 off) and colour (-1 the current draw colour).
std::string ts_underline(const eng::Value& width = "0", const eng::Value& colour = "-1");
/// Tag 8: a link to a script index or a web address (empty: the link ends), with its hover and
/// pressed colours (-1 none).
std::string ts_link(const eng::Value& target = "", const eng::Value& hover_colour = "-1",
                    const eng::Value& pressed_colour = "-1");
/// Tag 9: shadow on or off, its offsets in pixels, colour and alpha (-1 the current ones).
std::string ts_shadow(const eng::Value& on, const eng::Value& x_offset = "1",
                      const eng::Value& y_offset = "1", const eng::Value& colour = "0",
                      const eng::Value& alpha = "1");
/// Tag 10: shake amount in pixels (0 still).
std::string ts_shake(const eng::Value& amount = "0");
/// Tag 11: wave frequency factor (0 no wave) and amplitude in pixels.
std::string ts_wave(const eng::Value& factor = "0", const eng::Value& amplitude = "0");
/// Tag 12: puts `script` (an index, or a name looked up with asset_get_index) in the draw-script
/// slot position + 15: -15 to -1 run before each character, 0 draws it instead, 1 to 15 after.
/// A missing position, or one below -15, gives slot 15; a missing script clears the slot (-1).
std::string ts_drawscript(const eng::Value& script = -1,
                          std::optional<double> position = std::nullopt);
/// Tag 13: a filled background of that colour behind the text that follows (negative none).
std::string ts_glow(const eng::Value& colour = "-1");
/// A line break, the next line starting `gap` pixels below this one.
std::string ts_line(const eng::Value& gap = "0");
/// A line break that starts the next line at the same top, so the two share one band.
std::string ts_lineback();

/// `text` without its last unit, as a backspace in typed rich text: a trailing tag or line tag,
/// else a keyword of the keyword table at the end, else a user tag that ends with its
/// terminator (from its name on), else one character. Reads the keyword and user-tag tables
/// whether or not user tags are on; an empty text stays empty.
std::string ts_delete_lastchar(std::string_view text);

}  // namespace game
