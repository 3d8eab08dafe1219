// The widget kit's animated push button: it clicks as the push button does, groups with the other
// animated buttons and reports to an object's instances or to one instance; its face, sprite and
// caption follow the widget's zoom, pulse, jello squash, wobble, fading and hover tint, its sprite
// turns and changes while pressed, and a touch key shows its caption in a bubble while pressed.
#pragma once

#include <string>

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
  /// The sprite placed in the box at (left, top), turned by its angle and the wobble; returns
  /// the angle.
  double draw_sprite(double sprite, double sub, double left, double top, double offset,
                     double blend, double alpha);
  /// Aligned in the face of bw by bh at (left, top), or at its fixed place; zoomed and turned
  /// with the sprite (angle 0 without one), or drawn plain when uiTextFixed is on.
  void draw_caption(const std::string& caption, double left, double top, double bw, double bh,
                    double offset, double angle) const;
  /// The pressed touch key's caption enlarged in a bubble above the button.
  void draw_touch_bubble(const std::string& caption);
};

}  // namespace game
