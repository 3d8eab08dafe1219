#include "widgets/ui_checkbox.h"

#include "engine/assets.h"
#include "engine/gfx.h"
#include "engine/math.h"
#include "engine/runtime.h"
#include "engine/text.h"
#include "widgets/caption_trim.h"
#include "widgets/ui_button.h"

namespace game {

namespace {
/// Room kept at the right for the box, less the caption's end.
constexpr double kBoxRoom = 40;
/// How far in from the right edge the box is drawn.
constexpr double kBoxInset = 30;
constexpr double kFrameTicked = 2, kFrameClear = 1;
}  // namespace

void ui_checkbox::create() {
  ui_defaults::create();
  uiDrawBackColor = 0;
}

void ui_checkbox::left_pressed() {
  if (!takes_input()) return;
  ui_defaults::left_pressed();
  checked = eng::is_true(checked) ? 0 : 1;
  // The check box always reports through user event 0, whatever uiEventNum holds.
  report_to_object(uiEventObject, 0);
  soundindex = 1;
  event_user(10);
}

void ui_checkbox::draw() {
  if (!draw_base()) return;
  const double w = sprite_width(), h = sprite_height();
  eng::draw_set_font(uiFont);
  eng::draw_set_halign(uiAlign);
  eng::draw_set_valign(eng::fa_top);
  if (eng::is_true(uiDrawBackColor)) {
    eng::draw_roundrect_color_ext(x, y, x + w, y + h, uiRadiusX, uiRadiusY, uiBackColor,
                                  uiBackColor, false);
  }
  // Placed by the whole caption's height, before it is cut.
  const double top = eng::div(h - eng::string_height(uiTextValue) * uiYscale, 2);
  const std::string caption = cut_caption(uiTextValue, uiXscale, w - kBoxRoom);
  const std::int64_t align = eng::int64(uiAlign);
  const double tx = align == 0   ? x + 5
                    : align == 1 ? x + eng::div(w - kBoxRoom, 2)
                    : align == 2 ? x + w - kBoxRoom
                                 : x;
  eng::draw_set_colour(uiTextColor);
  // The anchor is the caption's room; the caption stands 5 pixels inside it.
  eng::draw_text_transformed(tx + 5, y + top, caption, uiXscale, uiYscale, 0);
  const double box_h = eng::sprite_get_height(sprite_index) * uiYscale;
  eng::draw_sprite(sprite_index, eng::is_true(checked) ? kFrameTicked : kFrameClear,
                   x + w - kBoxInset, y + eng::div(h - box_h, 2));
  eng::draw_set_alpha(backalpha);
}

}  // namespace game
