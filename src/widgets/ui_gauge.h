// The widget kit's gauge: a level bar filled to a percentage of its width, green, yellow or red
// by zone, blinking in the red zone and moving smoothly to a newly set value. It takes no input.
#pragma once

#include "engine/ids.h"
#include "widgets/ui_defaults.h"

namespace game {

class ui_gauge : public ui_defaults {
 public:
  double uiValue = 100;  ///< percent of the width; the start value, then the last one requested
  double uiBarColor = 32768;  ///< at or above uiBarLevel
  double uiBarLevel = 35;
  double uiBarColor2 = 65535;  ///< from uiBarLevel2 up to below uiBarLevel
  double uiBarLevel2 = 10;
  double uiBarColor3 = 255;         ///< below uiBarLevel2: the critical zone
  double uiBarFlash = 15;           ///< blink period in draws in the critical zone; 0 or less: none
  double uiDrawSquare = 0;          ///< 1: square corners from the next draw on
  double uiAniDraw = 1;             ///< 1: a new value is reached gradually
  double uiBarSprite = eng::noone;  ///< frames 0, 1, 2: left cap, middle, right cap
  double uiBackSprite = eng::noone;  ///< a backing sprite whose bounding box holds the bar
  double uiSpriteScale = 1;          ///< the backing sprite's scale; 0 stretches it over the gauge
  double uiSetValue = -1;            ///< a value to show next; -1 none pending
  double curValueMove = 0;           ///< signed distance the shown value still has to move
  double curValue = -1;              ///< the value shown now; -1 before the first draw
  double curAniCounter = 0;          ///< draws spent in the critical zone, never reset
  double drawFlash = 1;              ///< 0 in the draws in which the critical fill blinks off

  void create() override;
  void draw() override;

 private:
  /// Takes a pending uiSetValue and moves the shown value one draw further.
  void advance_value();
  /// The fill's colour for the shown value; counts the critical draws and blinks.
  double zone_colour();
  void draw_sprite_bar(double bar, double bx, double by, double bw, double bh, double barw,
                       double colour) const;
};

}  // namespace game
