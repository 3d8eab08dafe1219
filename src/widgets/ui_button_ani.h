// The widget kit's animated push button: a rounded body with a drop shadow, an optional sprite and
// a caption, drawn pressed while held or switched on, zoomed about its centre, and a click
// delivered by alarm 0 one step after the release (or after a short press flash).
#pragma once

#include "widgets/push_button_base.h"

namespace game {

class ui_button_ani : public PushButtonBase {
 public:
  double uiButtonSpriteDown = -1;  ///< drawn instead while pressed; -1 keeps uiButtonSprite
  double uiSpriteIndexDown = 0;
  double uiSpriteAngle = 0;
  double uiTextFixedX = -1, uiTextFixedY = -1;
  double uiTextTrim = 1;
  double uiDownOffset = 3;
  double uiTextFixed = 0;
  double uiTouchKey = 0;
  double uiBackScale = 1;
  double startX = 0, startY = 0;
  double curZoomFactorX = 1, curZoomFactorY = 1;

  static void events(eng::EventTable<ui_button_ani>& t);

  void create() override;
  void draw() override;

 private:
  /// Animated buttons and images group among themselves.
  eng::ObjectIndex group_object() const override;
  /// To every instance of an object, or to one instance by its id.
  void report(int num) override;
  /// The body's shadow and its two-colour fill, moved by the press offset while pressed.
  void draw_body(double left, double top, double offset, bool pressed) const;
  /// Turned with the sprite (angle 0 without one).
  void draw_caption(double left, double top, double offset, double angle) const;
};

}  // namespace game
