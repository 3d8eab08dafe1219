// What the kit's push button and animated button share: their press, hold, leave and release
// handling, and the click delivered from alarm 0 one step after the release (or after a press
// flash): the toggle, the exclusive group, the report and the click sound.
#pragma once

#include "engine/object.h"
#include "widgets/ui_defaults.h"

namespace game {

class PushButtonBase : public ui_defaults {
 public:
  double uiButtonState = 0;  ///< 0 up, 1 down (latched by a toggle or a group)
  double uiButtonSprite = -1;
  double uiSpriteIndex = 0;
  double uiSpriteAlign = 1, uiSpriteAlignV = 1;
  double uiSpriteScale = 1;  ///< 0 stretches the sprite over the face
  double uiPressFlash = 0;   ///< 1: a release flashes the face and delays the click
  double uiDownColor = 32768;
  double uiShadowColor = 8421504;
  double uiFlashButton = 0;   ///< 1 while a flash runs
  double uiFlashCounter = 0;  ///< draws counted while flashing; nothing resets it
  double uiBackColor2 = 16711680;
  double uiIsToggle = 0;
  double uiButtonGroup = 0;  ///< above 0: the group whose buttons exclude each other
  double uiButtonLocked = 0;
  double uiEnforceFocus = 1;  ///< 1: a release counts only when the press began here
  double drawpress = 0;       ///< 1 while drawn pressed
  double hasfocus = 0;        ///< 1 while the current press began on this button

  void create() override;
  void left_pressed() override;
  void left_button() override;
  void mouse_leave() override;
  void left_released() override;

  /// Alarm 0: the click (toggle, group, report, click sound).
  void deliver_click();

 protected:
  /// Drawn pressed: latched down or held.
  bool pressed() const;
  /// The draw colour set to the face's, and a second face colour of 0 replaced by the first for
  /// good.
  void set_face_colour();
  /// With the face switched on: the drop shadow 3 pixels right and down (none while latched or
  /// outlined) and the rounded face `offset` right and down, in its two colours, or in the down
  /// colour while pressed.
  void draw_face(double left, double top, double w, double h, double offset, bool down);
  /// While a press flash runs: counts the draw and blinks the down colour over the face, shown
  /// for 3 draws in every 5 at 30 steps a second.
  void draw_flash(double left, double top, double w, double h, double offset);

 private:
  /// The object whose instances form the groups this button belongs to.
  virtual eng::ObjectIndex group_object() const = 0;
  /// Runs user event `num` (0 or more) of the receivers uiEventObject names.
  virtual void report(int num) = 0;
};

/// Runs user event `num` (when it is 0 or more) of whatever `receiver` names, with the caller as
/// the other instance: every instance of an object, one instance by its id, or one of the
/// engine's special targets; noone, or a value naming no instance, reaches nobody.
void report_to(double receiver, double num);

}  // namespace game
