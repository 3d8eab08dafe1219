// Rich text.
#include "text/rich_text.h"

#include <string>

#include "engine/gfx.h"
#include "engine/strings.h"
#include "engine/text.h"

namespace game {

// Cuts the text to its first `count` characters, then wraps and draws it, so the line breaks
// follow only the part shown.
void draw_text_special(double x, double y, std::string_view text, double halign, double valign,
                       double font, double width, double count) {
  eng::draw_set_font(font);
  // Any negative count keeps the whole text; character positions start at 1.
  const std::string shown = count < 0 ? std::string(text) : eng::string_copy(text, 1, count);
  eng::draw_set_halign(halign);
  eng::draw_set_valign(valign);
  eng::draw_text_ext(x, y, shown, -1, width);
  eng::draw_set_halign(eng::fa_left);
  eng::draw_set_valign(eng::fa_top);
}

}  // namespace game
