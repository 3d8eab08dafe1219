// The widget kit's easing controller: one instance drives one animation of one widget (a move,
// pulse, wobble, fading, glow, sparkle, pop-up, pop-down or hover zoom) along one easing curve.
#pragma once

#include "engine/ids.h"
#include "engine/object.h"
#include "game/game_object.h"

namespace game {

class ui_defaults;

/// What an easing controller animates, by its EaseKind.
enum EaseKindNumber : int {
  ease_kind_move = 0,        ///< the widget's x or y towards (uiMoveX, uiMoveY)
  ease_kind_none = 1,        ///< nothing, and the time stands still
  ease_kind_pulse = 2,       ///< uiAniPulse
  ease_kind_wobble = 3,      ///< uiAniWobble
  ease_kind_fading = 4,      ///< uiAniFading
  ease_kind_sparkle = 5,     ///< sparks over the widget
  ease_kind_glowing = 6,     ///< CurFading, drawn by the controller
  ease_kind_pop_up = 7,      ///< uiAniPulse from -0.55 up to 0
  ease_kind_pop_down = 8,    ///< uiAniPulse down to -0.6 and uiAniFading up to 1, then hidden
  ease_kind_hover_in = 9,    ///< uiAniPulse towards uiHoverInfo - 1 while hovered
  ease_kind_hover_out = 10,  ///< uiAniPulse back from uiHoverInfo - 1 while not hovered
};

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
  /// EaseKind truncated toward zero: what is animated.
  int kind() const;
  /// The live widget EaseControl names, or nullptr once it has gone.
  ui_defaults* widget() const;

  void apply_move();         // user event 3
  void apply_repeating();    // user event 4
  void apply_sparkle();      // user event 5
  void apply_pop_or_zoom();  // user event 6
};

}  // namespace game
