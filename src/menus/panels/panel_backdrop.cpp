// The panels' backdrop.
#include "menus/panels/panel_backdrop.h"

#include "engine/assets.h"
#include "engine/colour.h"
#include "engine/gfx.h"
#include "engine/text.h"

namespace game {

// Draws the shared picture first and the title over it; a null title ends the call there, with the
// text settings untouched. After a title the font and the white colour stay set for whatever draws
// next.
void draw_panel_backdrop(double panelX, double panelY, const char* title, double titleX,
                         double titleY, const char* font) {
  eng::draw_sprite(eng::asset_get_index("spr_PausePanel"), 0, panelX, panelY);
  if (!title) return;
  eng::draw_set_halign(eng::fa_center);
  eng::draw_set_valign(eng::fa_top);
  eng::draw_set_font(eng::asset_get_index(font));
  eng::draw_set_colour(eng::c_white);
  eng::draw_text(titleX, titleY, title);
  eng::draw_set_halign(eng::fa_left);
  eng::draw_set_valign(eng::fa_top);
}

}  // namespace game
