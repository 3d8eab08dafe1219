// A label that counts toward the number it is given instead of jumping to it, throwing engine
// effects over its rectangle while it counts and holding its repeating animations still while
// the number stands.
#pragma once

#include "widgets/ui_label.h"

namespace game {

/// The creator writes a new target to uiSetScore; every step the shown number lscurval moves by
/// uiScoreInc toward it and lands on it exactly once it is less than one increment away. The
/// label's text is rewritten from the number every step.
class ui_label_score : public ui_label {
 public:
  double uiSetScore = -1;  ///< a new target; -1 none
  double uiScoreInc = 10;
  double uiScoreDec = 0;                          ///< decimals shown
  double uiScoreLength = 1;                       ///< places before the decimal point
  double uiEffectAbove = -1, uiEffectBelow = -1;  ///< effect kinds; -1 none
  double uiEffectColor = 65535;
  double uiEffectDelay = 5;  ///< steps between bursts, less one
  double lscurval = 0;       ///< the number shown
  double lsvalue = 0;        ///< the target
  double lsdelta = 0;        ///< 0 while not counting
  double lsinc = 0;
  double lsdisnum = 0;
  double lsanimated = 1;  ///< 0 while the easing controllers are held paused
  double ischanging = 0;
  double lseffectcount = 0;

  void create() override;
  void step() override;

 private:
  /// Sets EasePause on every easing controller of this label.
  void pause_eases(double pause) const;
  void burst_effects();
};

}  // namespace game
