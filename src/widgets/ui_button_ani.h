// The widget kit's animated push button: a rounded body with a drop shadow, an optional sprite and
// a caption, drawn pressed while held or switched on, zoomed about its centre, and a click
// delivered by alarm 0 one step after the release (or after a short press flash).
#pragma once

#include "widgets/ui_defaults.h"

namespace game {

class ui_button_ani : public ui_defaults {
 public:
  double uiButtonState = 0;  ///< 1 while a toggle is on or a group button is the selected one
  double uiButtonSprite = -1;
  double uiSpriteIndex = 0;
  double uiButtonSpriteDown = -1;
  double uiSpriteIndexDown = 0;
  double uiSpriteAlign = 1, uiSpriteAlignV = 1;
  double uiSpriteScale = 1;  ///< 0 stretches the sprite over the whole button
  double uiPressFlash = 0;
  double uiDownColor = 32768;
  double uiFlashButton = 0;
  double uiFlashCounter = 0;
  double uiBackColor2 = 16711680;
  double uiShadowColor = 8421504;
  double uiIsToggle = 0;
  double uiButtonGroup = 0;
  double uiButtonLocked = 0;
  double uiSpriteAngle = 0;
  double uiEnforceFocus = 1;
  double uiTextFixedX = -1, uiTextFixedY = -1;
  double uiTextTrim = 1;
  double uiDownOffset = 3;
  double drawpress = 0;  ///< 1 while the left button is held on the button
  double hasfocus = 0;   ///< 1 once the left button went down on the button
  double uiTextFixed = 0;
  double uiTouchKey = 0;
  double uiBackScale = 1;
  double startX = 0, startY = 0;
  double curZoomFactorX = 1, curZoomFactorY = 1;

  static void events(eng::EventTable<ui_button_ani>& t);

  void create() override;
  void left_pressed() override;
  void left_button() override;
  void mouse_leave() override;
  void left_released() override;
  void draw() override;

  /// Alarm 0: the click (toggle, group, report to uiEventObject, click feedback).
  void deliver_click();

 private:
  /// The body's shadow and its two-colour fill, moved by the press offset while pressed.
  void draw_body(double left, double top, double offset, bool pressed) const;
  /// Turned with the sprite (angle 0 without one).
  void draw_caption(double left, double top, double offset, double angle) const;
};

}  // namespace game
