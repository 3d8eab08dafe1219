/*
 * Paints rows of differing heights into a surface taller than the box and copies out its middle,
 * which clips rows at the edges. Each draw adds the heights up in itemspos and sets noscroll and
 * bottomline from the total, so input between draws works with the layout of the last one.
 * Clicking and hovering both hand a content offset to select_row_beyond().
 */
#include "widgets/ui_listbox_ext.h"

#include <algorithm>
#include <cmath>

#include "engine/gfx.h"
#include "engine/input.h"
#include "engine/math.h"
#include "engine/scripts.h"
#include "engine/surfaces.h"
#include "engine/text.h"
#include "widgets/surface_list_base.h"

namespace game {

void ui_listbox_ext::events(eng::EventTable<ui_listbox_ext>& t) {
  t.alarm(0, &ui_listbox_ext::report);
  t.user_event(0, &ui_listbox_ext::end_gesture);
  t.user_event(1, &ui_listbox_ext::memo_to_items);
}

void ui_listbox_ext::create() {
  SurfaceListBase::create();
  maxLineHeight = 128;
  uiHoverSelect = 0;
}

// ---- selection ----

void ui_listbox_ext::select_at(double origin) {
  select_row_beyond(origin - y - drawy);
}

void ui_listbox_ext::no_button() {
  if (eng::real_eq(uiHoverSelect, 0) || !takes_input()) return;
  // Off the rows, the clamp makes it the first row.
  itemindex = -1;
  // select_row_beyond() leaves the selection alone when no row is there, so without the reset to
  // -1 the old row would stay selected below the last one.
  select_row_beyond(eng::mouse_y() - y - drawy);
  clamp_selection();
}

// ---- drawing ----

double ui_listbox_ext::run_row_script(int i, double top) {
  const double sel = eng::real_eq(itemindex, i) ? 1 : 0;
  // The answer is added to every later row's position, so a NaN let through would spoil itemspos
  // and bottomline. Finite negative heights do pass.
  const eng::Value h = eng::script_execute(
      eng::index_of(uiCustomDrawScript),
      {id, i, 0, top, lineheight, sprite_width() - 2, eng::array_get(items, i), sel});
  // A height that is no finite number moves the rows on by nothing.
  return h.is_real() && std::isfinite(h.real()) ? h.real() : 0;
}

void ui_listbox_ext::draw() {
  const bool shown = draw_base();
  const double n = eng::array_length_1d(items);
  eng::draw_set_font(uiFont);
  eng::draw_set_halign(uiAlign);
  eng::draw_set_valign(eng::fa_top);
  lineheight = row_height();
  const double lh = lineheight;
  if (!shown) return;
  const double w = sprite_width(), h = sprite_height();
  // When no surface can be had, itemspos, noscroll and bottomline keep the values of the last full
  // draw.
  if (!keep_surface(CurSurface, std::ceil(w), std::ceil(h + 2 * maxLineHeight))) {
    eng::draw_set_alpha(backalpha);
    return;
  }

  eng::surface_set_target(CurSurface);
  eng::draw_clear_alpha(0, 0);
  eng::texture_set_interpolation(false);
  const double sh = eng::surface_get_height(CurSurface);
  if (eng::is_true(uiDrawSquare)) uiRadiusX = uiRadiusY = 0;
  if (eng::is_true(uiDrawBackColor)) {
    eng::draw_roundrect_color_ext(0, 0, w, sh, uiRadiusX, uiRadiusY, uiBackColor, uiBackColor,
                                  false);
    eng::draw_roundrect_color_ext(0, 0, w, sh, uiRadiusX, uiRadiusY, uiBorderBackColor,
                                  uiBorderBackColor, true);
  }

  // Rows up to maxLineHeight above the box are painted into the surface's top margin, those down
  // to the one that starts just below the box into the bottom one; the copy clips them.
  eng::draw_set_halign(uiAlign);
  const bool scripted =
      eng::real_ne(uiCustomDrawScript, -1) && eng::script_exists(eng::index_of(uiCustomDrawScript));
  keep_itemspos();
  // yy is the row's top in the content and ydraw its top on the surface, where the box begins at
  // maxLineHeight. With drawy -45 and a margin of 128, row 0 is painted at 83, 45 above the box.
  double yy = 0;
  const double dy = -drawy;
  const double ybot = dy + h + 1;
  double ydraw = std::max(maxLineHeight + drawy, 0.0);
  for (int i = 0; i < n; ++i) {
    // The test looks at the row's top alone, so maxLineHeight is the tallest a row can be and
    // still be painted until it has fully left the box.
    if (eng::real_lt(yy, dy - maxLineHeight)) {
      if (scripted) {
        // Measured, not seen.
        eng::draw_set_alpha(0);
        yy += run_row_script(i, 0);
        eng::draw_set_alpha(uiAlpha);
      } else {
        yy += lh;
      }
      ydraw = yy - dy + maxLineHeight;
    } else if (eng::real_le(yy, ybot)) {
      double rh = lh;
      if (scripted) {
        rh = run_row_script(i, ydraw);
      } else {
        draw_text_row(i, 0, ydraw);
      }
      yy += rh;
      ydraw += rh;
    } else {
      // The script is not run for rows below the box, so the total and bottomline shift as those
      // rows come into view and tell their own heights.
      yy += lh;
    }
    eng::array_set(itemspos, i, yy);
  }
  noscroll = eng::real_lt(yy, h) ? 1 : 0;
  bottomline = h - yy;

  eng::texture_set_interpolation(true);
  eng::surface_reset_target();
  eng::draw_surface_part(CurSurface, 0, maxLineHeight, w, h, x, y);

  if (eng::is_true(uiDrawHeader)) {
    eng::draw_set_colour(uiBorderBackColor);
    eng::draw_rectangle(x, y - lh, x + w, y, false);
  }
  // The border painted on the surface has its top and bottom edges in the margins, which the copy
  // leaves out, so the box gets its own.
  if (eng::is_true(uiDrawBackColor)) {
    eng::draw_roundrect_color_ext(x, y, x + w, y + h, uiRadiusX, uiRadiusY, uiBorderBackColor,
                                  uiBorderBackColor, true);
  }
  eng::draw_set_colour(uiBorderColor);
  eng::draw_set_halign(eng::fa_center);
  if (!uiTextLabel.empty()) {
    eng::draw_text_transformed(x + eng::div(w, 2), y - lh + 2, uiTextLabel, uiXscale, uiYscale, 0);
  }
  draw_scroll_arrows();
  eng::draw_set_alpha(backalpha);
}

}  // namespace game
