/*
 * Turns a press and a release on a button into one delayed click, and draws its face, shadow and
 * flash. The mouse handlers keep two flags: drawpress for how the button looks, hasfocus for
 * whether a release may count. The release only arms alarm 0. deliver_click, run from that alarm,
 * settles uiButtonState, clears both flags and then reports, so the button looks pressed until the
 * click is delivered.
 */
#include "widgets/push_button_base.h"

#include "engine/gfx.h"
#include "engine/math.h"
#include "engine/rooms.h"
#include "engine/runtime.h"

namespace game {

void report_to(double receiver, double num) {
  if (eng::real_eq(receiver, eng::noone) || !eng::real_ge(num, 0)) return;
  eng::event_user(static_cast<eng::InstanceId>(eng::index_of(receiver)),
                  static_cast<int>(eng::int64(num)));
}

void PushButtonBase::create() {
  ui_defaults::create();
  uiAlignV = 1;
  uiButtonState = 0;
  uiButtonSprite = -1;
  uiSpriteIndex = 0;
  uiSpriteAlign = 1;
  uiSpriteAlignV = 1;
  uiSpriteScale = 1;
  uiPressFlash = 0;
  uiDownColor = 32768;
  uiShadowColor = 8421504;
  uiFlashButton = 0;
  uiFlashCounter = 0;
  uiAlign = 1;
  uiTextColor = 16777215;
  uiBackColor = 8388608;
  uiBackColor2 = 16711680;
  uiIsToggle = 0;
  uiButtonGroup = 0;
  uiButtonLocked = 0;
  uiEnforceFocus = 1;
  drawpress = 0;
  hasfocus = 0;
  inForm = 1;
}

bool PushButtonBase::pressed() const {
  return eng::real_eq(uiButtonState, 1) || eng::real_ge(drawpress, 1);
}

void PushButtonBase::set_face_colour() {
  eng::draw_set_colour(uiBackColor);
  // The replacement is stored, so a later change of uiBackColor no longer carries over to the
  // second colour.
  if (eng::real_eq(uiBackColor2, 0)) uiBackColor2 = uiBackColor;
}

void PushButtonBase::draw_face(double left, double top, double w, double h, double offset,
                               bool down) {
  if (!eng::is_true(uiDrawBackColor)) return;
  // A latched button has no shadow; a held one keeps it and its face moves onto it.
  if (eng::real_eq(uiButtonState, 0) && eng::real_eq(uiDrawOutline, 0)) {
    constexpr double kShadow = 3;
    eng::draw_set_colour(uiShadowColor);
    eng::draw_roundrect_color_ext(left + kShadow, top + kShadow, left + w + kShadow,
                                  top + h + kShadow, uiRadiusX, uiRadiusY, uiShadowColor,
                                  uiShadowColor, false);
  }
  // Goes before the face is drawn, as it may rewrite uiBackColor2, which the next call reads.
  set_face_colour();
  eng::draw_roundrect_color_ext(left + offset, top + offset, left + w + offset, top + h + offset,
                                uiRadiusX, uiRadiusY, down ? uiDownColor : uiBackColor,
                                down ? uiDownColor : uiBackColor2, eng::is_true(uiDrawOutline));
}

void PushButtonBase::draw_flash(double left, double top, double w, double h, double offset) {
  if (!eng::is_true(uiFlashButton)) return;
  uiFlashCounter += 1;
  const double t = eng::room_speed / 30.0;
  // At a room_speed of 60, t is 2, so the colour shows while the counter modulo 10 is below 6.
  if (eng::real_lt(eng::real_mod(uiFlashCounter, 5 * t), 3 * t)) {
    eng::draw_set_colour(uiDownColor);
    eng::draw_roundrect_color_ext(left + offset, top + offset, left + w + offset, top + h + offset,
                                  uiRadiusX, uiRadiusY, uiDownColor, uiDownColor, false);
  }
}

void PushButtonBase::left_pressed() {
  if (!takes_input()) return;
  // The focus moves even to a locked button.
  ui_defaults::left_pressed();
  if (eng::is_true(uiButtonLocked)) return;
  drawpress = 1;
  hasfocus = 1;
}

void PushButtonBase::left_button() {
  if (!takes_input() || eng::is_true(uiButtonLocked)) return;
  // Sliding onto the button with the mouse held makes it look pressed, but without hasfocus an
  // enforced release gives no click.
  drawpress = 1;
  // Held over the button again after leaving it: the press still began here.
  if (eng::real_eq(uiFocusID, id)) hasfocus = 1;
}

void PushButtonBase::mouse_leave() {
  ui_defaults::mouse_leave();
  if (!takes_input() || eng::is_true(uiButtonLocked)) return;
  drawpress = 0;
  hasfocus = 0;
}

void PushButtonBase::left_released() {
  if (!takes_input()) return;
  if (eng::real_ge(uiEnforceFocus, 1) && eng::real_eq(hasfocus, 0)) {
    drawpress = 0;
    return;
  }
  if (eng::is_true(uiButtonLocked)) return;
  if (eng::is_true(uiPressFlash)) {
    // At 30 steps a second this waits 10 steps. Another release during the wait sets the alarm
    // again, so the two give one click.
    alarm[0] = eng::div(eng::room_speed, 3);
    uiFlashButton = 1;
  } else {
    alarm[0] = 1;
  }
}

void PushButtonBase::deliver_click() {
  // In a group the toggle has no lasting effect: the state ends as 1 whatever it was, so clicking
  // a latched group button leaves it latched.
  if (eng::is_true(uiIsToggle)) uiButtonState = eng::real_eq(uiButtonState, 1) ? 0 : 1;
  if (eng::real_gt(uiButtonGroup, 0)) {
    // Counted again before each instance, this button included.
    const eng::ObjectIndex buttons = group_object();
    for (int i = 0; i < eng::instance_number(buttons); ++i) {
      auto* b = eng::as<PushButtonBase>(eng::instance_find(buttons, i));
      if (b && eng::real_eq(b->uiButtonState, 1) && eng::real_eq(b->uiButtonGroup, uiButtonGroup))
        b->uiButtonState = 0;
    }
    // Has to follow the loop, which clears this button along with the rest of its group.
    uiButtonState = 1;
  }
  // Reset before the report, so a receiver that reads this button finds it released and its
  // uiButtonState final.
  drawpress = 0;
  hasfocus = 0;
  uiFlashButton = 0;
  const double n = uiEventNum;
  if (eng::real_ne(uiEventObject, eng::noone) && eng::real_ge(n, 0))
    report(static_cast<int>(eng::int64(n)));
  soundindex = 1;
  event_user(10);
}

}  // namespace game
