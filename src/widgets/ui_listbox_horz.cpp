/*
 * Lays the items out from left to right while keeping the scroll state of the vertical list, so
 * drawy, bottomline and noscroll here measure along x. pointer_along() and box_along() give the
 * shared gesture code the horizontal values, and after_flick() can bend a glide towards an item
 * boundary. Each draw paints into a surface one item width wider than the box on either side,
 * stores every item's right edge in itemspos, may choose the selection itself, and copies the
 * middle part into the room.
 */
#include "widgets/ui_listbox_horz.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/assets.h"
#include "engine/gfx.h"
#include "engine/input.h"
#include "engine/math.h"
#include "engine/scripts.h"
#include "engine/surfaces.h"
#include "engine/text.h"
#include "widgets/caption_trim.h"
#include "widgets/surface_list_base.h"

namespace game {

namespace {
// One frame serves both ends: turned by 180 degrees for items hidden at the left, unturned for
// those at the right.
constexpr int kFrameArrow = 3;
}  // namespace

void ui_listbox_horz::events(eng::EventTable<ui_listbox_horz>& t) {
  t.alarm(0, &ui_listbox_horz::report);
  t.user_event(0, &ui_listbox_horz::end_gesture);
  t.user_event(1, &ui_listbox_horz::memo_to_items);
}

void ui_listbox_horz::create() {
  SurfaceListBase::create();
  sprites = eng::Array{eng::Value(0.0)};
  mouse_pressedx = mouse_origx = 0;
  uiItemWidth = 100;
  uiSpriteIndex = 0;
  // For the horizontal codes 0 is left, 1 centre and 2 right; for the vertical ones 0 is top, 1
  // middle and 2 bottom. paint_sprite() and paint_item() cut them to whole numbers and use no
  // offset for other values.
  uiSpriteAlign = 1;
  uiSpriteAlignV = 0;
  uiSpriteScale = 1;
  uiAlign = 1;
  uiAlignV = 2;
  uiSnapLeft = 0;
  uiLeftMargin = 0;
  uiAutoSelect = 0;
}

// ---- the gesture along x ----

double ui_listbox_horz::pointer_along() const {
  return eng::mouse_x();
}

double ui_listbox_horz::box_along() const {
  return sprite_width();
}

void ui_listbox_horz::select_at(double origin) {
  // With x 100, a left margin of 10, drawy -150 and a press at 180, the content offset is 220,
  // which lies in item 2 when items are 100 wide. Scripted items may have other widths, so there
  // is no plain division here.
  select_row_beyond(origin - x - drawy - uiLeftMargin);
}

void ui_listbox_horz::after_flick() {
  // An item width that truncates to 0 has no boundaries to rest on.
  if (!eng::is_true(uiSnapLeft) || eng::int64(uiItemWidth) == 0) return;
  const double w = uiItemWidth;
  // v is where the glide would end. With w 100, drawy -120 and flicked -150 it is -270: the
  // division gives -200, the remainder of 70 is more than half an item, so the target becomes -300
  // and flicked -180. Ending at -230 would give -200 instead.
  const double v = drawy + flicked;
  double target = eng::div(v, w) * w;
  if (eng::real_gt(eng::abs(eng::real_mod(v, w)), eng::div(w, 2))) target -= w;
  flicked = target - drawy;
}

// ---- drawing ----

double ui_listbox_horz::item_sprite(int i) const {
  // The sprites array may be shorter than the items. A missing entry, one that is no number and
  // one that names no sprite all give -1, which paint_item() takes as no picture and a draw script
  // receives as it is.
  if (i >= eng::array_length_1d(sprites)) return -1;
  const eng::Value s = eng::array_get(sprites, i);
  if (!s.is_real() || !eng::sprite_exists(eng::index_of(s.real()))) return -1;
  return s.real();
}

void ui_listbox_horz::paint_sprite(double spr, double left) {
  const eng::AssetIndex s = eng::index_of(spr);
  const double w = uiItemWidth, h = sprite_height();
  double xs = uiSpriteScale, ys = uiSpriteScale;
  // A scale of 0 means stretching the sprite over the whole item. The alignment fields themselves
  // are set to 0 and stay so after this draw.
  if (eng::real_eq(uiSpriteScale, 0)) uiSpriteAlign = uiSpriteAlignV = 0;
  const double sw = eng::sprite_get_width(s) * uiSpriteScale;
  const double shh = eng::sprite_get_height(s) * uiSpriteScale;
  const std::int64_t align = eng::int64(uiSpriteAlign), valign = eng::int64(uiSpriteAlignV);
  double sx = align == 0 ? 5 : align == 1 ? eng::div(w - sw, 2) : align == 2 ? w - sw : 0;
  double sy = valign == 0 ? 5 : valign == 1 ? eng::div(h - shh, 2) : valign == 2 ? h - shh : 0;
  if (eng::real_eq(uiSpriteScale, 0)) {
    xs = w / eng::sprite_get_width(s);
    ys = h / eng::sprite_get_height(s);
    // A sprite is placed by its origin, so the scaled origin is added to bring its left edge to
    // the item's. A sprite 50 wide with its origin at 25, in an item of 100, gets xs 2 and sx 50.
    sx = eng::sprite_get_xoffset(s) * xs;
    sy = eng::sprite_get_yoffset(s) * ys;
  }
  eng::draw_sprite_ext(s, uiSpriteIndex, left + sx, sy, xs, ys, 0, uiImageBlend, uiAlpha);
}

void ui_listbox_horz::paint_item(int i, double left) {
  const double w = uiItemWidth, h = sprite_height();
  const eng::Value value = eng::array_get(items, i);
  // A value that is not a text is shown as the engine writes it, never shortened.
  const std::string text =
      value.is_string() ? cut_caption(value.str(), uiXscale, w, 2) : eng::string(value);
  eng::draw_set_colour(uiTextColor);
  const bool selected = eng::real_eq(itemindex, i);
  // The highlight goes down before the sprite and the text, which it would otherwise cover, and
  // the text colour changes only along with it.
  if (selected && eng::real_eq(uiDrawHilite, 1)) {
    eng::draw_rectangle_color(left, 0, left + w, h - 1, uiHiliteBackColor, uiHiliteBackColor2,
                              uiHiliteBackColor, uiHiliteBackColor2, false);
    eng::draw_set_colour(uiHiliteColor);
  }
  const double spr = item_sprite(i);
  if (spr >= 0) paint_sprite(spr, left);
  const std::int64_t align = eng::int64(uiAlign), valign = eng::int64(uiAlignV);
  const double tx = align == 0 ? 5 : align == 1 ? eng::div(w, 2) : align == 2 ? w - 5 : 0;
  const double ty = valign == 0   ? 5
                    : valign == 1 ? eng::div(h, 2)
                    : valign == 2 ? h - eng::string_height("Xypg")
                                  : 0;
  eng::draw_text_transformed(left + 2 + tx, ty, text, uiXscale, uiYscale, 0);
  // The line stands on the next item's left edge. That item is painted later, so its highlight
  // covers the line when it is the selected one.
  if (!selected && eng::int64(uiDrawLines) > 0) {
    eng::draw_set_colour(uiBorderBackColor);
    eng::draw_line_width(left + w, 0, left + w, h, 1);
  }
}

double ui_listbox_horz::run_item_script(int i, double left) {
  const double sel = eng::real_eq(itemindex, i) ? 1 : 0;
  // The script gets the height before the width, then the value, the selected flag and the sprite
  // or -1. It must return the width it used, which places the items after it.
  const eng::Value r = eng::script_execute(eng::index_of(uiCustomDrawScript),
                                           {id, i, left, 0, sprite_height(), uiItemWidth,
                                            eng::array_get(items, i), sel, item_sprite(i)});
  // A width that is no finite number moves the row on by nothing.
  return r.is_real() && std::isfinite(r.real()) ? r.real() : 0;
}

void ui_listbox_horz::draw() {
  const bool shown = draw_base();
  const double n = eng::array_length_1d(items);
  eng::draw_set_font(uiFont);
  eng::draw_set_halign(uiAlign);
  eng::draw_set_valign(eng::fa_top);
  if (!shown) return;
  const double w = uiItemWidth, bw = sprite_width(), bh = sprite_height();
  if (!keep_surface(CurSurface, std::ceil(bw + 2 * w), std::ceil(bh))) {
    eng::draw_set_alpha(backalpha);
    return;
  }

  eng::surface_set_target(CurSurface);
  eng::draw_clear_alpha(0, 0);
  eng::texture_set_interpolation(false);
  const double surfw = eng::surface_get_width(CurSurface);
  if (eng::is_true(uiDrawSquare)) uiRadiusX = uiRadiusY = 0;
  if (eng::is_true(uiDrawBackColor)) {
    eng::draw_roundrect_color_ext(0, 0, surfw, bh, uiRadiusX, uiRadiusY, uiBackColor, uiBackColor,
                                  false);
    eng::draw_roundrect_color_ext(0, 0, surfw, bh, uiRadiusX, uiRadiusY, uiBorderBackColor,
                                  uiBorderBackColor, true);
  }

  // The surface reaches one item width past either edge of the box, so items cut by an edge are
  // painted whole and the copy clips them.
  eng::draw_set_halign(uiAlign);
  // An index that names no script falls back to the built-in items.
  const bool scripted =
      eng::real_ne(uiCustomDrawScript, -1) && eng::script_exists(eng::index_of(uiCustomDrawScript));
  const bool auto_select = eng::is_true(uiAutoSelect);
  keep_itemspos();
  // xstart is the content x at the box's left edge, ix an item's left in the content and xoff its
  // left on the surface, where the box begins at w. With drawy -250, no margin and items of 100,
  // items 0 and 1 are skipped and item 2 is painted at 50, so half of it shows.
  const double xstart = -(drawy + uiLeftMargin);
  const double xend = xstart + bw + 1;
  double ix = 0;
  double xoff = std::max(w - xstart, 0.0);
  if (auto_select) itemindex = -1;
  // Has to run before the item is painted, because paint_item() and run_item_script() read
  // itemindex to mark the selection. It takes the first item whose left edge is past the box's:
  // with xstart 250 and items of 100 that is item 3, at 300. If none qualifies, itemindex stays
  // -1.
  const auto select_first_inside = [&](int i) {
    if (auto_select && eng::real_gt(ix, xstart) && eng::real_eq(itemindex, -1)) itemindex = i;
  };
  for (int i = 0; i < n; ++i) {
    if (scripted) select_first_inside(i);
    if (eng::real_lt(ix, xstart - w)) {
      if (scripted) {
        // Measured, not seen.
        eng::draw_set_alpha(0);
        ix += run_item_script(i, 0);
        eng::draw_set_alpha(uiAlpha);
      } else {
        ix += w;
      }
      xoff = ix - (xstart - w);
    } else if (eng::real_le(ix, xend)) {
      double r = w;
      if (scripted) {
        r = run_item_script(i, xoff);
      } else {
        select_first_inside(i);
        paint_item(i, xoff);
      }
      ix += r;
      xoff += r;
    } else {
      // Items right of the box count as uiItemWidth without running the script, so the total may
      // change as they scroll in.
      ix += w;
    }
    eng::array_set(itemspos, i, ix);
  }
  noscroll = eng::real_lt(ix, bw) ? 1 : 0;
  // A left margin pushes the items right, so the range grows by one item width. Ten items of 100
  // in a box of 300 give -700, or -800 with a margin.
  bottomline = eng::real_eq(uiLeftMargin, 0) ? bw - ix : bw - ix - w;

  eng::texture_set_interpolation(true);
  eng::surface_reset_target();
  eng::draw_surface_part(CurSurface, w, 0, bw, bh, x, y);

  // The side edges of the surface's own border fall in the parts the copy leaves out.
  if (eng::is_true(uiDrawBackColor)) {
    eng::draw_roundrect_color_ext(x, y, x + bw, y + bh, uiRadiusX, uiRadiusY, uiBorderBackColor,
                                  uiBorderBackColor, true);
  }
  eng::draw_set_colour(uiBorderColor);
  eng::draw_set_halign(eng::fa_center);
  if (!uiTextLabel.empty()) {
    eng::draw_text_transformed(x + eng::div(bw, 2), y - eng::string_height("Xypg") + 2, uiTextLabel,
                               uiXscale, uiYscale, 0);
  }
  if (eng::real_eq(noscroll, 0) && eng::real_eq(uiScrollArrows, 1) && eng::int64(uiEnabled) > 0) {
    // drawy runs from 0 at the start down to bottomline at the end, so at either end only the
    // arrow towards the hidden items is drawn.
    pulse_arrows();
    if (eng::real_lt(drawy, 0)) {
      eng::draw_sprite_ext(sprite_index, kFrameArrow, x + 30, y + bh - 20, 1, 1, 180, uiScrollColor,
                           curArrowPulse);
    }
    if (eng::real_gt(drawy, bottomline)) {
      eng::draw_sprite_ext(sprite_index, kFrameArrow, x + bw - 30, y + bh - 52, 1, 1, 0,
                           uiScrollColor, curArrowPulse);
    }
  }
  eng::draw_set_alpha(backalpha);
}

}  // namespace game
