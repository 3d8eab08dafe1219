/*
 * Moves one widget's animation on by one value per step. step picks a user event by kind; that
 * event writes EaseCurValue into the widget and ends by raising evaluate, which works out the
 * value for the following step. On its first run with a live widget, each apply method uses
 * initvars to set the range of its curve. When evaluate or a broken-off hover sets EaseDone, step
 * destroys the controller or starts the time again, as KillEase says.
 */
#include "widgets/ui_ani_control.h"

#include <cstdint>
#include <limits>

#include "engine/colour.h"
#include "engine/math.h"
#include "engine/particles.h"
#include "engine/random.h"
#include "engine/runtime.h"
#include "widgets/easing_curves.h"
#include "widgets/ui_defaults.h"

namespace game {

namespace {

constexpr double kWhite = 16777215;
constexpr double kYellow = 65535;
/// The end value of the sparkle, pop and hover curves: they run from 0 to 100.
constexpr double kPercentEnd = 100;

// Runs body with the widget as self and the controller as other, the way everything done to the
// widget runs; nothing at all once the widget has gone.
template <class F>
void in_scope(ui_defaults* widget, ui_ani_control* controller, F&& body) {
  // Only the work on the widget is skipped. The apply methods raise evaluate outside this scope,
  // so the time runs on without a widget.
  if (!widget) return;
  eng::ContextGuard scope(widget, controller);
  body(*widget);
}

}  // namespace

// step and the apply methods raise these events by number, so a changed number here has to change
// there too.
void ui_ani_control::events(eng::EventTable<ui_ani_control>& t) {
  t.user_event(1, &ui_ani_control::evaluate);
  t.user_event(2, &ui_ani_control::reset_for_kind);
  t.user_event(3, &ui_ani_control::apply_move);
  t.user_event(4, &ui_ani_control::apply_repeating);
  t.user_event(5, &ui_ani_control::apply_sparkle);
  t.user_event(6, &ui_ani_control::apply_pop_or_zoom);
}

int ui_ani_control::kind() const {
  const std::int64_t k = eng::int64(EaseKind);
  // The range is tested on the 64-bit value, so a huge EaseKind cannot wrap into a valid kind when
  // narrowed. 2.7 counts as 2, and 11 gives -1, which step ignores.
  return k >= ease_kind_move && k <= ease_kind_hover_out ? static_cast<int>(k) : -1;
}

ui_defaults* ui_ani_control::widget() const {
  const std::int64_t w = eng::int64(EaseControl);
  if (w < eng::kFirstInstanceId || w > std::numeric_limits<eng::InstanceId>::max()) return nullptr;
  return eng::as<ui_defaults>(static_cast<eng::InstanceId>(w));
}

void ui_ani_control::step() {
  if (eng::real_eq(StartEase, 0)) return;
  ui_defaults* w = widget();
  // A paused or hidden widget shows no animation offsets, and its ease keeps its time.
  if (eng::int64(EasePause) > 0 || (w && eng::real_eq(w->uiVisible, 0))) {
    // Only these three offsets are cleared; x, y and CurFading stay as they are. EaseCurValue is
    // kept as well, so the first step after the pause writes the offset back.
    in_scope(w, this, [](ui_defaults& self) {
      self.uiAniPulse = 0;
      self.uiAniWobble = 0;
      self.uiAniFading = 0;
    });
    return;
  }
  switch (kind()) {
    case ease_kind_move:
      event_user(3);
      break;
    case ease_kind_pulse:
    case ease_kind_wobble:
    case ease_kind_fading:
    case ease_kind_glowing:
      event_user(4);
      break;
    case ease_kind_sparkle:
      event_user(5);
      break;
    case ease_kind_pop_up:
    case ease_kind_pop_down:
    case ease_kind_hover_in:
    case ease_kind_hover_out:
      event_user(6);
      break;
    default:
      break;
  }
  if (!eng::is_true(EaseDone)) return;
  if (eng::is_true(KillEase)) {
    instance_destroy();
    return;
  }
  // The set-up in the apply methods makes EaseStart 0, so the time restarts at 0. initvars stays
  // 0, so the range is not measured again.
  EaseCurTime = EaseStart;
  EaseDone = 0;
}

void ui_ani_control::reset_for_kind() {
  const int k = kind();
  // Kinds other than these three keep all their parameters. initvars is left alone, so a pending
  // set-up still replaces the EaseEnd given below.
  if (k == ease_kind_move || k == ease_kind_none) {
    EaseType = ease_in_circ;
    EaseDur = 30;
  } else if (k == ease_kind_pulse) {
    EaseType = ease_in_quad;
    EaseDur = 10;
  } else {
    return;
  }
  EaseCurTime = 0;
  EaseStart = 0;
  EaseEnd = 1;
  EaseCurValue = 1;
}

void ui_ani_control::evaluate() {
  // The time runs from 0 to EaseDur inclusive: a duration of 30 gives 31 values. The call after
  // the last one sets EaseDone, and by then the apply method has written the end value to the
  // widget.
  if (eng::real_le(EaseCurTime, EaseDur)) {
    EaseCurValue = ease_curve(EaseType, EaseCurTime, EaseStart, EaseEnd, EaseDur);
    EaseCurTime += 1;
  } else {
    EaseDone = 1;
  }
}

void ui_ani_control::apply_move() {
  in_scope(widget(), this, [this](ui_defaults& self) {
    if (eng::is_true(initvars)) {
      // A move runs along one axis: x whenever it has anywhere to go, else y.
      self.uiAniX = self.uiMoveX - self.x;
      self.uiAniY = self.uiMoveY - self.y;
      EaseStart = 0;
      // From (100, 50) to (160, 80) only x moves, over a distance of 60, and y stays at 50.
      if (eng::real_ne(self.uiAniX, 0)) {
        EaseEnd = eng::abs(self.uiAniX);
        self.uiAniY = 0;
      } else {
        EaseEnd = eng::abs(self.uiAniY);
      }
      initvars = 0;
    }
    // The eased value is the distance covered, from 0 at the start to |offset| at the target.
    if (eng::real_ne(self.uiAniX, 0)) {
      // With 45 of 60 pixels covered, a move from 100 to 160 stands at 160 - (60 - 45) = 145, and
      // one from 160 to 100 at 100 + (60 - 45) = 115.
      if (eng::real_gt(self.uiAniX, 0)) {
        self.x = self.uiMoveX - (self.uiAniX - EaseCurValue);
      } else {
        self.x = self.uiMoveX + (eng::abs(self.uiAniX) - EaseCurValue);
      }
    }
    if (eng::real_ne(self.uiAniY, 0)) {
      if (eng::real_gt(self.uiAniY, 0)) {
        self.y = self.uiMoveY - (self.uiAniY - EaseCurValue);
      } else {
        self.y = self.uiMoveY + (eng::abs(self.uiAniY) - EaseCurValue);
      }
    }
  });
  event_user(1);
}

void ui_ani_control::apply_repeating() {
  in_scope(widget(), this, [this](ui_defaults& self) {
    if (eng::is_true(initvars)) {
      EaseStart = 0;
      EaseEnd = kEaseFullTurn;
      // Makes step start the time over instead of destroying the controller, whatever KillEase was
      // before.
      KillEase = 0;
      initvars = 0;
    }
    const double wave = eng::sin(EaseCurValue);
    switch (kind()) {
      case ease_kind_pulse:
        self.uiAniPulse = self.uiPulse * wave;
        break;
      case ease_kind_wobble:
        self.uiAniWobble = self.uiWobble * wave;
        break;
      case ease_kind_fading:
        self.uiAniFading = self.uiFading * wave;
        break;
      case ease_kind_glowing:
        self.CurFading = self.uiGlowing * wave;
        break;
      default:
        break;
    }
  });
  event_user(1);
}

void ui_ani_control::apply_sparkle() {
  in_scope(widget(), this, [this](ui_defaults& self) {
    if (eng::is_true(initvars)) {
      EaseStart = 0;
      EaseEnd = kPercentEnd;
      KillEase = 0;
      EaseType = ease_in_quad;
      initvars = 0;
    }
    // uiSparkle is the spacing of the sparks along the curve; a spacing of 0 leaves no remainder
    // at all, so no sparks.
    if (!eng::real_eq(eng::real_mod(EaseCurValue, self.uiSparkle), 0)) return;
    // Both returns leave only the lambda, so evaluate still runs and the curve goes on without a
    // spark.
    if (eng::int64(self.uiEnabled) <= 0) return;
    // One after the other: the random draws come in this order.
    const double sx = self.x + eng::random(self.sprite_width());
    const double sy = self.y + eng::random(self.sprite_height());
    const int size = static_cast<int>(eng::choose(0, 1, 2));
    const double colour = eng::merge_color(kWhite, kYellow, eng::irandom(10) / 10);
    eng::effect_create_above(eng::ef_spark, sx, sy, size, colour);
  });
  event_user(1);
}

void ui_ani_control::apply_pop_or_zoom() {
  in_scope(widget(), this, [this](ui_defaults& self) {
    if (eng::is_true(initvars)) {
      EaseStart = 0;
      EaseEnd = kPercentEnd;
      KillEase = 1;
      initvars = 0;
    }
    const double v = EaseCurValue;
    switch (kind()) {
      case ease_kind_pop_up:
        // The pulse holds at -0.55 until the value passes 45, then rises: 80 gives -0.2 and 100
        // gives 0.
        self.uiAniPulse = eng::max(v - 100, -55) / 100;
        break;
      case ease_kind_pop_down:
        // At 40 the pulse is -0.4 and the fading 0.4; past 60 the pulse stays at -0.6 while the
        // fading goes on to 1.
        self.uiAniPulse = -eng::min(v, 60) / 100;
        self.uiAniFading = v / 100;
        break;
      case ease_kind_hover_in:
        // The zoom lasts only while the hover does.
        if (eng::is_true(self.isHovering)) {
          // With uiHoverInfo at 1.2, a value of 50 gives a pulse of 0.1.
          self.uiAniPulse = (self.uiHoverInfo - 1) * v / 100;
        } else {
          self.uiAniPulse = 0;
          EaseDone = 1;
        }
        break;
      case ease_kind_hover_out:
        if (eng::real_eq(self.isHovering, 0)) {
          self.uiAniPulse = (self.uiHoverInfo - 1) * (100 - v) / 100;
        } else {
          self.uiAniPulse = 0;
          EaseDone = 1;
        }
        break;
      default:
        break;
    }
  });
  event_user(1);
  if (!eng::is_true(EaseDone)) return;
  // Runs in the step that ends the ease, before step destroys the controller. A popped-down widget
  // gets its offsets back to 0 as it is hidden, so they don't linger when it is shown again. A
  // completed hover-in is not reset, so its zoom stays.
  in_scope(widget(), this, [this](ui_defaults& self) {
    if (kind() == ease_kind_pop_up) {
      self.uiAniPulse = 0;
    } else if (kind() == ease_kind_pop_down) {
      self.uiAniPulse = 0;
      self.uiAniFading = 0;
      self.uiVisible = 0;
    }
  });
}

void ui_ani_control::draw() {
  // StartEase and EasePause are not tested here, so a paused glow is drawn with the last
  // CurFading.
  if (kind() != ease_kind_glowing) return;
  in_scope(widget(), this, [](ui_defaults& self) { self.draw_glow(); });
}

}  // namespace game
