/*
 * Draws the push button from back to front (shadow, face, flash, sprite, caption) and passes its
 * click on as a user event. Drawing is one pass through draw, which works out a single press
 * offset, shares it with draw_sprite, and sets image_blend before draw_sprite reads it. The click
 * takes another path: alarm 0 runs deliver_click, and report hands the event number to
 * report_to_object, which filters the receiver.
 */
#include "widgets/ui_button.h"

#include <string>

#include "engine/assets.h"
#include "engine/gfx.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "engine/strings.h"
#include "engine/text.h"
#include "widgets/caption_trim.h"

namespace game {

namespace {
constexpr double kWhite = 16777215;
/// How far a pressed face, sprite and caption move right and down, and the shadow's offset.
constexpr double kPressOffset = 3;
/// The caption's and the aligned sprite's distance from the edges.
constexpr double kMargin = 5;
}  // namespace

void report_to_object(double receiver, double num) {
  if (eng::real_eq(receiver, eng::noone)) return;
  const eng::ObjectIndex obj = eng::index_of(receiver);
  // A negative num means no event: -1 runs nothing, while 0 runs user event 0.
  if (!eng::object_exists(obj) || !eng::real_ge(num, 0)) return;
  eng::event_user(obj, static_cast<int>(eng::int64(num)));
}

void ui_button::events(eng::EventTable<ui_button>& t) {
  t.alarm(0, &ui_button::deliver_click);
}

eng::ObjectIndex ui_button::group_object() const {
  return eng::object_index_of<ui_button>();
}

void ui_button::report(int num) {
  report_to_object(uiEventObject, num);
}

// ---- drawing ----

std::string ui_button::fitted_caption() const {
  return cut_caption(uiTextValue, uiXscale, sprite_width(), 2);
}

void ui_button::draw_sprite(double offset) const {
  const eng::AssetIndex spr = eng::index_of(uiButtonSprite);
  const double bw = sprite_width(), bh = sprite_height();
  // A scale of 0 chooses stretching: on a 64 x 32 face the sprite is 62 x 30 and ends at the
  // face's right and bottom edges.
  if (eng::real_eq(uiSpriteScale, 0)) {
    // Stretched over the face less two pixels at the left and the top.
    eng::draw_sprite_stretched_ext(spr, uiSpriteIndex, x + 2 + offset, y + 2 + offset, bw - 2,
                                   bh - 2, image_blend, uiAlpha);
    return;
  }
  const double w = eng::sprite_get_width(spr) * uiSpriteScale;
  const double h = eng::sprite_get_height(spr) * uiSpriteScale;
  const std::int64_t align = eng::int64(uiSpriteAlign), valign = eng::int64(uiSpriteAlignV);
  // With a button 100 wide and a sprite 40 wide, alignments 0, 1 and 2 give x + 5, x + 30 and x +
  // 55.
  const double sx = align == 0   ? x + kMargin
                    : align == 1 ? x + eng::div(bw - w, 2)
                    : align == 2 ? x + bw - w - kMargin
                                 : x;
  const double sy = valign == 0   ? y + kMargin
                    : valign == 1 ? y + eng::div(bh - h, 2)
                    : valign == 2 ? y + bh - h - kMargin
                                  : y;
  eng::draw_sprite_stretched_ext(spr, uiSpriteIndex, sx + offset, sy + offset, w, h, image_blend,
                                 uiAlpha);
}

void ui_button::draw() {
  if (!draw_base()) return;
  // Set before the caption is measured, because string_height works in the current font.
  eng::draw_set_font(uiFont);
  eng::draw_set_halign(uiAlign);
  // The vertical place is worked out below from the measured height, so the text must hang from
  // its top or it would be shifted twice.
  eng::draw_set_valign(eng::fa_top);
  const double w = sprite_width(), h = sprite_height();
  const bool down = pressed();
  const double o = down ? kPressOffset : 0;
  const bool face = eng::is_true(uiDrawBackColor);
  // A latched button has no shadow; a held one keeps it and its face moves onto it.
  if (face && eng::real_eq(uiButtonState, 0) && eng::real_eq(uiDrawOutline, 0)) {
    eng::draw_set_colour(uiShadowColor);
    eng::draw_roundrect_color_ext(x + kPressOffset, y + kPressOffset, x + w + kPressOffset,
                                  y + h + kPressOffset, uiRadiusX, uiRadiusY, uiShadowColor,
                                  uiShadowColor, false);
  }
  if (face) {
    eng::draw_set_colour(uiBackColor);
    // A second colour of 0 means a flat face. The copy stays in the field, so a later change of
    // uiBackColor does not carry over to uiBackColor2.
    if (eng::real_eq(uiBackColor2, 0)) uiBackColor2 = uiBackColor;
    eng::draw_roundrect_color_ext(x + o, y + o, x + w + o, y + h + o, uiRadiusX, uiRadiusY,
                                  down ? uiDownColor : uiBackColor,
                                  down ? uiDownColor : uiBackColor2, eng::is_true(uiDrawOutline));
  }
  if (eng::is_true(uiFlashButton)) {
    // Shown for 3 draws in every 5 at 30 steps a second.
    uiFlashCounter += 1;
    // At 60 steps a second t is 2, so the flash is lit for 6 draws in every 10 and keeps its pace
    // in real time.
    const double t = eng::room_speed / 30.0;
    if (eng::real_lt(eng::real_mod(uiFlashCounter, 5 * t), 3 * t)) {
      eng::draw_set_colour(uiDownColor);
      eng::draw_roundrect_color_ext(x + o, y + o, x + w + o, y + h + o, uiRadiusX, uiRadiusY,
                                    uiDownColor, uiDownColor, false);
    }
  }
  image_blend = down ? uiBackColor : kWhite;
  if (eng::real_ge(uiButtonSprite, 0)) draw_sprite(o);

  const std::string caption = fitted_caption();
  const std::int64_t align = eng::int64(uiAlign), valign = eng::int64(uiAlignV);
  const double th = eng::string_height(caption) * uiYscale;
  // This is an anchor, not the left edge: the horizontal alignment set above makes the text run
  // right from it, centre on it or end at it.
  const double tx = align == 0   ? x + kMargin
                    : align == 1 ? x + eng::div(w, 2)
                    : align == 2 ? x + w - kMargin
                                 : x;
  const double ty = valign == 0   ? y + kMargin
                    : valign == 1 ? y + eng::div(h - th, 2)
                    : valign == 2 ? y + h - th
                                  : y;
  eng::draw_set_colour(uiTextColor);
  if (!caption.empty()) {
    eng::draw_text_transformed(tx + o, ty + o, caption, uiXscale, uiYscale, 0);
  }
  eng::draw_set_alpha(backalpha);
}

}  // namespace game
