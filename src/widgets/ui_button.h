// The widget kit's push button: a rounded face with a drop shadow, an optional sprite and a
// caption cut to fit, drawn pressed while held or latched; a click is reported to the instances
// of an object one step after the release (or after a press flash).
#pragma once

#include "widgets/push_button_base.h"

namespace game {

class ui_button : public PushButtonBase {
 public:
  static void events(eng::EventTable<ui_button>& t);

  void draw() override;

 private:
  /// Push buttons group only among themselves.
  eng::ObjectIndex group_object() const override;
  /// Only to an object's instances: an instance id or any other value reaches nobody.
  void report(int num) override;
  void draw_sprite(double offset) const;
  /// The caption cut from its end while it and one "X" are wider than the button; the cutting
  /// stops once fewer than 2 characters are left, so a one-character caption can go entirely.
  std::string fitted_caption() const;
};

/// Runs user event `num` (when it is 0 or more) of every instance of `receiver`, with the caller
/// as the other instance, when `receiver` is an object index; an instance id or noone is ignored.
void report_to_object(double receiver, double num);

}  // namespace game
