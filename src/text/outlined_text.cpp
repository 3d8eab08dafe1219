// The outlined, wrapped text of the in-game panels.
#include "text/outlined_text.h"

#include "text/text_effects.h"

namespace game {

void draw_text_outline_ext(double x, double y, std::string_view text, double sep, double w,
                           double colour, double outline) {
  // The HUD's outlined text draws it the same way.
  draw_text_ext_outline(x, y, text, sep, w, colour, outline);
}

}  // namespace game
