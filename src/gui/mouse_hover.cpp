// The tooltip of a hovered button.
#include "gui/mouse_hover.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/assets.h"
#include "engine/colour.h"
#include "engine/gfx.h"
#include "engine/math.h"
#include "engine/runtime.h"
#include "engine/text.h"
#include "engine/value.h"
#include "gui/buttons.h"

namespace game {

namespace {

constexpr double kPad = 6, kWrap = 300, kSep = 18, kBoxAlpha = 0.8;

}  // namespace

void scr_draw_mouse_hover(eng::InstanceId button) {
  const auto* b = eng::as<obj_Btn>(button);
  if (!b) return;
  std::vector<std::string> lines;
  const int kind = static_cast<int>(b->hoverType);
  if (kind != 1 && !b->hoverTitle.empty()) lines.push_back(b->hoverTitle);
  if (kind == 2)
    lines.push_back("Gold: " + eng::string(b->hoverGoldCost) +
                    "   Wood: " + eng::string(b->hoverWoodCost));
  lines.push_back(b->hoverDescription);

  eng::draw_set_font(eng::asset_get_index("fnt_Interface"));
  eng::draw_set_halign(eng::fa_left);
  eng::draw_set_valign(eng::fa_top);
  double w = 0, h = 0;
  for (const std::string& line : lines) {
    w = std::max(w, eng::string_width_ext(line, kSep, kWrap));
    h += eng::string_height_ext(line, kSep, kWrap);
  }
  const double x = b->startX, y = b->startY + b->sHeight;
  eng::draw_set_colour(eng::c_black);
  eng::draw_set_alpha(kBoxAlpha);
  eng::draw_rectangle(x, y, x + w + 2 * kPad, y + h + 2 * kPad, false);
  eng::draw_set_alpha(1);
  eng::draw_set_colour(eng::c_white);
  double yy = y + kPad;
  for (const std::string& line : lines) {
    eng::draw_text_ext(x + kPad, yy, line, kSep, kWrap);
    yy += eng::string_height_ext(line, kSep, kWrap);
  }
}

}  // namespace game
