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
  eng::event_user(static_cast<eng::InstanceId>(eng::index_of(uiEventObject)), num);
}

// ---- drawing ----

void ui_button_ani::draw_body(double left, double top, double offset, bool pressed) const {
  const double w = sprite_width(), h = sprite_height();
  if (eng::real_eq(uiButtonState, 0) && eng::real_eq(uiDrawOutline, 0)) {
    eng::draw_roundrect_color_ext(left + 3, top + 3, left + w + 3, top + h + 3, uiRadiusX,
                                  uiRadiusY, uiShadowColor, uiShadowColor, false);
  }
  eng::draw_set_colour(uiBackColor);
  const double fill2 = eng::real_eq(uiBackColor2, 0) ? uiBackColor : uiBackColor2;
  eng::draw_roundrect_color_ext(left + offset, top + offset, left + w + offset, top + h + offset,
                                uiRadiusX, uiRadiusY, pressed ? uiDownColor : uiBackColor,
                                pressed ? uiDownColor : fill2, eng::is_true(uiDrawOutline));
}

void ui_button_ani::draw_caption(double left, double top, double offset, double angle) const {
  if (uiTextValue.empty()) return;
  const double w = sprite_width(), h = sprite_height();
  const std::string caption =
      eng::is_true(uiTextTrim) ? trim_caption(uiTextValue, uiXscale, w) : uiTextValue;
  const int align = static_cast<int>(eng::int64(uiAlign));
  const int valign = static_cast<int>(eng::int64(uiAlignV));
  double tx = align == 0 ? left + 5 : align == 1 ? left + eng::div(w, 2) : left + w - 5;
  double ty = valign == 0 ? top + 5 : valign == 1 ? top + eng::div(h, 2) : top + h - 5;
  if (eng::real_ne(uiTextFixedX, -1)) tx = x + offset + uiTextFixedX;
  if (eng::real_ne(uiTextFixedY, -1)) ty = y + offset + uiTextFixedY;
  eng::draw_set_colour(uiTextColor);
  // Stand-in: the unscaled caption (uiTextFixed) and the touch-key bubble come with the full
  // button.
  eng::draw_text_transformed(tx + offset, ty + offset, caption, uiXscale * curZoomFactorX,
                             uiYscale * curZoomFactorY, angle);
}

void ui_button_ani::draw() {
  if (!draw_base()) return;
  double alpha = uiAlpha - uiAniFading;
  double zoom = uiZoomFactor + uiAniPulse;
  eng::draw_set_font(uiFont);
  eng::draw_set_halign(uiAlign);
  eng::draw_set_valign(uiAlignV);
  const bool down = pressed();
  const double offset = down ? uiDownOffset : 0;
  double sprite = uiButtonSprite, sub = uiSpriteIndex;
  double blend = eng::is_true(isHovering) ? uiImageBlend : kWhite;
  if (down) {
    blend = uiBackColor;
    if (eng::real_ge(uiButtonSpriteDown, 0)) {
      sprite = uiButtonSpriteDown;
      sub = uiSpriteIndexDown;
    }
  }
  double left = x, top = y;
  if (eng::real_eq(zoom, 1)) {
    image_xscale = uiOrigXscale;
    image_yscale = uiOrigYscale;
    curZoomFactorX = curZoomFactorY = 1;
  } else {
    // Two decimals of zoom, grown about the button's centre.
    zoom = eng::floor(zoom * 100) / 100;
    curZoomFactorX = zoom;
    curZoomFactorY = eng::real_ge(uiPulseJello, 1) ? 2 - zoom : zoom;
    image_xscale = uiOrigXscale * curZoomFactorX;
    image_yscale = uiOrigYscale * curZoomFactorY;
    left = x - eng::div(curZoomFactorX * uiOrigWidth - uiOrigWidth, 2);
    top = y - eng::div(curZoomFactorY * uiOrigHeight - uiOrigHeight, 2);
  }
  if (eng::is_true(uiDrawBackColor)) draw_body(left, top, offset, down);
  // Stand-in: the press flash's blink over the body comes with the full button.
  double angle = 0;
  if (eng::real_ge(sprite, 0)) {
    const double sw = eng::sprite_get_width(eng::index_of(sprite));
    const double sh = eng::sprite_get_height(eng::index_of(sprite));
    double xs = uiSpriteScale, ys = uiSpriteScale;
    if (eng::real_eq(uiSpriteScale, 0)) {
      uiSpriteAlign = 0;
      uiSpriteAlignV = 0;
    }
    const double w = sw * uiSpriteScale, h = sh * uiSpriteScale;
    const int align = static_cast<int>(eng::int64(uiSpriteAlign));
    const int valign = static_cast<int>(eng::int64(uiSpriteAlignV));
    double sx = align == 0   ? left
                : align == 1 ? left + eng::div(sprite_width() - w, 2)
                             : left + sprite_width() - w;
    double sy = valign == 0   ? top
                : valign == 1 ? top + eng::div(sprite_height() - h, 2)
                              : top + sprite_height() - h;
    if (eng::real_eq(uiSpriteScale, 0)) {
      // Stretched over the whole rectangle, whatever the sprite's origin.
      xs = sw > 0 ? sprite_width() / sw : 0;
      ys = sh > 0 ? sprite_height() / sh : 0;
      sx = left + eng::sprite_get_xoffset(eng::index_of(sprite)) * xs;
      sy = top + eng::sprite_get_yoffset(eng::index_of(sprite)) * ys;
    }
    angle = uiSpriteAngle + uiAniWobble;
    if (eng::real_eq(uiEnabled, 0) || eng::real_eq(uiMouseHandle, 0)) alpha = eng::draw_get_alpha();
    eng::draw_sprite_ext(sprite, sub, sx + offset, sy + offset, xs, ys, angle, blend, alpha);
  }
  draw_caption(left, top, offset, angle);
  eng::draw_set_alpha(backalpha);
}

}  // namespace game
