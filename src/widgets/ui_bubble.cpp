/*
 * Shows a text through a child label in a box set in one of four quadrants around a fixed anchor,
 * and closes after a reading time or a click. A new text triggers one layout in the next step,
 * which measures the text area, hands the text to the label, grows the box if the text is too tall
 * and starts the timer. Drawing moves x and y to the box's corner, while xstart and ystart keep
 * the anchor for the next layout. Closing only sets flags; the step destroys the bubble once it is
 * hidden.
 */
#include "widgets/ui_bubble.h"

#include <string>

#include "engine/assets.h"
#include "engine/gfx.h"
#include "engine/math.h"
#include "engine/runtime.h"
#include "engine/scripts.h"
#include "engine/strings.h"
#include "widgets/ui_label.h"

namespace game {

namespace {

/// The margin between a rectangle box's edge and its text.
constexpr double kMargin = 10;
/// The shortest reading time, in steps.
constexpr double kMinReading = 30;

/// Half the difference, truncated to whole pixels and rounded toward zero.
double half_of(double difference) {
  return eng::div(difference, 2);
}

}  // namespace

void ui_bubble::events(eng::EventTable<ui_bubble>& t) {
  t.alarm(0, &ui_bubble::close);
  t.user_event(0, &ui_bubble::layout);
  t.user_event(1, &ui_bubble::close);
  t.user_event(2, &ui_bubble::text_area);
}

void ui_bubble::create() {
  ui_defaults::create();
  uiTextValue.clear();
  last_st.clear();
  uiBubbleSprite = eng::noone;
  uiSpriteIndex = 0;
  uiBubblePos = 0;
  uiTextPosX = uiTextPosY = kMargin;
  uiTextWidth = 0.8 * sprite_width();
  uiTextHeight = 0.8 * sprite_height();
  uiAutoSize = 1;
  uiBubbleWidth = sprite_width();
  uiBubbleMin = 50;
  uiAutoDestroy = 1;
  uiCloseFactor = 1;
  uiKillPress = 1;
  uiFadeOnKill = 1;
  alpha_destroy = 0;
  drawX = x;
  drawY = y;
  curZoomFactor = curAlpha = 1;
  curRot = 0;
  uiAlign = 1;
  canfocus = 0;
  uiDrawBackColor = 1;
  uiBackColor = 16777215;
  uiBackColor2 = 0;
  uiTextColor = 0;
  curLB = eng::instance_create<ui_label>(x, y);
  if (ui_label* l = label()) l->uiVisible = 0;
}

// Looks the label up by id on each call, so callers must test for null.
ui_label* ui_bubble::label() const {
  if (eng::real_eq(curLB, eng::noone)) return nullptr;
  return eng::as<ui_label>(static_cast<eng::InstanceId>(eng::int64(curLB)));
}

eng::AssetIndex ui_bubble::bubble_sprite() const {
  if (eng::real_eq(uiBubbleSprite, eng::noone)) return eng::noone;
  const eng::AssetIndex s = eng::index_of(uiBubbleSprite);
  // A number that names no sprite (or one with no size) would give the text area no measure.
  if (!eng::sprite_exists(s) || eng::sprite_get_width(s) <= 0 || eng::sprite_get_height(s) <= 0)
    return eng::noone;
  return s;
}

void ui_bubble::destroy_label() {
  if (ui_label* l = label()) l->instance_destroy();
}

void ui_bubble::destroy() {
  destroy_label();
  ui_defaults::destroy();
}

// A persistent label would otherwise outlive the room.
void ui_bubble::room_end() {
  destroy_label();
}

void ui_bubble::step() {
  // The layout empties uiTextValue, so it runs once per text given, and a new text restarts the
  // reading time.
  if (!uiTextValue.empty()) event_user(0);
  // Both conditions are needed: a bubble that is merely hidden stays alive, and a closing one
  // stays until its fade or pop has finished.
  if (eng::real_eq(uiVisible, 0) && eng::is_true(alpha_destroy)) instance_destroy();
}

void ui_bubble::left_released() {
  if (eng::is_true(uiKillPress)) event_user(1);
}

void ui_bubble::close() {
  alpha_destroy = 1;
  if (eng::is_true(uiFadeOnKill)) {
    uiFadeOut = 1;
  } else {
    uiPopDown = 1;
  }
}

// Measures the area as if the box hung below and to the right of the anchor; place_label moves the
// result into the real quadrant. A 200 x 100 rectangle box gives 180 x 80.
void ui_bubble::text_area() {
  const eng::AssetIndex s = bubble_sprite();
  if (s == eng::noone) {
    uiTextPosX = drawX + kMargin;
    uiTextPosY = drawY + kMargin;
    uiTextWidth = sprite_width() - 2 * kMargin;
    uiTextHeight = sprite_height() - 2 * kMargin;
    return;
  }
  // bubble_sprite has ruled out zero sizes, so the divisions hold. A 64-pixel sprite stretched to
  // 200 has a ratio of 3.125, so a bounding box from 4 to 59 starts at 12.5 and is 171.875 wide.
  xratio = sprite_width() / eng::sprite_get_width(s);
  yratio = sprite_height() / eng::sprite_get_height(s);
  uiTextPosX = eng::sprite_get_bbox_left(s) * xratio;
  uiTextPosY = eng::sprite_get_bbox_top(s) * yratio;
  uiTextWidth = eng::sprite_get_bbox_right(s) * xratio - uiTextPosX;
  uiTextHeight = eng::sprite_get_bbox_bottom(s) * yratio - uiTextPosY;
  // Added last, because the width and height above are taken from offsets within the box.
  uiTextPosX += drawX;
  uiTextPosY += drawY;
}

// Reflects the text area along with the box. With drawX at 400, a text offset of 10 and a width of
// 180, the left quadrants put the label at 210, 10 inside a box that starts at 200. An unknown
// quadrant leaves the label where the layout set it.
void ui_bubble::place_label(ui_label& l, double half) {
  const double sh = sprite_height();
  const double below = drawY + sh - (uiTextPosY - drawY) - uiTextHeight + half;
  const double above = uiTextPosY - sh + half;
  const double left = drawX - (uiTextPosX - drawX) - uiTextWidth;
  switch (eng::int64(uiBubblePos)) {
    case 0:
      l.y = above;
      break;
    case 1:
      l.y = below;
      break;
    case 2:
      l.x = left;
      l.y = below;
      break;
    case 3:
      l.x = left;
      l.y = above;
      break;
    default:
      break;
  }
}

void ui_bubble::layout() {
  const double own_w = eng::sprite_get_width(sprite_index);
  const double own_h = eng::sprite_get_height(sprite_index);
  if (eng::is_true(uiAutoSize) && eng::real_ne(sprite_width(), uiBubbleWidth) && own_w > 0)
    image_xscale = uiBubbleWidth / own_w;
  // Earlier draws may have moved x and y, so the anchor is taken from the start position.
  drawX = xstart;
  drawY = ystart;
  event_user(11);
  event_user(2);
  ui_label* l = label();
  if (l) {
    l->uiAlign = uiAlign;
    l->uiFont = uiFont;
    l->uiTextColor = uiTextColor;
    l->uiBackColor = uiBackColor;
    l->uiTextValue = uiTextValue;
    l->uiDrawBackColor = 0;
    l->depth = depth - 1;
    l->uiCenterWrap = 0;
    l->uiAnchor = id;
    l->uiAnchorPos = 0;
    l->x = uiTextPosX;
    l->y = uiTextPosY;
    const double label_w = eng::sprite_get_width(l->sprite_index);
    if (label_w > 0) l->image_xscale = uiTextWidth / label_w;
    // Text, font and width must be set before this, since the height read next depends on them.
    l->event_user(1);
    const double ch = l->uiCurHeight;
    const double th = uiTextHeight;
    double half = 0;
    if (eng::real_le(ch, th)) {
      half = half_of(th - ch);
      l->y = l->y + half;
    } else {
      // The box grows by as much more than the text area as the box is taller than it; a text
      // area with no height grows the box by exactly what the text lacks.
      const double ratio = eng::real_gt(th, 0) ? sprite_height() / th : 1;
      // For a text 120 high in an area of 80 within a box of 100, extra is 40 and ratio 1.25, so
      // the box becomes 150 high. If the text is 30, the area 20 and the minimum 50, extra is 30
      // instead of 10.
      double extra = ch - th;
      if (eng::real_lt(th + extra, uiBubbleMin)) extra = uiBubbleMin - th;
      uiTextHeight += extra;
      if (own_h > 0) image_yscale = (sprite_height() + extra * ratio) / own_h;
      // Measures again from the grown box, so that the centring uses its real text area.
      event_user(2);
      half = half_of(uiTextHeight - ch);
    }
    place_label(*l, half);
  }
  last_st = uiTextValue;
  uiTextValue.clear();
  if (l) {
    // Draw adds its zoom offset to this resting place each time, so the offset never accumulates.
    l->xstart = l->x;
    l->ystart = l->y;
  }
  // At factor 1, 12 characters still get 30 steps; 90 characters at factor 2 get 180.
  if (eng::is_true(uiAutoDestroy))
    alarm[0] = eng::max(kMinReading, eng::string_length(last_st) * uiCloseFactor);
}

void ui_bubble::draw_rect_box(double zx, double zy, double zoom) {
  const double sw = sprite_width(), sh = sprite_height();
  switch (eng::int64(uiBubblePos)) {
    // Set from the anchor and not from the current x and y, so repeated draws do not drift. Clicks
    // then hit the box where it is seen.
    case 0:
      y = ystart - sh;
      break;
    case 2:
      x = xstart - sw;
      break;
    case 3:
      x = xstart - sw;
      y = ystart - sh;
      break;
    default:
      break;
  }
  const double l = x + zx, t = y + zy, w = sw * zoom, h = sh * zoom;
  if (eng::real_eq(uiCustomDrawBack, eng::noone)) {
    eng::draw_roundrect_color_ext(l + 3, t + 3, l + 3 + w, t + 3 + h, uiRadiusX, uiRadiusY,
                                  uiBackColor2, uiBackColor2, false);
    eng::draw_roundrect_color_ext(l, t, l + w, t + h, uiRadiusX, uiRadiusY, uiBackColor,
                                  uiBackColor, false);
    return;
  }
  const eng::AssetIndex script = eng::index_of(uiCustomDrawBack);
  if (!eng::script_exists(script)) return;
  eng::script_execute(script, {eng::Value(l), eng::Value(t), eng::Value(l + w), eng::Value(t + h),
                               eng::Value(uiBackColor), eng::Value(uiBackColor2)});
}

// A mirrored sprite extends backwards from its drawing point, so oy shifts that point to the
// opposite edge and the zoom offset changes sign. At zoom 1.5 a box 200 wide has zx -50; mirrored,
// it runs from drawX + 50 back to drawX - 250, still centred on the unzoomed box.
void ui_bubble::draw_sprite_box(eng::AssetIndex s, double zx, double zy, double zoom) {
  const double sw = sprite_width(), sh = sprite_height();
  double sx = 1, sy = 1, oy = 0;
  curRot = 0;
  switch (eng::int64(uiBubblePos)) {
    case 0:
      oy = -sh;
      y = ystart - sh;
      break;
    case 1:
      sy = -1;
      oy = sh;
      zy = -zy;
      break;
    case 2:
      sx = sy = -1;
      oy = sh;
      x = xstart - sw;
      zx = -zx;
      zy = -zy;
      break;
    case 3:
      sx = -1;
      oy = -sh;
      x = xstart - sw;
      y = ystart - sh;
      zx = -zx;
      break;
    default:
      break;
  }
  sx *= zoom;
  sy *= zoom;
  eng::draw_sprite_ext(s, uiSpriteIndex, drawX + zx, drawY + oy + zy,
                       sw / eng::sprite_get_width(s) * sx, sh / eng::sprite_get_height(s) * sy, 0,
                       image_blend, curAlpha);
}

void ui_bubble::draw() {
  if (!draw_base()) return;
  eng::draw_set_font(uiFont);
  eng::draw_set_halign(uiAlign);
  eng::draw_set_valign(eng::fa_top);
  curZoomFactor = uiZoomFactor + uiAniPulse;
  curAlpha = uiAlpha - uiAniFading;
  ui_label* l = label();
  if (l) {
    l->uiAniPulse = uiAniPulse;
    l->uiAniFading = uiAniFading;
  }
  double zx = 0, zy = 0;
  if (eng::real_ne(curZoomFactor, 1)) {
    // Negative when the box grows, which keeps it centred as it zooms.
    zx = half_of(sprite_width() - sprite_width() * curZoomFactor);
    zy = half_of(sprite_height() - sprite_height() * curZoomFactor);
  }
  if (l) l->y = l->ystart + zy;
  const eng::AssetIndex s = bubble_sprite();
  if (eng::is_true(uiDrawBackColor) && s == eng::noone) draw_rect_box(zx, zy, curZoomFactor);
  if (s != eng::noone) draw_sprite_box(s, zx, zy, curZoomFactor);
  eng::draw_set_alpha(backalpha);
}

}  // namespace game
