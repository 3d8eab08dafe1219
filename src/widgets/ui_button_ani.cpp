/*
 * Draws the animated push button and sends its click to an object or a single instance. Each draw
 * first combines zoom and pulse into curZoomFactorX and curZoomFactorY, writes the image scales,
 * and only then reads sprite_width() and sprite_height(), which follow those scales. The resulting
 * box goes through face, flash, sprite and caption in that order, with a touch key's bubble on
 * top. draw_sprite returns the angle it used so that draw_caption can turn the text with it.
 */
#include "widgets/ui_button_ani.h"

#include "engine/assets.h"
#include "engine/gfx.h"
#include "engine/math.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "engine/text.h"
#include "widgets/caption_trim.h"

namespace game {

namespace {
constexpr double kWhite = 16777215;
}  // namespace

void ui_button_ani::events(eng::EventTable<ui_button_ani>& t) {
  t.alarm(0, &ui_button_ani::deliver_click);
}

// The base runs first, so the values set here stand, including the inherited uiCanHover. startX
// and startY keep the position the button was created at.
void ui_button_ani::create() {
  PushButtonBase::create();
  uiButtonSpriteDown = -1;
  uiSpriteIndexDown = 0;
  uiSpriteAngle = 0;
  uiTextFixedX = -1;
  uiTextFixedY = -1;
  uiTextTrim = 1;
  uiDownOffset = 3;
  uiTextFixed = 0;
  uiTouchKey = 0;
  uiCanHover = 1;
  uiBackScale = 1;
  startX = x;
  startY = y;
}

// ---- the click ----

eng::ObjectIndex ui_button_ani::group_object() const {
  return eng::object_index_of<ui_button_ani>();
}

void ui_button_ani::report(int num) {
  report_to(uiEventObject, num);
}

// ---- drawing ----

namespace {
/// The place for an alignment of 0, 1 or 2 (near, centre, far); any other alignment keeps to
/// the box's edge, as the push button does.
double aligned(double align, double box_edge, double near, double centre, double far) {
  switch (eng::int64(align)) {
    case 0:
      return near;
    case 1:
      return centre;
    case 2:
      return far;
    default:
      return box_edge;
  }
}
}  // namespace

double ui_button_ani::draw_sprite(double sprite, double sub, double left, double top, double offset,
                                  double blend, double alpha) {
  const eng::AssetIndex spr = eng::index_of(sprite);
  const double sw = eng::sprite_get_width(spr), sh = eng::sprite_get_height(spr);
  // This is the full zoomed box, not the face size reduced by uiBackScale that draw_caption
  // receives.
  const double bw = sprite_width(), bh = sprite_height();
  double xs = uiSpriteScale, ys = uiSpriteScale;
  // A stretched sprite never aligns again.
  if (eng::real_eq(uiSpriteScale, 0)) uiSpriteAlign = uiSpriteAlignV = 0;
  const double w = sw * uiSpriteScale, h = sh * uiSpriteScale;
  double sx = aligned(uiSpriteAlign, left, left, left + eng::div(bw - w, 2), left + bw - w);
  double sy = aligned(uiSpriteAlignV, top, top, top + eng::div(bh - h, 2), top + bh - h);
  if (eng::real_eq(uiSpriteScale, 0)) {
    // Stretched over the whole box, whatever the sprite's origin.
    xs = sw > 0 ? bw / sw : 0;
    // A sprite without a width or height gets scale 0 instead of a division by zero. A sprite 16
    // high with its origin at 8 in a box 64 high gets ys 4 and sy top + 32, which puts its upper
    // edge at top.
    ys = sh > 0 ? bh / sh : 0;
    sx = left + eng::sprite_get_xoffset(spr) * xs;
    sy = top + eng::sprite_get_yoffset(spr) * ys;
  }
  const double angle = uiSpriteAngle + uiAniWobble;
  // A disabled button's sprite is dimmed as its face is.
  if (eng::real_eq(uiEnabled, 0) || eng::real_eq(uiMouseHandle, 0)) alpha = eng::draw_get_alpha();
  eng::draw_sprite_ext(sprite, sub, sx + offset, sy + offset, xs, ys, angle, blend, alpha);
  return angle;
}

void ui_button_ani::draw_caption(const std::string& caption, double left, double top, double bw,
                                 double bh, double offset, double angle) const {
  double tx = aligned(uiAlign, left, left + 5, left + eng::div(bw, 2), left + bw - 5);
  double ty = aligned(uiAlignV, top, top + 5, top + eng::div(bh, 2), top + bh - 5);
  // A fixed place is taken from the pressed position and then pressed again.
  if (eng::real_ne(uiTextFixedX, -1)) tx = x + offset + uiTextFixedX;
  // Each axis is fixed on its own, and -1 leaves it aligned. Fixed places count from the unzoomed
  // x and y: with y 100, uiTextFixedY 4 and a press offset of 3, ty is 107 and the text is drawn
  // at 110.
  if (eng::real_ne(uiTextFixedY, -1)) ty = y + offset + uiTextFixedY;
  eng::draw_set_colour(uiTextColor);
  if (caption.empty()) return;
  if (eng::is_true(uiTextFixed)) {
    eng::draw_text(tx + offset, ty + offset, caption);
  } else {
    eng::draw_text_transformed(tx + offset, ty + offset, caption, uiXscale * curZoomFactorX,
                               uiYscale * curZoomFactorY, angle);
  }
}

void ui_button_ani::draw_touch_bubble(const std::string& caption) {
  // Above the unzoomed, unpressed button, where a finger on the key does not hide it.
  const double left = x - 5, top = y - 70, w = sprite_width() + 10, h = 70;
  eng::draw_roundrect_color_ext(left, top, left + w, top + h, uiRadiusX, uiRadiusY, uiShadowColor,
                                uiShadowColor, false);
  // On a button without a face, this call is also where a uiBackColor2 of 0 becomes uiBackColor.
  set_face_colour();
  eng::draw_roundrect_color_ext(left, top, left + w, top + h, uiRadiusX, uiRadiusY, uiDownColor,
                                uiDownColor, eng::is_true(uiDrawOutline));
  eng::draw_set_colour(uiTextColor);
  // The text hangs from the bubble's centre by the alignments draw has set, so it is centred only
  // when both are 1; the button's zoom does not change its size.
  eng::draw_text_transformed(left + eng::div(w, 2), top + 35, caption, 1.5, 1.5, 0);
}

void ui_button_ani::draw() {
  if (!draw_base()) return;
  double alpha = uiAlpha;
  double blend = uiImageBlend;
  double zoom = uiZoomFactor;
  eng::draw_set_font(uiFont);
  eng::draw_set_halign(uiAlign);
  eng::draw_set_valign(uiAlignV);
  // Pulse and fading change local copies only, so uiZoomFactor and uiAlpha keep their values and
  // the animation does not add up from draw to draw.
  zoom += uiAniPulse;
  curZoomFactorX = curZoomFactorY = zoom;
  alpha -= uiAniFading;
  const bool down = pressed();
  const double offset = down ? uiDownOffset : 0;
  double sprite = uiButtonSprite, sub = uiSpriteIndex;
  if (!down) {
    // The hover tint shows only while hovered.
    if (!eng::is_true(isHovering)) blend = kWhite;
  } else {
    blend = uiBackColor;
    // Without a pressed sprite the normal one and its sub-image stay, and the press shows by tint
    // and offset.
    if (eng::real_ge(uiButtonSpriteDown, 0)) {
      sprite = uiButtonSpriteDown;
      sub = uiSpriteIndexDown;
    }
  }
  double left = x, top = y;
  // The original scales are written back here because an earlier zoomed draw has left them
  // changed, and the box size depends on them.
  if (eng::real_eq(zoom, 1)) {
    image_xscale = uiOrigXscale;
    image_yscale = uiOrigYscale;
    curZoomFactorX = curZoomFactorY = 1;
  } else {
    // Two decimals of zoom, grown about the button's centre; a jello button squashes as it
    // grows.
    zoom = eng::floor(zoom * 100) / 100;
    curZoomFactorX = curZoomFactorY = zoom;
    // The two factors add up to 2: a zoom of 1.25 makes the button a quarter wider and a quarter
    // lower.
    if (eng::is_true(uiPulseJello)) curZoomFactorY = 2 - zoom;
    image_xscale = uiOrigXscale * curZoomFactorX;
    image_yscale = uiOrigYscale * curZoomFactorY;
    // Half of the growth goes to each side: 64 wide at zoom 1.5 is 96, so the left edge moves 16
    // to the left. A zoom below 1 moves it right.
    left = x - eng::div(curZoomFactorX * uiOrigWidth - uiOrigWidth, 2);
    top = y - eng::div(curZoomFactorY * uiOrigHeight - uiOrigHeight, 2);
  }
  // Read after the image scales are set, so the zoom is already included. With a uiBackScale of
  // 0.5 and a box 64 wide, the face is 32 wide and starts 16 further right; without a face the
  // smaller area stays at the corner.
  const double bw = sprite_width() * uiBackScale, bh = sprite_height() * uiBackScale;
  if (eng::is_true(uiDrawBackColor)) {
    left += (sprite_width() - bw) / 2;
    top += (sprite_height() - bh) / 2;
  }
  draw_face(left, top, bw, bh, offset, down);
  draw_flash(left, top, bw, bh, offset);
  double angle = 0;
  if (eng::real_ge(sprite, 0)) angle = draw_sprite(sprite, sub, left, top, offset, blend, alpha);
  const std::string caption = eng::is_true(uiTextTrim)
                                  ? cut_caption(uiTextValue, uiXscale, sprite_width())
                                  : uiTextValue;
  draw_caption(caption, left, top, bw, bh, offset, angle);
  if (eng::is_true(uiTouchKey) && down) draw_touch_bubble(caption);
  eng::draw_set_alpha(backalpha);
}

}  // namespace game
