// The easing controller through a real widget: the widget's triggers start it in its draw, and it
// runs from the next step on. Moves and their timing, repeating animations and their period,
// pausing and hiding, pops, hover zooms, sparks, the glow, and a controller whose widget has gone.
#include "widgets/ui_ani_control.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/gfx.h"
#include "engine/math.h"
#include "engine/particles.h"
#include "game/draw_log_test_support.h"
#include "widgets/ui_bubble.h"
#include "widgets/ui_combobox.h"
#include "widgets/ui_defaults.h"
#include "widgets/ui_dialog.h"
#include "widgets/ui_keyboard.h"
#include "widgets/ui_listbox_ext.h"
#include "widgets/widget_test_support.h"

namespace game::test {
namespace {

constexpr double kTurn = 6.28318530717959;

class EasingControllerTest : public WidgetTest {
 protected:
  /// The controllers of w, in creation order.
  static std::vector<ui_ani_control*> controllers_of(const ui_defaults& w) {
    std::vector<ui_ani_control*> out;
    for (ui_ani_control* c : all_of<ui_ani_control>())
      if (c->EaseControl == w.id) out.push_back(c);
    return out;
  }
  static ui_ani_control& only_controller_of(const ui_defaults& w) {
    const std::vector<ui_ani_control*> cs = controllers_of(w);
    EXPECT_EQ(cs.size(), 1u);
    return *cs.at(0);
  }

  /// A widget pulsing by 0.5 along the linear curve over kPulseDur steps; its controller is
  /// made by the first draw.
  static constexpr double kPulseDur = 8;
  static ui_defaults& pulsing_widget() {
    ui_defaults& w = make<ui_defaults>(100, 100);
    w.uiAnimated = 1;
    w.uiPulse = 0.5;
    w.uiEasePulseType = 0;
    w.uiEasePulseDur = kPulseDur;
    step();
    return w;
  }
  /// The pulse applied in the controller's running step n: the handed-over value 1 first, then
  /// the value evaluated in the step before, the end value twice at each restart.
  static double pulse_in_running_step(int n) {
    if (n == 1) return 0.5 * eng::sin(1);
    const int period = static_cast<int>(kPulseDur) + 2;
    const double t = std::min<double>((n - 2) % period, kPulseDur);
    return 0.5 * eng::sin(kTurn * t / kPulseDur);
  }

  static bool additive(const eng::LoggedDrawCall& call) {
    return call.blend_src == eng::bm_src_alpha && call.blend_dest == eng::bm_one;
  }

  /// Where the spark effects drawn in one step stand. A spark is one particle, or two at one
  /// point at its largest size, so its particles are told apart by their centres.
  struct Spark {
    double x, y, colour;
  };
  static std::vector<Spark> sparks_of_a_step() {
    eng::effect_clear();
    std::vector<Spark> out;
    for (const eng::LoggedDrawCall& call : draws_of_a_step()) {
      if (!additive(call)) continue;
      for (size_t q = 0; q + 6 <= call.vertices.size(); q += 6) {
        eng::LoggedDrawCall quad;
        quad.vertices.assign(call.vertices.begin() + static_cast<long>(q),
                             call.vertices.begin() + static_cast<long>(q + 6));
        const DrawBox b = draw_box(quad);
        const Spark centre{(b.left + b.right) / 2, (b.top + b.bottom) / 2, quad.vertices[0].colour};
        const auto same = [&](const Spark& o) {
          return std::abs(o.x - centre.x) < 0.01 && std::abs(o.y - centre.y) < 0.01;
        };
        if (std::none_of(out.begin(), out.end(), same)) out.push_back(centre);
      }
    }
    return out;
  }
};

// ---- the triggers of the widget's draw ----

TEST_F(EasingControllerTest, TheFirstDrawStartsOneControllerPerSelectedAnimationAndNoMore) {
  start_widget_room();
  ui_defaults& w = make<ui_defaults>(100, 100);
  w.uiAnimated = 1;
  w.uiWobble = 1;
  w.uiPulse = 1;
  step();
  std::vector<ui_ani_control*> cs = controllers_of(w);
  ASSERT_EQ(cs.size(), 2u);
  EXPECT_EQ(cs[0]->EaseKind, 3);
  EXPECT_EQ(cs[0]->EaseType, 31);
  EXPECT_EQ(cs[1]->EaseKind, 2);
  EXPECT_EQ(cs[1]->EaseType, 36);
  EXPECT_EQ(cs[1]->EaseDur, 40);
  EXPECT_EQ(static_cast<double>(cs[1]->depth), static_cast<double>(w.depth) - 1);
  step(5);
  EXPECT_EQ(controllers_of(w).size(), 2u);
  w.uiAnimated = 0;
  step();
  EXPECT_TRUE(controllers_of(w).empty());
  EXPECT_EQ(w.inAnimation, 0);
}

TEST_F(EasingControllerTest, TheSparkleTakesThePulsesDurationAndRunsTheQuadraticCurve) {
  start_widget_room();
  ui_defaults& w = make<ui_defaults>(100, 100);
  w.uiAnimated = 1;
  w.uiPulse = 1;
  w.uiSparkle = 1;
  step();
  ui_ani_control& sparkle = *controllers_of(w).at(1);
  EXPECT_EQ(sparkle.EaseKind, 5);
  EXPECT_EQ(sparkle.EaseType, 36);
  EXPECT_EQ(sparkle.EaseDur, 40);
  step();
  EXPECT_EQ(sparkle.EaseType, 1);
  EXPECT_EQ(sparkle.EaseDur, 40);
  EXPECT_EQ(sparkle.EaseEnd, 100);
  EXPECT_EQ(sparkle.KillEase, 0);
  // Its first evaluation was of curve 1: 100 (0 / 40)^2 = 0.
  EXPECT_EQ(sparkle.EaseCurValue, 0);
}

// ---- moves ----

TEST_F(EasingControllerTest, AMoveRunsAlongXOnlyAndEndsInStepDurationPlusTwo) {
  start_widget_room();
  ui_defaults& w = make<ui_defaults>(100, 200);
  constexpr double D = 10, k = 60;
  w.uiMoveX = 40;
  w.uiMoveY = 300;
  w.uiEaseMoveDur = D;
  w.uiAniMove = 1;
  step();
  EXPECT_EQ(w.uiAniMove, 0);
  ASSERT_EQ(only_controller_of(w).EaseType, 40);
  for (int n = 1; n <= D + 2; ++n) {
    ASSERT_EQ(controllers_of(w).size(), 1u) << "running step " << n;
    step();
    // Its first step applies the handed-over 1, then each the approach's value of the step before.
    const double covered = n == 1 ? 1 : k - std::pow(std::pow(k, 1 / D), D - (n - 2));
    EXPECT_NEAR(w.x, 40 + (60 - covered), 1e-9) << "running step " << n;
    EXPECT_EQ(w.y, 200) << "running step " << n;
  }
  EXPECT_TRUE(controllers_of(w).empty());
  EXPECT_EQ(w.uiAniX, -60);
  EXPECT_EQ(w.uiAniY, 0);
}

TEST_F(EasingControllerTest, AMoveGoesAlongYOnlyFromTheTargetsXAndAMoveToItsOwnPlaceWritesNothing) {
  start_widget_room();
  ui_defaults& down = make<ui_defaults>(100, 100);
  down.uiMoveX = 100;
  down.uiMoveY = 150;
  ui_defaults& still = make<ui_defaults>(300, 300);
  still.uiMoveX = 300;
  still.uiMoveY = 300;
  for (ui_defaults* w : {&down, &still}) {
    w->uiEaseMoveType = 0;
    w->uiEaseMoveDur = 4;
    w->uiAniMove = 1;
  }
  step();
  std::vector<double> ys;
  for (int n = 1; n <= 6; ++n) {
    EXPECT_EQ(controllers_of(still).size(), 1u) << n;
    step();
    ys.push_back(down.y);
    EXPECT_EQ(down.x, 100);
    EXPECT_EQ(still.x, 300);
    EXPECT_EQ(still.y, 300);
  }
  // The linear curve over 50 pixels in 4 steps: 1, then 0, 12.5, 25, 37.5, 50 covered.
  EXPECT_EQ(ys, (std::vector<double>{101, 100, 112.5, 125, 137.5, 150}));
  EXPECT_TRUE(controllers_of(still).empty());
  EXPECT_TRUE(controllers_of(down).empty());
}

// ---- repeating animations ----

TEST_F(EasingControllerTest, APulseRepeatsWithAPeriodOfItsDurationPlusTwo) {
  start_widget_room();
  ui_defaults& w = pulsing_widget();
  ui_ani_control& c = only_controller_of(w);
  for (int n = 1; n <= 3 * (kPulseDur + 2); ++n) {
    step();
    EXPECT_NEAR(w.uiAniPulse, pulse_in_running_step(n), 1e-12) << "running step " << n;
  }
  EXPECT_EQ(c.KillEase, 0);
  EXPECT_EQ(controllers_of(w).size(), 1u);
}

TEST_F(EasingControllerTest, APausedOrHiddenWidgetHoldsItsOffsetsAtZeroAndResumesWhereItStopped) {
  const struct {
    const char* name;
    void (*hold)(ui_defaults&, ui_ani_control&);
    void (*release)(ui_defaults&, ui_ani_control&);
  } holds[] = {
      {"paused", [](ui_defaults&, ui_ani_control& c) { c.EasePause = 1; },
       // Only the integer part pauses: 0.9 runs.
       [](ui_defaults&, ui_ani_control& c) { c.EasePause = 0.9; }},
      {"hidden", [](ui_defaults& w, ui_ani_control&) { w.uiVisible = 0; },
       [](ui_defaults& w, ui_ani_control&) { w.uiVisible = 1; }},
  };
  for (const auto& h : holds) {
    fresh();
    start_widget_room();
    ui_defaults& w = pulsing_widget();
    ui_ani_control& c = only_controller_of(w);
    step(4);
    EXPECT_NE(w.uiAniPulse, 0) << h.name;
    const double time = c.EaseCurTime;
    h.hold(w, c);
    w.uiAniWobble = 3;
    w.uiAniFading = 0.4;
    for (int i = 0; i < 5; ++i) {
      step();
      EXPECT_EQ(w.uiAniPulse, 0) << h.name;
      EXPECT_EQ(w.uiAniWobble, 0) << h.name;
      EXPECT_EQ(w.uiAniFading, 0) << h.name;
      EXPECT_EQ(c.EaseCurTime, time) << h.name;
    }
    h.release(w, c);
    for (int n = 5; n <= 12; ++n) {
      step();
      EXPECT_NEAR(w.uiAniPulse, pulse_in_running_step(n), 1e-12) << h.name << " " << n;
    }
  }
}

// ---- pops and hover zooms ----

TEST_F(EasingControllerTest, APopUpStartsShrunkAndEndsAtExactlyItsOwnSize) {
  start_widget_room();
  ui_defaults& w = make<ui_defaults>(100, 100);
  w.uiVisible = 0;
  w.uiPopUp = 1;
  step();
  EXPECT_EQ(w.uiVisible, 1);
  ui_ani_control& c = only_controller_of(w);
  EXPECT_EQ(c.EaseType, 30);
  EXPECT_EQ(c.EaseDur, 30);
  step();
  EXPECT_EQ(w.uiAniPulse, -0.55);
  for (int n = 2; n <= 31; ++n) {
    step();
    EXPECT_GE(w.uiAniPulse, -0.55) << n;
    ASSERT_EQ(controllers_of(w).size(), 1u) << n;
  }
  step();
  EXPECT_TRUE(controllers_of(w).empty());
  EXPECT_EQ(w.uiAniPulse, 0);
  EXPECT_EQ(w.uiVisible, 1);
}

TEST_F(EasingControllerTest, APopDownShrinksAndFadesThenHidesTheWidget) {
  start_widget_room();
  ui_defaults& w = make<ui_defaults>(100, 100);
  w.uiPopDown = 1;
  step();
  EXPECT_EQ(only_controller_of(w).EaseType, 29);
  for (int n = 1; n <= 31; ++n) {
    step();
    // Shrinks by as much as it fades, down to 0.6 smaller.
    EXPECT_NEAR(w.uiAniPulse, -std::min(w.uiAniFading * 100, 60.0) / 100, 1e-12) << n;
    EXPECT_EQ(w.uiVisible, 1) << n;
  }
  EXPECT_GT(w.uiAniFading, 0.5);
  step();
  EXPECT_TRUE(controllers_of(w).empty());
  EXPECT_EQ(w.uiVisible, 0);
  EXPECT_EQ(w.uiAniPulse, 0);
  EXPECT_EQ(w.uiAniFading, 0);
}

TEST_F(EasingControllerTest, AHoverZoomLastsOnlyWhileTheHoverDoes) {
  start_widget_room();
  ui_defaults& w = make<ui_defaults>(100, 100);
  w.uiCanHover = 1;
  w.uiHoverMode = 2;
  point(110, 110);
  step();
  ui_ani_control& in = only_controller_of(w);
  EXPECT_EQ(in.EaseKind, 9);
  EXPECT_EQ(in.EaseType, 37);
  EXPECT_EQ(in.EaseDur, 10);
  step(3);
  // The bounce's value of time 1 of 10, 7.5625, of the zoom to 0.8.
  EXPECT_NEAR(w.uiAniPulse, -0.2 * 7.5625 / 100, 1e-12);

  point(1000, 1000);
  step();  // the zoom-in still sees the hover; the draw ends it and starts the zoom-out
  step();  // the zoom-in ends; the zoom-out applies its handed-over 1
  ui_ani_control& out = only_controller_of(w);
  EXPECT_EQ(out.EaseKind, 10);
  EXPECT_NEAR(w.uiAniPulse, -0.2 * 99 / 100, 1e-12);
  for (int n = 2; n <= 11; ++n) {
    step();
    ASSERT_EQ(controllers_of(w).size(), 1u) << n;
  }
  step();
  EXPECT_TRUE(controllers_of(w).empty());
  EXPECT_EQ(w.uiAniPulse, 0);

  // Without a zoom-out to follow, the zoom-in's own end is seen: the pulse back at 0.
  point(110, 110);
  step(4);
  EXPECT_NE(w.uiAniPulse, 0);
  w.uiHoverMode = 3;
  point(1000, 1000);
  step(2);
  EXPECT_TRUE(controllers_of(w).empty());
  EXPECT_EQ(w.uiAniPulse, 0);
}

// ---- sparks and the glow ----

TEST_F(EasingControllerTest, ASparkleSparksWhereItsValueMeetsItsSpacingOverTheWidget) {
  start_draw_log();
  start_widget_room();
  ui_defaults& w = make<ui_defaults>(200, 300);
  w.uiAnimated = 1;
  w.uiSparkle = 25;
  step();
  // Curve 1 from 0 to 100 over 30 steps meets 0, 25 and 100 at times 0, 15 and 30.
  const int period = 32;
  for (int n = 1; n <= 2 * period + 2; ++n) {
    const auto sparks = sparks_of_a_step();
    const int t = n == 1 ? -1 : std::min((n - 2) % period, 30);
    const bool want = t == 0 || t == 15 || t == 30;
    ASSERT_EQ(sparks.size(), want ? 1u : 0u) << "running step " << n;
    for (const Spark& s : sparks) {
      EXPECT_TRUE(s.x >= 200 && s.x < 232 && s.y >= 300 && s.y < 332) << s.x << ", " << s.y;
      // Between white and yellow: full red and green.
      EXPECT_EQ(static_cast<int>(s.colour) & 0xFFFF, 0xFFFF) << s.colour;
    }
  }
  w.uiEnabled = 0;
  for (int n = 0; n < period; ++n) EXPECT_TRUE(sparks_of_a_step().empty()) << n;
  w.uiEnabled = 1;
  w.uiSparkle = 0;
  for (int n = 0; n < period; ++n) EXPECT_TRUE(sparks_of_a_step().empty()) << n;
}

TEST_F(EasingControllerTest, TheGlowingKindDrawsTheWidgetsGlowAndNoOtherKindDraws) {
  start_draw_log();
  start_widget_room();
  ui_defaults& glowing = make<ui_defaults>(300, 200);
  glowing.uiAnimated = 1;
  glowing.uiGlowing = 0.8;
  ui_defaults& pulsing = make<ui_defaults>(600, 200);
  pulsing.uiAnimated = 1;
  pulsing.uiPulse = 1;
  step(4);
  auto glows = [&] {
    std::vector<eng::LoggedDrawCall> out;
    for (const eng::LoggedDrawCall& call : draws_of_a_step())
      if (additive(call)) out.push_back(call);
    return out;
  };
  for (int pass = 0; pass < 2; ++pass) {
    const std::vector<eng::LoggedDrawCall> drawn = glows();
    ASSERT_EQ(drawn.size(), 1u) << pass;
    const DrawBox box = draw_box(drawn[0]);
    EXPECT_NEAR(box.left, 300, 1);
    EXPECT_NEAR(box.top, 200, 1);
    EXPECT_NEAR(box.right, 332, 1);
    EXPECT_NEAR(box.bottom, 232, 1);
    EXPECT_NEAR(box.alpha, glowing.CurFading, 0.5 / 255);  // the log keeps 8-bit alphas
    EXPECT_GT(glowing.CurFading, 0);
    // The draw looks at no pause: a paused glow is drawn where it stopped.
    only_controller_of(glowing).EasePause = 1;
  }
}

// ---- the defaults by kind ----

TEST_F(EasingControllerTest, UserEvent2SetsTheEaseOfTheMoveAndThePulseAndLeavesTheOthers) {
  start_widget_room();
  const struct {
    double kind, type, dur;
  } cases[] = {{0, 25, 30}, {1, 25, 30}, {2.7, 1, 10}, {3, 7, 99}, {9, 7, 99}, {-1, 7, 99}};
  for (const auto& k : cases) {
    ui_ani_control& c = make<ui_ani_control>(-1, -1);
    c.EaseKind = k.kind;
    c.EaseType = 7;
    c.EaseCurTime = 5;
    c.EaseStart = 3;
    c.EaseEnd = 4;
    c.EaseDur = 99;
    c.EaseCurValue = 6;
    c.event_user(2);
    const bool reset = k.dur != 99;
    EXPECT_EQ(c.EaseType, k.type) << k.kind;
    EXPECT_EQ(c.EaseDur, k.dur) << k.kind;
    EXPECT_EQ(c.EaseCurTime, reset ? 0 : 5) << k.kind;
    EXPECT_EQ(c.EaseStart, reset ? 0 : 3) << k.kind;
    EXPECT_EQ(c.EaseEnd, reset ? 1 : 4) << k.kind;
    EXPECT_EQ(c.EaseCurValue, reset ? 1 : 6) << k.kind;
  }
}

// ---- a controller without its widget ----

// Whatever kind of widget goes, its controllers go with it, even one that would repeat for ever.
TEST_F(EasingControllerTest, EveryKindOfWidgetTakesItsControllersWithIt) {
  start_widget_room();
  const struct {
    const char* kind;
    ui_defaults& (*make_one)();
  } kinds[] = {
      {"ui_defaults", []() -> ui_defaults& { return make<ui_defaults>(100, 100); }},
      {"ui_dialog", []() -> ui_defaults& { return make<ui_dialog>(100, 100); }},
      {"ui_combobox", []() -> ui_defaults& { return make<ui_combobox>(100, 100); }},
      {"ui_keyboard", []() -> ui_defaults& { return make<ui_keyboard>(0, 0); }},
      {"ui_bubble", []() -> ui_defaults& { return make<ui_bubble>(100, 100); }},
      {"ui_listbox_ext", []() -> ui_defaults& { return make<ui_listbox_ext>(100, 100); }},
  };
  for (const auto& k : kinds) {
    SCOPED_TRACE(k.kind);
    ui_defaults& w = k.make_one();
    for (double kind : {ease_kind_pulse, ease_kind_wobble}) {
      w.EaseKind = kind;
      w.uiEaseType = 0;
      w.uiEaseDur = 5;
      w.event_user(12);
    }
    step();
    ASSERT_EQ(controllers_of(w).size(), 2u);
    const double gone = w.id;
    w.instance_destroy();
    step();
    for (ui_ani_control* c : all_of<ui_ani_control>()) EXPECT_NE(c->EaseControl, gone);
  }
}

TEST_F(EasingControllerTest, AControllerWhoseWidgetHasGoneRunsItsTimeDownAndEnds) {
  start_widget_room();
  ui_defaults& w = make<ui_defaults>(100, 100);
  const double gone = w.id;
  w.instance_destroy();
  std::vector<double> made;
  for (double kind : {0.0, 2.0, 7.0}) {
    ui_ani_control& c = make<ui_ani_control>(-1, -1);
    c.EaseKind = kind;
    c.EaseControl = gone;
    c.EaseDur = 5;
    c.StartEase = 1;
    made.push_back(c.id);
  }
  ui_ani_control& idle = make<ui_ani_control>(-1, -1);
  idle.EaseKind = 1;
  idle.StartEase = 1;
  step(6);
  for (double id : made) {
    ui_ani_control* c = eng::as<ui_ani_control>(static_cast<eng::InstanceId>(id));
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->initvars, 1);
    EXPECT_EQ(c->EaseCurTime, 6);
  }
  step();
  for (double id : made) EXPECT_FALSE(eng::instance_exists(static_cast<eng::InstanceId>(id)));
  // Nothing to apply: its time stands still and it stays.
  step(40);
  EXPECT_TRUE(eng::instance_exists(idle.id));
  EXPECT_EQ(idle.EaseCurTime, 0);
}

}  // namespace
}  // namespace game::test
