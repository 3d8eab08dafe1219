/*
 * Draws a horizontal level bar and steps its animation inside the draw call, so moving and
 * blinking go by draws, not by time. draw() settles the bar's box, has advance_value() bring
 * curValue nearer to the requested value, and only then turns curValue into a fill width and a
 * colour. zone_colour() also leaves drawFlash behind, which the sprite fill and the plain fill
 * both read, so it has to run before either. The layers go down as background, backing sprite,
 * fill and outline, each over the one before.
 */
#include "widgets/ui_gauge.h"

#include "engine/assets.h"
#include "engine/gfx.h"
#include "engine/math.h"

namespace game {

namespace {
constexpr double kTrackColour = 8421504;
constexpr double kTrackAlpha = 0.5;

/// A stored sprite, or noone when it names no sprite (so a bad index draws as none).
double sprite_or_none(double spr) {
  // Answered first, so that noone itself is never looked up as a sprite index.
  if (eng::real_eq(spr, eng::noone)) return eng::noone;
  return eng::sprite_exists(eng::index_of(spr)) ? spr : eng::noone;
}
}  // namespace

void ui_gauge::create() {
  ui_defaults::create();
  uiDrawBackColor = 1;
  uiBackColor = 12632256;
  uiValue = 100;
  uiBarColor = 32768;
  uiBarLevel = 35;
  uiBarColor2 = 65535;
  uiBarLevel2 = 10;
  uiBarColor3 = 255;
  uiBarFlash = 15;
  uiDrawSquare = 0;
  uiAniDraw = 1;
  uiAniSpeed = 1;
  uiBarSprite = eng::noone;
  uiBackSprite = eng::noone;
  uiSpriteScale = 1;
  uiSetValue = -1;
  curValueMove = 0;
  curValue = -1;
  curAniCounter = 0;
}

void ui_gauge::advance_value() {
  if (!eng::real_eq(uiSetValue, -1)) {
    // A speed of 0 or less would never arrive: such a gauge shows a new value at once.
    if (eng::is_true(uiAniDraw) && eng::real_gt(uiAniSpeed, 0)) {
      if (eng::real_eq(curValue, -1)) {
        curValue = uiSetValue;  // the first value shows at once
      } else {
        // Measured from the shown value, so a request in the middle of a move replaces what was
        // left of the old one.
        curValueMove = uiSetValue - curValue;
      }
    } else {
      curValue = uiSetValue;
      curValueMove = 0;
    }
    uiValue = uiSetValue;
    uiSetValue = -1;
  }
  // Without an earlier request the first draw starts from uiValue; later draws no longer read it.
  if (eng::real_eq(curValue, -1)) curValue = uiValue;
  if (!eng::real_gt(uiAniSpeed, 0)) {
    curValue += curValueMove;
    curValueMove = 0;
  } else if (curValueMove > 0) {
    curValue += eng::min(curValueMove, uiAniSpeed);
    // Stopping at 0 keeps the bar from overshooting: with 2 left at speed 4 it moves 2 and the
    // rest becomes 0, not -2.
    curValueMove = eng::max(curValueMove - uiAniSpeed, 0);
  } else if (curValueMove < 0) {
    curValue -= eng::min(-curValueMove, uiAniSpeed);
    curValueMove = eng::min(curValueMove + uiAniSpeed, 0);
  }
}

// Each critical call moves the blink count on, so this may run only once a draw. The upper zone is
// tested first, which relies on uiBarLevel lying above uiBarLevel2.
double ui_gauge::zone_colour() {
  drawFlash = 1;
  if (curValue >= uiBarLevel) return uiBarColor;
  if (curValue >= uiBarLevel2) return uiBarColor2;
  // The count is tested before it grows, so with a period of 15 critical draws 2, 17 and 32 blink
  // off.
  if (eng::real_gt(uiBarFlash, 0) && eng::real_eq(eng::real_mod(curAniCounter, uiBarFlash), 1)) {
    drawFlash = 0;
  }
  curAniCounter += 1;
  return uiBarColor3;
}

void ui_gauge::draw_sprite_bar(double bar, double bx, double by, double bw, double bh, double barw,
                               double colour) const {
  const auto spr = eng::index_of(bar);
  const double sw = eng::sprite_get_width(spr), sh = eng::sprite_get_height(spr);
  // The track shows the whole bar, also in the draws in which the fill blinks off.
  eng::draw_sprite_stretched_ext(bar, 0, bx, by, sw, bh, kTrackColour, kTrackAlpha);
  // The caps keep their own width and the middle takes the rest: 136 of 200 pixels with caps of
  // 32.
  eng::draw_sprite_stretched_ext(bar, 1, bx + sw, by, bw - 2 * sw, bh, kTrackColour, kTrackAlpha);
  eng::draw_sprite_stretched_ext(bar, 2, bx + bw - sw, by, sw, bh, kTrackColour, kTrackAlpha);
  if (!eng::is_true(drawFlash)) return;
  if (barw > 2 * sw) {
    eng::draw_sprite_stretched_ext(bar, 0, bx, by, sw, bh, colour, 1);
    eng::draw_sprite_stretched_ext(bar, 1, bx + sw, by, barw - 2 * sw, bh, colour, 1);
    eng::draw_sprite_stretched_ext(bar, 2, bx + barw - sw, by, sw, bh, colour, 1);
    return;
  }
  // Too short for both caps whole: the left part of the left cap, then the right part of the
  // right one.
  const double half = eng::max(eng::div(barw, 2), 0);
  if (!eng::real_gt(half, 0)) return;
  // This call takes a scale instead of a size, hence bh / sh.
  eng::draw_sprite_part_ext(bar, 0, 0, 0, half, sh, bx, by, 1, bh / sh, colour, 1);
  eng::draw_sprite_part_ext(bar, 2, sw - half, 0, half - 1, sh, bx + half, by, 1, bh / sh, colour,
                            1);
}

void ui_gauge::draw() {
  // Leaving here keeps a pending request and the blink count as they are until a draw goes
  // through.
  if (!draw_base()) return;
  if (eng::is_true(uiDrawSquare)) uiRadiusX = uiRadiusY = 0;
  const double w = sprite_width(), h = sprite_height();
  double bx = x, by = y, bw = w, bh = h;
  const double back = sprite_or_none(uiBackSprite);
  const auto bspr = eng::index_of(back);
  const bool stretched = eng::real_eq(uiSpriteScale, 0);
  if (!eng::real_eq(back, eng::noone)) {
    const double sx = stretched ? w / eng::sprite_get_width(bspr) : uiSpriteScale;
    const double sy = stretched ? h / eng::sprite_get_height(bspr) : uiSpriteScale;
    // A box starting at column 4, at scale 2, puts the bar 8 pixels right of x.
    bx = x + eng::sprite_get_bbox_left(bspr) * sx;
    by = y + eng::sprite_get_bbox_top(bspr) * sy;
    bw = (eng::sprite_get_bbox_right(bspr) - eng::sprite_get_bbox_left(bspr)) * sx;
    bh = (eng::sprite_get_bbox_bottom(bspr) - eng::sprite_get_bbox_top(bspr)) * sy;
  }
  const bool framed = eng::is_true(uiDrawBackColor);
  if (framed) {
    eng::draw_roundrect_color_ext(bx, by, bx + bw, by + bh, uiRadiusX, uiRadiusY, uiBackColor,
                                  uiBackColor, false);
  }
  advance_value();
  // Not clamped: 150 on a bar 200 wide gives a fill of 300.
  const double barw = eng::round(curValue / 100 * bw);
  const double colour = zone_colour();
  if (!eng::real_eq(back, eng::noone)) {
    eng::draw_sprite_stretched_ext(
        back, 0, x, y, stretched ? w : eng::sprite_get_width(bspr) * uiSpriteScale,
        stretched ? h : eng::sprite_get_height(bspr) * uiSpriteScale, image_blend, uiAlpha);
  }
  const double bar = sprite_or_none(uiBarSprite);
  if (!eng::real_eq(bar, eng::noone)) {
    draw_sprite_bar(bar, bx, by, bw, bh, barw, colour);
  } else if (curValue > 0 && eng::is_true(drawFlash)) {
    eng::draw_roundrect_color_ext(bx, by, bx + barw, by + bh, uiRadiusX, uiRadiusY, colour, colour,
                                  false);
  }
  if (framed) {
    eng::draw_roundrect_color_ext(bx, by, bx + bw, by + bh, uiRadiusX, uiRadiusY, uiBorderColor,
                                  uiBorderColor, true);
  }
  eng::draw_set_alpha(backalpha);
}

}  // namespace game
