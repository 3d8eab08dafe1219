#include "widgets/ui_label_score.h"

#include <cmath>

#include "engine/math.h"
#include "engine/particles.h"
#include "engine/random.h"
#include "engine/runtime.h"
#include "engine/strings.h"
#include "widgets/ui_ani_control.h"

namespace game {

void ui_label_score::create() {
  ui_label::create();
  uiAlign = 1;
  uiSetScore = -1;
  uiScoreInc = 10;
  uiScoreDec = 0;
  uiScoreLength = 1;
  uiEffectAbove = uiEffectBelow = -1;
  uiEffectColor = 65535;
  uiEffectDelay = 5;
  lscurval = lsvalue = lsdelta = lsinc = lsdisnum = 0;
  lsanimated = 1;
  ischanging = 0;
  lseffectcount = 0;
}

void ui_label_score::pause_eases(double pause) const {
  const double me = id;
  eng::each<ui_ani_control>([me, pause](ui_ani_control& c) {
    if (eng::real_eq(c.EaseControl, me)) c.EasePause = pause;
  });
}

void ui_label_score::burst_effects() {
  const auto at = [this](bool above, double kind) {
    if (eng::real_eq(kind, -1)) return;
    const double ex = x + eng::irandom(sprite_width());
    const double ey = y + eng::irandom(sprite_height());
    const int k = static_cast<int>(eng::int64(kind));
    if (above) {
      eng::effect_create_above(k, ex, ey, 1, uiEffectColor);
    } else {
      eng::effect_create_below(k, ex, ey, 1, uiEffectColor);
    }
  };
  at(true, uiEffectAbove);
  at(false, uiEffectBelow);
  lseffectcount = 0;
}

void ui_label_score::step() {
  ui_label::step();
  if (eng::real_ne(uiSetScore, -1)) {
    lsvalue = uiSetScore;
    lsdelta = lsvalue - lscurval;
    // The increment's size is that of uiScoreInc, so a negative one still counts toward the
    // target rather than away from it for ever.
    const double inc = std::abs(uiScoreInc);
    lsinc = eng::real_lt(lsdelta, 0) ? -inc : inc;
    uiSetScore = -1;
  }
  if (eng::real_ne(lsdelta, 0)) {
    lscurval += lsinc;
    lsdelta = lsvalue - lscurval;
    ischanging = 1;
    // Less than one increment from the target, on either side: land on it. An increment of 0
    // would never get there: it lands at once.
    if (eng::real_lt(std::abs(lsvalue - lscurval), std::abs(lsinc)) || eng::real_eq(lsinc, 0)) {
      lsdelta = 0;
      lscurval = lsvalue;
      ischanging = 0;
    }
  }
  if (eng::is_true(inAnimation)) {
    const bool still = eng::real_eq(lscurval, lsvalue);
    if (still && eng::real_eq(lsanimated, 1)) {
      pause_eases(1);
      lsanimated = 0;
    } else if (!still && eng::real_eq(lsanimated, 0)) {
      pause_eases(0);
      lsanimated = 1;
    }
  }
  lsdisnum = lscurval;
  uiTextValue = eng::string_format(lsdisnum, uiScoreLength, uiScoreDec);
  lseffectcount += 1;
  if (eng::int64(ischanging) >= 1 && eng::real_gt(lseffectcount, uiEffectDelay)) burst_effects();
}

}  // namespace game
