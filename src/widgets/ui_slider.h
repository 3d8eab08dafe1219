// The widget kit's slider: a horizontal track and a round handle dragged along it with the left
// button; the value between uiMin and uiMax is reported while it is dragged, snapped toward zero
// to a multiple of uiInterval when drawn, and can be shown as text in a label.
#pragma once

#include "engine/object.h"
#include "widgets/ui_defaults.h"

namespace game {

class ui_slider : public ui_defaults {
 public:
  double uiMax = 100;
  double uiMin = 1;
  double uiInterval = 5;  ///< 0: no snapping
  double uiValue = 50;
  double uiLineWidth = 5;          ///< the track's thickness in pixels
  double uiBackColor2 = 16711680;  ///< the track's bottom edge; 0: as uiBackColor
  double uiHiliteColor2 = 8421376;
  double uiSlideSprite = -1;  ///< drawn as the handle; -1: a circle
  /// The widget whose uiTextValue shows the value after every draw; noone for none.
  double uiUpdateLabel = eng::noone;
  double mouse_move = 0;                    ///< 1 while the handle is dragged
  double select_xpos = 0, select_ypos = 0;  ///< the handle's centre, set by every draw
  double last_per = 0;                      ///< the value at which the click last ticked
  /// The handle's radius, the margin at both ends of its run and the grab distance (pixels).
  double uiSelectSize = 0;

  static void events(eng::EventTable<ui_slider>& t);

  void create() override;
  /// Grabs the handle when the press lies within uiSelectSize of it, horizontally.
  void left_pressed() override;
  /// While dragged, follows the mouse every step the button is held over the slider.
  void left_button() override;
  /// The last update of a drag, and its end.
  void left_released() override;
  void draw() override;

  /// User event 0: ticks on a changed value, takes the value from the mouse and reports it.
  void update_from_mouse();

 private:
  /// The value snapped toward zero to a multiple of uiInterval.
  double snapped(double value) const;
};

}  // namespace game
