// The value slider of the settings: the brightness row.
#pragma once

#include <string>

#include "engine/ids.h"
#include "engine/object.h"
#include "game/game_object.h"

namespace game {

/// A horizontal slider in the GUI layer: a track with a marker at `currentValue` (0 at its left
/// end, `maxValue` at its right) and its caption above. Holding the left button on the track
/// walks the marker towards the pointer by `rate`, one move every `debounceTime` steps, until it
/// stands within `clickPadding` pixels of it; every change is applied at once as the brightness.
/// The settings panel that makes it gives it its caption, starting value and row code.
class obj_Slider : public GameObject {
 public:
  double startX = 0, startY = 0;  ///< the track's top-left corner in the GUI layer
  double currentValue = 0;
  double lastValue = 0;  ///< the value last applied
  double minValue = 0, maxValue = 100;
  double rate = 2;
  double type = 8;                   ///< the settings row it stands for: the brightness
  eng::InstanceId btn = eng::noone;  ///< a settings row's button; the slider has none
  double debounceTime = 3;           ///< steps from one move to the next
  double canBeClicked = 1;
  double clickPadding = 5;  ///< pixels either side of the marker where holding moves nothing
  std::string displayText;

  static void events(eng::EventTable<obj_Slider>& t);
  void create() override;
  /// Follows view 0, so the mouse finds the track where it is drawn.
  void step() override;
  /// The left button held over the track: one move, if the last one is long enough ago.
  void left_button() override;
  /// Alarm 0: the next move may come.
  void ready();
  /// Drawn only in the GUI layer.
  void draw() override {}
  void draw_gui() override;
};

/// The slider's value one `rate` up or down, kept within its bounds. Each returns 0.
double scr_slider_increase(obj_Slider& slider);
double scr_slider_decrease(obj_Slider& slider);

}  // namespace game
