#include "widgets/ui_listbox_ext.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/gfx.h"
#include "engine/input.h"
#include "engine/math.h"
#include "engine/runtime.h"
#include "engine/scripts.h"
#include "engine/strings.h"
#include "engine/surfaces.h"
#include "engine/text.h"
#include "widgets/caption_trim.h"
#include "widgets/list_surface.h"
#include "widgets/ui_button.h"

namespace game {

namespace {
constexpr int kFrameRowMarker = 3, kFrameArrowDown = 4, kFrameArrowUp = 5;
}  // namespace

void ui_listbox_ext::events(eng::EventTable<ui_listbox_ext>& t) {
  t.alarm(0, &ui_listbox_ext::report);
}

void ui_listbox_ext::create() {
  ui_defaults::create();
  items = eng::array_create(1, std::string());
  itemspos = eng::array_create(1, 0.0);
  itemindex = -1;
  CurSurface = -1;
  lineheight = 24;
  maxLineHeight = 128;
  uiDelayEvent = 1;
  uiHoverSelect = 0;
  uiMoveToTop = 0;
  uiCustomDrawScript = -1;
  uiDrawLines = 1;
  uiDrawHeader = 1;
  uiDrawSquare = 1;
  uiDrawHilite = 1;
  uiScrollArrows = 1;
  uiScrollColor = 4210752;
  curArrowPulse = 1;
  curArrowSpeed = 0.05;
}

// The list owns its surface alone; the easing controllers of the base are left to their own end.
void ui_listbox_ext::destroy() { free_surface(CurSurface); }

void ui_listbox_ext::room_end() { free_surface(CurSurface); }

// ---- selection ----

void ui_listbox_ext::select_row_at(double c) {
  const double n = eng::array_length_1d(items);
  // Rows added since the last draw have no measured edge yet and are not tested.
  const double measured = std::min(n, eng::array_length_1d(itemspos));
  for (double i = 0; i < measured; ++i) {
    if (eng::real_gt(eng::real(eng::array_get(itemspos, i)), c)) {
      itemindex = i;
      break;
    }
  }
  if (eng::real_gt(itemindex, n - 1)) itemindex = n - 1;
  if (eng::real_lt(itemindex, 0)) itemindex = 0;
}

void ui_listbox_ext::no_button() {
  if (eng::real_eq(uiHoverSelect, 0) || !takes_input()) return;
  itemindex = -1;
  select_row_at(eng::mouse_y() - y - drawy);
}

void ui_listbox_ext::step() {
  if (eng::is_true(uiMoveToTop)) {
    drawy = 0;
    uiMoveToTop = 0;
  }
}

void ui_listbox_ext::report() { report_to_object(uiEventObject, uiEventNum); }

// ---- drawing ----

double ui_listbox_ext::run_row_script(int i, double top, double lh) {
  const double sel = eng::real_eq(itemindex, i) ? 1 : 0;
  const eng::Value h =
      eng::script_execute(eng::index_of(uiCustomDrawScript),
                          {id, i, 0, top, lh, sprite_width() - 2, eng::array_get(items, i), sel});
  // A height that is no finite number moves the rows on by nothing.
  const double r = eng::real(h);
  return h.is_real() && std::isfinite(r) ? r : 0;
}

void ui_listbox_ext::paint_row(int i, double top, double lh) {
  const double w = sprite_width();
  const eng::Value value = eng::array_get(items, i);
  const std::string text = cut_caption(eng::string(value), uiXscale, w);
  const std::int64_t align = eng::int64(uiAlign);
  const double tx = align == 0 ? 5 : align == 1 ? eng::div(w, 2) : align == 2 ? w - 5 : 0;
  eng::draw_set_colour(uiTextColor);
  const bool selected = eng::real_eq(itemindex, i);
  if (selected && eng::real_eq(uiDrawHilite, 1)) {
    eng::draw_rectangle_color(0, top, w - 1, top + lh, uiHiliteBackColor, uiHiliteBackColor2,
                              uiHiliteBackColor, uiHiliteBackColor2, false);
    eng::draw_set_colour(uiHiliteColor);
  }
  eng::draw_text_transformed(tx, top + 2, text, uiXscale, uiYscale, 0);
  if (eng::is_true(uiShowArrows)) eng::draw_sprite(sprite_index, kFrameRowMarker, w - 40, top);
  if (!selected && eng::int64(uiDrawLines) > 0) {
    eng::draw_set_colour(uiBorderBackColor);
    eng::draw_line_width(0, top + lh, w, top + lh, 1);
  }
}

void ui_listbox_ext::draw() {
  const bool shown = draw_base();
  const double n = eng::array_length_1d(items);
  eng::draw_set_font(uiFont);
  eng::draw_set_halign(uiAlign);
  eng::draw_set_valign(eng::fa_top);
  lineheight = eng::string_height("XgpT") * uiYscale + 5;
  const double lh = lineheight;
  if (!shown) return;
  const double w = sprite_width(), h = sprite_height();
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
  const bool scripted = eng::real_ne(uiCustomDrawScript, -1) &&
                        eng::script_exists(eng::index_of(uiCustomDrawScript));
  if (!itemspos.is_array()) itemspos = eng::array_create(0);
  double yy = 0;
  const double dy = -drawy;
  const double ybot = dy + h + 1;
  double ydraw = std::max(maxLineHeight + drawy, 0.0);
  for (int i = 0; i < n; ++i) {
    if (eng::real_lt(yy, dy - maxLineHeight)) {
      if (scripted) {
        // Measured, not seen.
        eng::draw_set_alpha(0);
        yy += run_row_script(i, 0, lh);
        eng::draw_set_alpha(uiAlpha);
      } else {
        yy += lh;
      }
      ydraw = yy - dy + maxLineHeight;
    } else if (eng::real_le(yy, ybot)) {
      double rh = lh;
      if (scripted) {
        rh = run_row_script(i, ydraw, lh);
      } else {
        paint_row(i, ydraw, lh);
      }
      yy += rh;
      ydraw += rh;
    } else {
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
  if (eng::is_true(uiDrawBackColor)) {
    eng::draw_roundrect_color_ext(x, y, x + w, y + h, uiRadiusX, uiRadiusY, uiBorderBackColor,
                                  uiBorderBackColor, true);
  }
  eng::draw_set_colour(uiBorderColor);
  eng::draw_set_halign(eng::fa_center);
  if (!uiTextLabel.empty()) {
    eng::draw_text_transformed(x + eng::div(w, 2), y - lh + 2, uiTextLabel, uiXscale, uiYscale,
                               0);
  }
  if (eng::real_eq(noscroll, 0) && eng::real_eq(uiScrollArrows, 1)) {
    curArrowPulse += curArrowSpeed;
    if (eng::real_gt(curArrowPulse, 1)) {
      curArrowSpeed = -curArrowSpeed;
    } else if (eng::real_lt(curArrowPulse, 0.3)) {
      curArrowSpeed = -curArrowSpeed;
    }
    if (eng::real_lt(drawy, 0)) {
      eng::draw_sprite_ext(sprite_index, kFrameArrowUp, x + w - 40, y + 2, 1, 1, 0, uiScrollColor,
                           curArrowPulse);
    }
    if (eng::real_gt(drawy, bottomline)) {
      eng::draw_sprite_ext(sprite_index, kFrameArrowDown, x + w - 40, y + h - 30, 1, 1, 0,
                           uiScrollColor, curArrowPulse);
    }
  }
  eng::draw_set_alpha(backalpha);
}

}  // namespace game
