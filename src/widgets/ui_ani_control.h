// The widget kit's easing controller: one instance drives one animation of one widget (a move,
// pulse, wobble, fading, glow, sparkle, pop-up, pop-down or hover zoom) along one easing curve.
#pragma once

#include "engine/ids.h"
#include "engine/object.h"
#include "game/game_object.h"

namespace game {

/// Each step writes its current eased value into its widget's animation variables, in the
/// widget's scope, then evaluates the next value by its curve; at the end of the time it
/// destroys itself (KillEase) or starts over. It knows its widget only by EaseControl, so one
/// whose widget has gone changes nothing.
class ui_ani_control : public GameObject {
 public:
  double EaseKind = -1;
  double EaseControl = eng::noone;
  double EaseType = 25;
  double EaseCurTime = 0;
  double EaseStart = 0;
  double EaseEnd = 1;
  double EaseDur = 30;
  double EaseCurValue = 1;
  double EaseDone = 0;
  double EasePause = 0;
  double StartEase = 0;
  double KillEase = 1;
  double initvars = 1;

  static void events(eng::EventTable<ui_ani_control>& t);

  void step() override;
  /// The glow of the glowing kind.
  void draw() override;

  /// User event 2: the ease parameters of kinds 0 to 2.
  void reset_for_kind();
  /// User event 1: the next value of the curve, or EaseDone once the time has run out.
  void evaluate();

 private:
  void apply_move();         // user event 3
  void apply_repeating();    // user event 4
  void apply_sparkle();      // user event 5
  void apply_pop_or_zoom();  // user event 6
};

}  // namespace game
