// The tooltip of a hovered button.
#include "gui/mouse_hover.h"

#include <string>

#include "engine/assets.h"
#include "engine/colour.h"
#include "engine/gfx.h"
#include "engine/math.h"
#include "engine/rooms.h"
#include "engine/text.h"
#include "engine/value.h"
#include "gui/button.h"
#include "text/draw_box.h"
#include "text/outlined_text.h"

namespace game {

namespace {

enum HoverKind { kTitled = 0, kPlain = 1, kPriced = 2 };
constexpr double kGoldIcon = 1, kWoodIcon = 2;  ///< frames of spr_resourceIcons
constexpr double kPriceX = 20;                  ///< the prices' left edge, right of their icons
constexpr double kBandAlpha = 0.25;             ///< the light band under a priced title

/// The rows a kind takes, which sets how far above the button it starts.
double rows_of(double kind) {
  // These counts must match the panel heights in scr_draw_mouse_hover: 2 * sh + 8 is two rows of
  // sh + 4, and 5 * sh + 20 is five.
  if (eng::real_eq(kind, kTitled)) return 2;
  if (eng::real_eq(kind, kPriced)) return 5;
  return 1;
}

void outlined(double x, double y, const std::string& text) {
  draw_text_outline(x, y, text, eng::c_white, eng::c_teal);
}

}  // namespace

double scr_draw_mouse_hover(obj_Btn& self) {
  eng::draw_set_font(eng::asset_get_index("fnt_Interface"));
  eng::draw_set_halign(eng::fa_left);
  eng::draw_set_valign(eng::fa_top);
  eng::draw_set_colour(eng::c_white);
  // Measured after the font is set, since the size depends on it. The title is not measured.
  const double sh = eng::string_height(self.hoverDescription);
  const double sw = eng::string_width(self.hoverDescription);
  const double rows = rows_of(self.hoverType);

  // The panel is sw + 4 wide, so in the right half its right edge meets the button's: at startX
  // 1500, 56 wide, with sw 200, left is 1352 and the panel ends at 1556.
  const double left = self.startX < eng::view_wview[0] / 2
                          ? self.startX
                          : self.startX - sw - 4 + self.sprite_width();
  // With sh 20, a priced tooltip above its button starts 5 * 24 = 120 pixels up, and its bottom
  // edge rests on startY.
  const double top = self.startY < eng::view_hview[0] / 2 ? self.startY + self.sHeight
                                                          : self.startY - rows * (sh + 4);

  const eng::AssetIndex panel = eng::asset_get_index("spr_ObjectiveBox");
  if (eng::real_eq(self.hoverType, kTitled)) {
    draw_box_bgd(left, top, left + sw + 4, top + 2 * sh + 8, panel);
    outlined(left + 2, top + 2, self.hoverTitle);
    outlined(left + 2, top + sh + 4, self.hoverDescription);
  } else if (eng::real_eq(self.hoverType, kPlain)) {
    draw_box_text_bgd(left, top, self.hoverDescription, 0);
  } else if (eng::real_eq(self.hoverType, kPriced)) {
    const eng::AssetIndex icons = eng::asset_get_index("spr_resourceIcons");
    draw_box_bgd(left, top, left + sw + 4, top + 5 * sh + 20, panel);
    eng::draw_set_colour(eng::c_white);
    eng::draw_set_alpha(kBandAlpha);
    eng::draw_rectangle(left, top, left + sw + 4, top + sh + 2, false);
    // Restored before the texts and icons, which would otherwise be drawn at the band's quarter
    // opacity.
    eng::draw_set_alpha(1);
    outlined(left + 2, top + 2, self.hoverTitle);
    eng::draw_sprite(icons, kGoldIcon, left + 2, top + sh + 6);
    outlined(left + kPriceX, top + sh + 4, eng::string(self.hoverGoldCost));
    eng::draw_sprite(icons, kWoodIcon, left + 2, top + 2 * sh + 10);
    outlined(left + kPriceX, top + 2 * sh + 8, eng::string(self.hoverWoodCost));
    // One row stays empty between the wood price and the description: with sh 20 they start 48 and
    // 92 pixels down.
    outlined(left + 2, top + 4 * sh + 12, self.hoverDescription);
  }
  return 0;
}

}  // namespace game
