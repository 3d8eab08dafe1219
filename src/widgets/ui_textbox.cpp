#include "widgets/ui_textbox.h"

#include <algorithm>
#include <string>

#include "engine/gfx.h"
#include "engine/math.h"
#include "engine/strings.h"
#include "engine/text.h"
#include "widgets/caption_trim.h"
#include "widgets/ui_button.h"

namespace game {

namespace {
/// The text's distance from the box's left or right edge.
constexpr double kMargin = 5;
/// The fewest mask characters a masked text shows, so its length is not given away.
constexpr double kMinMask = 10;
/// The fitting stops once a cut leaves fewer characters than this.
constexpr double kKeep = 3;
}  // namespace

void ui_textbox::left_pressed() {
  if (!takes_input()) return;
  ui_defaults::left_pressed();
  if (eng::real_eq(uiEventObject, eng::noone)) {
    // The dialog gets the text as it is stored, so confirming it unchanged keeps every "#".
    ask_entry(*this, uiTextValue);
  } else {
    report_to_object(uiEventObject, uiEventNum);
  }
}

void ui_textbox::async_dialog() {
  take_entry_answer(*this, uiTextLimit);
}

void ui_textbox::destroy() {
  end_wait();
  ui_defaults::destroy();
}

std::string ui_textbox::fitted_text() const {
  std::string text =
      uiPasswordChar.empty()
          ? uiTextValue
          : eng::string_repeat(uiPasswordChar, std::max(eng::string_length(uiTextValue), kMinMask));
  const double room = sprite_width();
  // Only the part up to the first character that no longer fits can show; the cutting below
  // starts from there, so a text of any length takes no longer than one that fills the box.
  const double x_width = eng::string_width("X");
  double used = 0, fitting = 0;
  for_each_char(text, [&](const std::string& c) {
    used += char_width(c);
    fitting += 1;
    return !eng::real_gt((used + x_width) * uiXscale, room);
  });
  text = eng::string_copy(text, 1, std::max(fitting, kKeep));
  // The end is cut a character at a time until the rest and one "X" fit; a "#" goes as a whole.
  while (eng::real_gt(eng::string_width(escape_hashes(text) + "X") * uiXscale, room)) {
    text = eng::string_copy(text, 1, eng::string_length(text) - 1);
    if (eng::real_lt(eng::string_length(text), kKeep)) break;
  }
  return text;
}

void ui_textbox::draw() {
  if (!draw_base()) return;
  if (eng::real_gt(uiTextLimit, 0.5)) uiTextValue = eng::string_copy(uiTextValue, 1, uiTextLimit);
  const double w = sprite_width(), h = sprite_height();
  eng::draw_set_font(uiFont);
  eng::draw_set_halign(uiAlign);
  eng::draw_set_valign(eng::fa_top);
  eng::draw_roundrect_color_ext(x, y, x + w, y + h, uiRadiusX, uiRadiusY, uiBackColor, uiBackColor,
                                false);
  const std::string shown = escape_hashes(fitted_text());
  const double yy = eng::div(h - eng::string_height(shown) * uiYscale, 2);
  const int align = static_cast<int>(eng::int64(uiAlign));
  const double tx = align == 0 ? x + kMargin : align == 1 ? x + eng::div(w, 2) : x + w - kMargin;
  eng::draw_set_colour(uiTextColor);
  eng::draw_text_transformed(tx, y + yy, shown, uiXscale, uiYscale, 0);
  eng::draw_set_alpha(backalpha);
}

}  // namespace game
