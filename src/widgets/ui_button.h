// The widget kit's plain push button: a click reported to the instances of an object one step
// after the release.
#pragma once

#include "widgets/ui_defaults.h"

namespace game {

class ui_button : public ui_defaults {
 public:
  static void events(eng::EventTable<ui_button>& t);

  void create() override;
  void left_pressed() override;
  void left_released() override;
  void draw() override;

  /// Alarm 0: the click, reported to every instance of uiEventObject when that names an object.
  void deliver_click();
};

/// Runs user event `num` (when it is 0 or more) of every instance of `receiver`, with the caller
/// as the other instance, when `receiver` is an object index; an instance id or noone is ignored.
void report_to_object(double receiver, double num);

}  // namespace game
