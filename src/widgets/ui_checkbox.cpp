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
  checked = eng::real_eq(checked, 1) ? 0 : 1;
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
  eng::draw_set_valign(1);
  eng::draw_set_colour(uiTextColor);
  const std::string caption = trim_caption(uiTextValue, uiXscale, w - kBoxRoom);
  const int align = static_cast<int>(eng::int64(uiAlign));
  const double tx = align == 0   ? x + 5
                    : align == 1 ? x + eng::div(w - kBoxRoom, 2)
                                 : x + w - kBoxRoom;
  eng::draw_text_transformed(tx, y + eng::div(h, 2), caption, uiXscale, uiYscale, 0);
  const double box_h = eng::sprite_get_height(sprite_index);
  eng::draw_sprite_ext(sprite_index, eng::is_true(checked) ? kFrameTicked : kFrameClear,
                       x + w - kBoxInset, y + eng::div(h - box_h, 2), 1, 1, 0, 16777215,
                       eng::draw_get_alpha());
  eng::draw_set_alpha(backalpha);
}

}  // namespace game
