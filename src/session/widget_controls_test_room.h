// The widget test map's second screen, which the gallery's "Controls" button opens in place of
// the first: a form of every input control and list of the kit (edit boxes, one of them typed on
// the on-screen keyboard, a text box filled through the entry prompt, check boxes and check
// groups, a slider with its label, a gauge, a combo box over a push button, animated toggle and
// group buttons, a list box, an extended and a horizontal list). One object makes it and
// receives every report, which it writes to the run's summary as `widget.<name> = ...`, together
// with what the controls hold at each step.
#pragma once

#include <string>

#include "engine/ids.h"
#include "engine/object.h"
#include "game/game_object.h"

namespace game {

class obj_WidgetControlsTest : public GameObject {
 public:
  static void events(eng::EventTable<obj_WidgetControlsTest>& t);

  void create() override;
  /// Notes what every control holds now.
  void step() override;

  eng::InstanceId nameBox = eng::noone, wordBox = eng::noone, motto = eng::noone,
                  walls = eng::noone, torches = eng::noone, shift = eng::noone,
                  trades = eng::noone, volume = eng::noone, volumeLabel = eng::noone,
                  food = eng::noone, banner = eng::noone, push = eng::noone,
                  toggle = eng::noone, north = eng::noone, south = eng::noone,
                  roster = eng::noone, orders = eng::noone, armoury = eng::noone,
                  keyboard = eng::noone;

 private:
  /// Every control's report (other: the control), whatever the event number it reports on.
  void reported();
};

void register_widget_controls_test_room();

}  // namespace game
