// The score label: the numbers it shows step by step on its way to a target, its text's padding
// and decimals, the bursts of effects while it counts and its easing controllers held still
// while the number stands.
#include "widgets/ui_label_score.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/particles.h"
#include "engine/runtime.h"
#include "widgets/ui_ani_control.h"
#include "widgets/widget_test_support.h"

namespace game::test {
namespace {

// One step() call moves every label in the room, so tests with two labels advance both together.
class ScoreLabelTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    start_widget_room();
  }

  /// The numbers shown after each of `steps` steps.
  static std::vector<double> shown(ui_label_score& s, int steps) {
    // Each number is read after its step is complete, so a landing shows up as the target and not
    // as the sum before it.
    std::vector<double> out;
    for (int i = 0; i < steps; ++i) {
      step();
      out.push_back(s.lscurval);
    }
    return out;
  }
};

using Numbers = std::vector<double>;

// Each case lists one number per step. A repeated last number checks that the label stays on the
// target once it is there.
TEST_F(ScoreLabelTest, CountsByTheIncrementAndLandsOnTheTarget) {
  struct Case {
    const char* what;
    double from, to;
    Numbers numbers;
  };
  // With the increment of 10, the way from 0 to 25 shows 10, then reaches 20 and lands on 25 in
  // the same step, as 5 is less than 10. On the way to 20, the first step leaves exactly 10, which
  // is not less than one increment, so 10 is shown.
  const std::vector<Case> cases = {
      {"up, 20 never shown", 0, 25, {10, 25, 25}},
      {"down", 25, 0, {15, 0, 0}},
      {"less than one increment away", 0, 5, {5, 5}},
      {"on a multiple of the increment", 0, 20, {10, 20, 20}},
      {"already there", 7, 7, {7, 7}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ui_label_score& s = make<ui_label_score>(100, 100);
    // Number and target start out equal, so the label stands still at c.from until uiSetScore is
    // taken up.
    s.lscurval = s.lsvalue = c.from;
    s.uiSetScore = c.to;
    EXPECT_EQ(shown(s, static_cast<int>(c.numbers.size())), c.numbers);
    EXPECT_EQ(s.uiSetScore, -1);
    EXPECT_EQ(s.lsvalue, c.to);
    EXPECT_EQ(s.ischanging, 0);
    EXPECT_EQ(s.uiTextValue, std::to_string(static_cast<int>(c.to)));
    s.instance_destroy();
  }
}

TEST_F(ScoreLabelTest, ANewTargetWhileCountingTurnsFromTheNumberShown) {
  ui_label_score& s = make<ui_label_score>(100, 100);
  s.uiSetScore = 100;
  EXPECT_EQ(shown(s, 2), (Numbers{10, 20}));
  EXPECT_EQ(s.ischanging, 1);
  s.uiSetScore = 45;
  EXPECT_EQ(shown(s, 2), (Numbers{30, 45})) << "40 is less than one increment away";
  // The way down from 45 goes through 35, which is 3 from the target, so it lands on 38 in one
  // step. lsinc keeps its sign after landing.
  s.uiSetScore = 38;
  EXPECT_EQ(shown(s, 1), (Numbers{38}));
  EXPECT_EQ(s.lsinc, -10);
}

TEST_F(ScoreLabelTest, TheTextIsPaddedAndHasItsDecimals) {
  ui_label_score& s = make<ui_label_score>(100, 100);
  EXPECT_EQ(s.uiAlign, 1);
  // Leaves room for the padded text on one line; wrapped, it would be split at its spaces and
  // items would differ.
  s.uiSetWidth = 300;
  s.uiScoreLength = 4;
  s.uiScoreDec = 2;
  // The first step leaves 2.5, which is not less than the increment, so 2.50 is shown before 5.00.
  s.uiScoreInc = 2.5;
  s.uiSetScore = 5;
  step();
  EXPECT_EQ(s.uiTextValue, "   2.50");
  EXPECT_EQ(s.items, (std::vector<std::string>{"   2.50"})) << "the step's draw shows it at once";
  step();
  EXPECT_EQ(s.uiTextValue, "   5.00");
  EXPECT_EQ(s.lscurval, 5);
}

TEST_F(ScoreLabelTest, BurstsComeEveryDelayPlusOneStepWhileCounting) {
  ui_label_score& s = make<ui_label_score>(300, 400);
  s.uiSetWidth = 200;
  s.uiSetHeight = 50;
  s.event_user(11);
  s.uiEffectAbove = eng::ef_ring;
  s.uiEffectBelow = eng::ef_star;
  s.uiEffectColor = 255;
  step(8);  // idle: the counter runs past the delay
  // The idle steps left the counter at 8, above the delay of 5, so the first counting step bursts
  // and sets it to 0. Steps 2 to 6 bring it to 5, and step 7 makes it 6, which bursts again.
  s.uiSetScore = 200;
  std::vector<int> bursts;
  for (int i = 1; i <= 20; ++i) {
    // The totals keep growing, so each step is judged by the difference from the values taken just
    // before it.
    const int above = eng::effects_made(true), below = eng::effects_made(false);
    step();
    EXPECT_EQ(eng::effects_made(true) - above, eng::effects_made(false) - below);
    if (eng::effects_made(true) > above) {
      bursts.push_back(i);
      for (bool side : {true, false}) {
        const eng::EffectMade e = eng::last_effect(side);
        EXPECT_EQ(e.kind, side ? eng::ef_ring : eng::ef_star);
        EXPECT_EQ(e.size, 1);
        EXPECT_EQ(e.colour, 255);
        EXPECT_TRUE(e.x >= 300 && e.x <= 500 && e.y >= 400 && e.y <= 450) << e.x << "," << e.y;
      }
    }
  }
  // The count lands in step 20, which throws none.
  EXPECT_EQ(bursts, (std::vector<int>{1, 7, 13, 19}));
  EXPECT_EQ(s.ischanging, 0);
}

TEST_F(ScoreLabelTest, NoEffectKindsMakeNothingButTheCounterStillStartsOver) {
  ui_label_score& s = make<ui_label_score>(100, 100);
  step(8);
  const int above = eng::effects_made(true), below = eng::effects_made(false);
  s.uiSetScore = 100;
  step();
  // The burst was due and ran; a kind of -1 skips the effect but not the reset of the counter.
  EXPECT_EQ(s.lseffectcount, 0);
  step(2);
  EXPECT_EQ(s.lseffectcount, 2);
  EXPECT_EQ(eng::effects_made(true), above);
  EXPECT_EQ(eng::effects_made(false), below);

  // A target equal to the number shown throws nothing either.
  ui_label_score& still = make<ui_label_score>(100, 100);
  // With a kind set, the missing effect can only come from the label not counting. The first label
  // goes on counting meanwhile, but has no kinds and adds nothing to the totals.
  still.uiEffectAbove = eng::ef_ring;
  step(8);
  still.uiSetScore = 0;
  step();
  EXPECT_EQ(eng::effects_made(true), above);
  EXPECT_EQ(still.uiTextValue, "0");
}

TEST_F(ScoreLabelTest, ItsEasingControllersArePausedWhileTheNumberStands) {
  ui_label_score& s = make<ui_label_score>(100, 100);
  ui_label_score& other = make<ui_label_score>(200, 100);
  // Without inAnimation the label leaves its controllers alone, which is why theirs, tied to the
  // other label, stays unpaused.
  s.uiAnimated = s.inAnimation = 1;
  ui_ani_control& mine = make<ui_ani_control>(0, 0);
  mine.EaseControl = s.id;
  ui_ani_control& theirs = make<ui_ani_control>(0, 0);
  theirs.EaseControl = other.id;
  // The number already equals its target and lsanimated starts at 1, so the first step pauses.
  step();
  EXPECT_EQ(mine.EasePause, 1);
  EXPECT_EQ(s.lsanimated, 0);
  EXPECT_EQ(theirs.EasePause, 0);
  s.uiSetScore = 30;
  step();
  EXPECT_EQ(mine.EasePause, 0);
  EXPECT_EQ(s.lsanimated, 1);
  // The number goes from 10 to 20 and then to 30; the pause comes in the step that lands.
  step(2);
  EXPECT_EQ(mine.EasePause, 1) << "landed";
}

// A zero increment lands in its first step. A negative one is used by its size: -10 toward 25
// shows 10, then reaches 20 and lands.
TEST_F(ScoreLabelTest, AnIncrementOfZeroOrBelowStillReachesTheTarget) {
  ui_label_score& zero = make<ui_label_score>(100, 100);
  zero.uiScoreInc = 0;
  zero.uiSetScore = 40;
  ui_label_score& negative = make<ui_label_score>(100, 200);
  negative.uiScoreInc = -10;
  negative.uiSetScore = 25;
  step();
  EXPECT_EQ(zero.lscurval, 40);
  EXPECT_EQ(zero.ischanging, 0);
  EXPECT_EQ(negative.lscurval, 10);
  step();
  EXPECT_EQ(negative.lscurval, 25);
}

}  // namespace
}  // namespace game::test
