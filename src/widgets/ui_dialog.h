// The widget kit's dialog: a box with a title, a subtitle, up to four buttons, an optional check
// box and up to two labelled edit boxes (the second masked). Shown on request with a fade-in, it
// is modal while shown; a click on one of its buttons records the answer, fades the dialog out
// and passes the click on to the receiver its creator named, which reads the answer from it.
#pragma once

#include "widgets/ui_defaults.h"

namespace game {

class ui_dialog : public ui_defaults {
 public:
  static constexpr int kButtons = 4;

  double uiBackColor2 = 8388608;  ///< 0: the next draw makes it uiBackColor
  double uiShadowColor = 4210752;
  double uiDialogSprite = -1;
  double uiSpriteIndex = 0;
  double uiSpriteScale = 1;  ///< 0 stretches uiDialogSprite over the dialog
  double uiDialogWidth = 32;
  double uiDialogPosY = -1;    ///< -1: centred vertically in the room
  double uiDialogPosX = -1;    ///< -1: centred horizontally in the room
  double uiDialogResult = -1;  ///< the button clicked last, 1 to 4; -1 none or an unknown control
  double uiNumButtons = kButtons;
  double uiButtonHeight = 50;
  double uiDrawRounded = 1;
  double uiShowDialog = 0;  ///< the creator's request to show the dialog
  double uiSetModal = 0;
  double panelfocused = 0;  ///< 1 while the modal state is in force
  double uiTitle = eng::noone;
  double uiSubTitle = eng::noone;
  double uiCheckBox = eng::noone;
  double uiButtons1 = eng::noone, uiButtons2 = eng::noone, uiButtons3 = eng::noone,
         uiButtons4 = eng::noone;
  double uiEditBox1 = eng::noone;
  double uiEditBox2 = eng::noone;
  double curb = eng::noone;
  double butspace = 0;

  static void events(eng::EventTable<ui_dialog>& t);

  void create() override;
  /// Takes the nine children and its easing controllers with it.
  void destroy() override;
  void step() override;
  void room_end() override;
  void draw() override;

  /// User event 0: a button's report (`other` is the button): the answer, the fade-out, the end
  /// of the modal state and the receiver's user event.
  void button_report();
  /// User event 1: places the children and sizes and centres the dialog.
  void layout();
  /// User event 3: every widget outside the dialog stops taking the mouse; the dialog moves in
  /// front of them.
  void modal_on();
  /// User event 4: every widget outside the dialog takes the mouse again.
  void modal_off();

  /// The id of button i, 1 to 4.
  double button(int i) const;

 private:
  void destroy_children() const;
  void draw_background(double& left, double& top);
};

}  // namespace game
