#include "widgets/ui_checkgroup.h"

#include <cstddef>

#include "engine/assets.h"
#include "engine/gfx.h"
#include "engine/input.h"
#include "engine/math.h"
#include "engine/text.h"
#include "widgets/caption_trim.h"
#include "widgets/ui_button.h"

namespace game {

namespace {
/// Room kept at the right of every row for its box.
constexpr double kBoxRoom = 40;
constexpr double kFrameTicked = 2, kFrameClear = 1;
}  // namespace

void ui_checkgroup::create() {
  ui_defaults::create();
  items = {"Items Not Set"};
  itemschecked = {0};
  itemindex = -1;
  lineheight = 24;
}

void ui_checkgroup::left_pressed() {
  if (!takes_input()) return;
  ui_defaults::left_pressed();
  // A group taller than it has pixels has rows under one pixel high: a press then counts pixels.
  const double row = eng::div(eng::mouse_y() - y, eng::max(lineheight, 1));
  const double last = static_cast<double>(items.size()) - 1;
  itemindex = row > last ? last : row;
  if (eng::is_true(uiZezerUelect) && eng::real_ge(itemindex, 0)) {
    // A creator that gave fewer marks than rows gets the missing ones, unmarked.
    const auto i = static_cast<std::size_t>(itemindex);
    if (itemschecked.size() <= i) itemschecked.resize(i + 1, 0);
    itemschecked[i] = eng::is_true(itemschecked[i]) ? 0 : 1;
  }
  report_to_object(uiEventObject, uiEventNum);
  soundindex = 1;
  event_user(10);
}

bool ui_checkgroup::row_marked(std::size_t row) const {
  if (eng::is_true(uiZezerUelect))
    return row < itemschecked.size() && eng::is_true(itemschecked[row]);
  return eng::real_eq(itemindex, static_cast<double>(row));
}

void ui_checkgroup::draw() {
  const bool shown = draw_base();
  const std::size_t n = items.empty() ? 1 : items.size();
  eng::draw_set_font(uiFont);
  eng::draw_set_halign(uiAlign);
  eng::draw_set_valign(eng::fa_top);
  const double w = sprite_width(), h = sprite_height();
  // Kept up to date while hidden too, so the hit test always has the drawn size's rows.
  lineheight = eng::div(h, static_cast<double>(n));
  if (!shown) return;
  if (!uiTextLabel.empty()) {
    // The title's tab stands above the box, outside the rows that take presses.
    const double th = eng::string_height(uiTextLabel) + 5;
    eng::draw_roundrect_color_ext(x, y - th, x + w, y, uiRadiusX, uiRadiusY, uiBorderBackColor,
                                  uiBorderBackColor, false);
    eng::draw_set_colour(uiBorderColor);
    eng::draw_set_halign(eng::fa_center);
    eng::draw_text_transformed(x + eng::div(w, 2), y - th + 2, uiTextLabel, uiXscale, uiYscale, 0);
  }
  if (eng::is_true(uiDrawBackColor)) {
    eng::draw_roundrect_color_ext(x, y, x + w, y + h, uiRadiusX, uiRadiusY, uiBackColor,
                                  uiBackColor, false);
    eng::draw_roundrect_color_ext(x, y, x + w, y + h, uiRadiusX, uiRadiusY, uiBorderBackColor,
                                  uiBorderBackColor, true);
  }
  eng::draw_set_halign(uiAlign);
  const std::int64_t align = eng::int64(uiAlign);
  const double tx = align == 0   ? x + 5
                    : align == 1 ? x + eng::div(w - kBoxRoom, 2)
                    : align == 2 ? x + w - kBoxRoom
                                 : x;
  const double box_h = eng::sprite_get_height(sprite_index);
  // Rows under a pixel high cannot be seen; drawing them all would only cost time.
  const std::size_t rows = eng::real_ge(lineheight, 1) ? items.size() : 0;
  for (std::size_t i = 0; i < rows; ++i) {
    const double yy = static_cast<double>(i) * lineheight;
    const std::string caption = cut_caption(items[i], uiXscale, w - kBoxRoom);
    eng::draw_set_colour(uiTextColor);
    eng::draw_text_transformed(tx, y + yy + eng::div(lineheight - eng::string_height(caption), 2),
                               caption, uiXscale, uiYscale, 0);
    if (i + 1 < items.size()) {
      eng::draw_set_colour(uiBorderBackColor);
      eng::draw_line_width(x, y + yy + lineheight, x + w, y + yy + lineheight, 1);
    }
    eng::draw_sprite(sprite_index, row_marked(i) ? kFrameTicked : kFrameClear, x + w - kBoxRoom,
                     y + yy + eng::div(lineheight - box_h, 2));
  }
  eng::draw_set_alpha(backalpha);
}

}  // namespace game
