/*
 * Lists rows of one shared height and draws them straight into the room. step() turns a waiting
 * memo into items before it scrolls, while draw() measures the row height, derives the scroll
 * range from it and paints the rows, then the bars over them. drawy, the content's offset, is 0 at
 * the top and negative once scrolled down; drawing and selection both read it.
 */
#include "widgets/ui_listbox.h"

#include <cmath>
#include <cstdint>

#include "engine/gfx.h"
#include "engine/math.h"
#include "engine/scripts.h"
#include "engine/text.h"
#include "widgets/ui_button.h"

namespace game {

void ui_listbox::events(eng::EventTable<ui_listbox>& t) {
  t.user_event(0, &ui_listbox::end_gesture);
  t.user_event(1, &ui_listbox::memo_to_items);
}

void ui_listbox::create() {
  VerticalListBase::create();
  items = eng::Array{eng::Value("Items Not Set")};
}

void ui_listbox::step() {
  if (!uiMemo.empty()) {
    // Comes before scroll_step() so that scrolling meets the new items. Were the memo not emptied
    // afterwards, it would be wrapped again on every step.
    event_user(1);
    uiMemo.clear();
  }
  scroll_step();
}

void ui_listbox::memo_to_items() {
  wrap_memo();
  eng::draw_set_font(uiFont);
  lineheight = row_height();
}

void ui_listbox::select_at(double origin) {
  // With y 100, drawy -40, rows of 20 and a press at 165, the content offset is 105, so slot 5; a
  // header takes the first slot, which makes it item 4.
  itemindex = eng::div(origin - y - drawy, lineheight) - (eng::real_eq(uiDrawHeader, 0) ? 0 : 1);
}

void ui_listbox::deliver_selection() {
  report_to_object(uiEventObject, uiEventNum);
}

// ---- drawing ----

void ui_listbox::lay_out() {
  const double l = lineheight;
  // A scrolling list gives up one slot to the footer bar and one to a header. A box of 200 with 15
  // rows of 20 gives -100, and -140 with a header: there the last row ends at 180, where the
  // footer starts.
  bottomline = sprite_height() - item_count() * l;
  if (eng::real_eq(uiDrawHeader, 1)) {
    if (eng::real_lt(bottomline, l)) {
      noscroll = 0;
      bottomline -= 2 * l;
    } else {
      noscroll = 1;
    }
  } else if (eng::real_ge(bottomline, 0)) {
    noscroll = 1;
  } else {
    noscroll = 0;
    bottomline -= l;
  }
}

void ui_listbox::draw_rows() {
  const double n = item_count(), l = lineheight, h = sprite_height();
  const double first_top = drawy + (eng::real_eq(uiDrawHeader, 1) ? l : 0);
  // A row is drawn from the next row's top on; the rows after the first whose next row starts
  // below the limit are not.
  const double limit = eng::real_eq(noscroll, 1) ? h : h - l;
  // Rows that start above the box are skipped, so the drawing starts at the first row in view
  // and a list of any length costs the rows it shows.
  double i = first_top < 0 ? std::ceil(-first_top / l) : 0;
  while (i > 0 && eng::real_ge(first_top + (i - 1) * l, 0)) --i;
  while (i < n && eng::real_lt(first_top + i * l, 0)) ++i;
  // The loop tests the limit only after drawing a row, so a first row already past it has to be
  // caught here.
  if (i > 0 && eng::real_gt(first_top + i * l, limit)) return;
  const bool scripted = eng::real_ne(uiCustomDrawScript, -1);
  for (; i < n; ++i) {
    const double r = first_top + i * l;
    if (scripted) {
      eng::script_execute(
          eng::index_of(uiCustomDrawScript),
          {eng::Value(id), eng::Value(i), eng::Value(x), eng::Value(y + r), eng::Value(l)});
    } else {
      draw_text_row(i, x, y + r);
    }
    if (eng::real_gt(r + l, limit)) break;
  }
}

void ui_listbox::draw() {
  const bool shown = draw_base();
  eng::draw_set_font(uiFont);
  eng::draw_set_halign(uiAlign);
  eng::draw_set_valign(eng::fa_top);
  lineheight = row_height();
  if (!shown) return;
  lay_out();
  if (eng::real_eq(uiDrawSquare, 1)) uiRadiusX = uiRadiusY = 0;
  const double w = sprite_width(), h = sprite_height(), l = lineheight;
  if (eng::real_eq(uiDrawBackColor, 1)) {
    eng::draw_roundrect_color_ext(x, y, x + w, y + h, uiRadiusX, uiRadiusY, uiBackColor,
                                  uiBackColor, false);
    eng::draw_roundrect_color_ext(x, y, x + w, y + h, uiRadiusX, uiRadiusY, uiBorderBackColor,
                                  uiBorderBackColor, true);
  }
  eng::draw_set_halign(uiAlign);
  // Nothing clips the rows, so the header and footer bars are painted later, over rows that start
  // in the first or last slot.
  draw_rows();
  if (eng::real_eq(uiDrawHeader, 1))
    eng::draw_roundrect_color_ext(x, y, x + w, y + l, uiRadiusX, uiRadiusY, uiBorderBackColor,
                                  uiBorderBackColor, false);
  eng::draw_set_colour(uiBorderColor);
  eng::draw_set_halign(eng::fa_center);
  if (!uiTextLabel.empty())
    eng::draw_text_transformed(x + eng::div(w, 2), y + 2, uiTextLabel, uiXscale, uiYscale, 0);
  if (eng::real_eq(noscroll, 0))
    eng::draw_roundrect_color_ext(x, y + h - l, x + w, y + h, uiRadiusX, uiRadiusY,
                                  uiBorderBackColor, uiBorderBackColor, false);
  draw_scroll_arrows();
  eng::draw_set_alpha(backalpha);
}

}  // namespace game
