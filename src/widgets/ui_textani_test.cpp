#include "widgets/ui_textani.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/gfx.h"
#include "engine/math.h"
#include "engine/motion.h"
#include "engine/text.h"
#include "game/draw_log_test_support.h"
#include "widgets/widget_test_support.h"

namespace game::test {
namespace {

class TextAniTest : public WidgetTest {
 protected:
  /// A 200 x 40 animated text at (100, 100) showing `text`, started: its first step has run.
  static ui_textani& started(const std::string& text, double effect = 0) {
    ui_textani& t = make<ui_textani>(100, 100);
    t.uiSetWidth = 200;
    t.uiSetHeight = 40;
    t.uiTextValue = text;
    t.uiTextEffect = effect;
    t.uiAnimated = 1;
    step();
    return t;
  }
  /// Width of `s` in the widget's font.
  static double width(const ui_textani& t, const std::string& s) {
    eng::draw_set_font(t.uiFont);
    return eng::string_width(s);
  }
  /// One step, then the characters the widget draws.
  static int step_and_count_drawn(ui_textani& t) {
    step();
    int n = 0;
    for (const eng::LoggedDrawCall& c : draws_of([&] { t.draw(); }))
      if (!c.vertices.empty()) ++n;
    return n;
  }
  /// A straight path from (0, 0) to (400, 0).
  static eng::AssetIndex line_path() {
    const eng::AssetIndex p = eng::path_add();
    eng::path_add_point(p, 0, 0, 100);
    eng::path_add_point(p, 400, 0, 100);
    return p;
  }
};

// The characters stand side by side, each as wide as it is at its own scale, in a line placed
// by the width of the whole text at the vertical scale.
TEST_F(TextAniTest, LaysTheTextOutInOneLine) {
  struct Case {
    double align;
    double left;  // of the first character, given the text's width w at uiYscale 2
  };
  start_widget_room();
  ui_textani& probe = make<ui_textani>(0, 0);
  const double w = width(probe, "AbC") * 2;
  eng::draw_set_font(probe.uiFont);
  const double h = eng::string_height("AbC") * 2;
  const Case cases[] = {
      {0, 105}, {1, 100 + std::trunc(std::trunc(200 - w) / 2)}, {2, 100 + 200 - w - 8}, {7, 100}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.align);
    ui_textani& t = make<ui_textani>(100, 100);
    t.uiSetWidth = 200;
    t.uiSetHeight = 40;
    t.uiTextValue = "AbC";
    t.uiYscale = 2;
    t.uiAlignAni = c.align;
    t.uiAnimated = 1;
    step();
    EXPECT_EQ(t.uiAnimated, 0);
    ASSERT_EQ(t.uiCArray, (std::vector<std::string>{"A", "b", "C"}));
    EXPECT_EQ(t.uiCArrayXpos[0], c.left);
    EXPECT_EQ(t.uiCArrayXpos[1], c.left + width(t, "A"));
    EXPECT_EQ(t.uiCArrayXpos[2], c.left + width(t, "A") + width(t, "b"));
    for (double y : t.uiCArrayYpos) EXPECT_EQ(y, 100 + std::trunc(std::trunc(40 - h) / 2));
    t.instance_destroy();
  }

  // Each character advances by its width at its own scale, rounded up to a whole pixel.
  ui_textani& t = make<ui_textani>(100, 100);
  t.uiTextValue = "AbC";
  t.uiXscale = 1.5;
  t.uiAlignAni = 0;
  t.uiAnimated = 1;
  step();
  EXPECT_EQ(t.uiCArrayZoom, (std::vector<double>{1.5, 1.5, 1.5}));
  EXPECT_EQ(t.uiCArrayXpos[1], 105 + std::ceil(width(t, "A") * 1.5));
}

TEST_F(TextAniTest, DrawsEachCharacterAloneInItsColour) {
  start_widget_room();
  start_draw_log();
  ui_textani& t = make<ui_textani>(100, 100);
  t.uiTextValue = "Hi";
  t.uiTextColor = 255;
  t.uiAlpha = 0.6;
  // Nothing of the text before the first start; the draw alpha is left as it was found.
  eng::draw_set_alpha(0.7);
  EXPECT_TRUE(draws_of([&] { t.draw(); }).empty());
  EXPECT_EQ(eng::draw_get_alpha(), 0.7);
  t.uiAnimated = 1;
  step();
  eng::draw_set_alpha(0.7);
  const std::vector<eng::LoggedDrawCall> log = draws_of([&] { t.draw(); });
  ASSERT_EQ(log.size(), 2u);
  for (const eng::LoggedDrawCall& c : log) {
    EXPECT_EQ(c.vertices[0].colour, 255);
    EXPECT_NEAR(c.vertices[0].alpha, 0.6, 1e-6);
  }
  EXPECT_LT(draw_box(log[0]).right, draw_box(log[1]).right);
  EXPECT_EQ(eng::draw_get_alpha(), 0.7);
  EXPECT_EQ(eng::draw_get_halign(), 1);
  EXPECT_EQ(eng::draw_get_valign(), 1);

  // Whether the oscillators move is settled at the start.
  EXPECT_EQ(t.CurAnimated, 0);
  t.uiWobble = 5;
  step();
  EXPECT_EQ(t.CurWobble, 0);

  // Hidden or zoomed right out, no character is drawn.
  t.uiVisible = 0;
  EXPECT_TRUE(draws_of([&] { t.draw(); }).empty());
  t.uiVisible = 1;
  t.uiZoomFactor = 0.1;
  EXPECT_TRUE(draws_of([&] { t.draw(); }).empty());
  EXPECT_EQ(eng::draw_get_alpha(), 0.7);
}

// While the widget fades out, every drawn character takes its alpha and the fading follows it.
TEST_F(TextAniTest, AFadeOutSetsTheAlphaOfEveryCharacter) {
  start_widget_room();
  start_draw_log();
  ui_textani& t = make<ui_textani>(100, 100);
  t.uiTextValue = "ab";
  t.uiTextEffect = 1;
  t.uiFading = 0.5;
  t.uiAnimated = 1;
  step();
  t.uiFadeOut = 1;
  std::vector<eng::LoggedDrawCall> log = draws_of([&] { t.draw(); });
  EXPECT_NEAR(t.uiAlpha, 0.92, 1e-9);
  EXPECT_NEAR(t.CurFading, 1 - 0.92, 1e-9);
  ASSERT_EQ(log.size(), 2u);
  for (const eng::LoggedDrawCall& c : log)
    EXPECT_NEAR(c.vertices[0].alpha, 0.92, 1.0 / 255);  // in 8 bits
}

// After one frame of the oscillators: wobble 1, pulse 1.1, fading 0.9.
TEST_F(TextAniTest, EachEffectTreatsTheCharactersItsOwnWay) {
  struct Case {
    const char* what;
    double effect;
    std::string text;
    std::vector<double> rot, alpha, zoom;
  };
  const Case cases[] = {
      {"all alike", 0, "abc", {1, 1, 1}, {0.9, 0.9, 0.9}, {1.1, 1.1, 1.1}},
      {"alternating", 1, "abc", {1, -1, 1}, {0.9, 0.6, 0.9}, {1.1, 0.9, 1.1}},
      {"one character", 1, "a", {1}, {0.9}, {1.1}},
      // A space belongs to the word it opens.
      {"words",
       2,
       "ab cd",
       {1, 1, -1, -1, -1},
       {0.9, 0.9, 0.9, 0.9, 0.9},
       {1.1, 1.1, 0.9, 0.9, 0.9}},
      {"one space", 2, " ", {-1}, {0.9}, {0.9}},
      {"no effect", 4, "ab", {0, 0}, {1, 1}, {1, 1}},
      {"no effect below 0", -1, "ab", {0, 0}, {1, 1}, {1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fresh();
    start_widget_room();
    ui_textani& t = make<ui_textani>(100, 100);
    t.uiTextValue = c.text;
    t.uiTextEffect = c.effect;
    t.uiWobble = 10;
    t.uiPulse = 0.5;
    t.uiPulseSpeed = 0.1;
    t.uiFading = 0.5;
    t.uiFadingSpeed = -0.1;
    t.uiAnimated = 1;
    step();
    EXPECT_EQ(t.CurAnimated, 1);
    for (std::size_t k = 0; k < c.text.size(); ++k) {
      SCOPED_TRACE(k);
      EXPECT_NEAR(t.uiCArrayRot[k], c.rot[k], 1e-9);
      EXPECT_NEAR(t.uiCArrayAlpha[k], c.alpha[k], 1e-9);
      EXPECT_NEAR(t.uiCArrayZoom[k], c.zoom[k], 1e-9);
    }
  }
}

TEST_F(TextAniTest, OscillatorsSwingWithinTheirBands) {
  start_widget_room();
  ui_textani& t = make<ui_textani>(100, 100);
  t.uiTextValue = "ab";
  t.uiWobble = 2;  // speed 1: 1, 2, 3 turns round, 2, 1, 0, -1, -2, -3 turns round, -2
  t.uiAnimated = 1;
  std::vector<double> seen;
  for (int i = 0; i < 10; ++i) {
    step();
    seen.push_back(t.CurWobble);
  }
  EXPECT_EQ(seen, (std::vector<double>{1, 2, 3, 2, 1, 0, -1, -2, -3, -2}));
  // In one line nothing resets the rotation, so effect 0 adds the wobble up frame by frame.
  EXPECT_NEAR(t.uiCArrayRot[0], 1 + 2 + 3 + 2 + 1 + 0 - 1 - 2 - 3 - 2, 1e-9);
  // Only the oscillators that were on at the start move: the rotation is the wobble's alone.
  EXPECT_EQ(t.uiCArrayAlpha[0], 1);
  EXPECT_EQ(t.uiCArrayZoom[0], 1);
}

// At 30 steps a second and uiTypeSpeed 3 one more character shows every 10 steps: when the step
// counter, 1 at creation, is 11, 21, 31 ...
TEST_F(TextAniTest, TheTypewriterRevealsACharacterEveryTenSteps) {
  start_widget_room();
  ui_textani& t = make<ui_textani>(100, 100);
  t.uiTextValue = "abcd";
  t.uiTextEffect = 3;
  t.uiFading = 0.5;  // the reveal sets the alpha, which the effects touch only while fading
  t.uiAnimated = 1;
  std::vector<int> reveals;  // the steps at which one more character showed
  double shown = 0;
  for (int s = 1; s <= 35; ++s) {
    step();
    double now = 0;
    for (double a : t.uiCArrayAlpha) now += a;
    if (now != shown) reveals.push_back(s);
    shown = now;
  }
  EXPECT_EQ(reveals, (std::vector<int>{10, 20, 30}));
  EXPECT_EQ(t.uiCArrayAlpha, (std::vector<double>{1, 1, 1, 0}));
  EXPECT_EQ(t.CurTypeIndex, 4);

  // A rate that truncates to 0 reveals nothing, without fault.
  t.uiTypeSpeed = 0.5;
  step(20);
  EXPECT_EQ(t.CurTypeIndex, 4);
}

TEST_F(TextAniTest, ForwardOnAPathTheTextRunsAheadOfTheInstanceLapAfterLap) {
  start_widget_room();
  const eng::AssetIndex p = line_path();
  ui_textani& t = make<ui_textani>(500, 500);
  t.uiTextValue = "abc";
  t.uiPath = p;
  t.uiPathSpeed = 10;
  t.uiAnimated = 1;
  step();
  EXPECT_EQ(t.CurInMotion, 1);
  // The first character just ahead of the instance's place on the path, in the path's own
  // coordinates; the next one a character's width further on.
  const double first = eng::path_get_x(p, t.path_position + 10.0 / 10000);
  EXPECT_NEAR(t.uiCArrayXpos[0], first, 1e-9);
  EXPECT_NEAR(t.uiCArrayXpos[1], first + width(t, "a"), 1e-9);
  EXPECT_EQ(t.uiCArrayYpos[1], 0);
  EXPECT_EQ(t.uiCArrayRot[1], 0);
  step(100);  // two arrivals at the end: each starts the lap again near the beginning
  EXPECT_EQ(t.CurStartIndex, 1);
  EXPECT_EQ(t.CurInMotion, 1);
  EXPECT_EQ(t.path_index, p);
  EXPECT_LT(t.path_position, 0.6);
}

TEST_F(TextAniTest, BackwardOnAPathEachArrivalDropsTheLeadingCharacter) {
  start_widget_room();
  start_draw_log();
  const eng::AssetIndex p = line_path();
  ui_textani& t = make<ui_textani>(500, 500);
  t.uiTextValue = "abc";
  t.uiPath = p;
  t.uiPathSpeed = -10;
  t.uiAnimated = 1;
  step();
  EXPECT_EQ(t.path_position, 1 - 10.0 / 400);
  // 400 pixels at 10 a step: the first arrival at position 0 comes in the 40th step; each lap
  // after it starts 2 pixels from the start and arrives in one step.
  std::vector<int> drawn;
  for (int s = 2; s <= 44; ++s) {
    const int n = step_and_count_drawn(t);
    if (drawn.empty() || drawn.back() != n) drawn.push_back(n);
    if (s == 40) {
      EXPECT_EQ(t.CurStartIndex, 2);
      EXPECT_EQ(t.path_position, 0.005);
      // The rest are laid out again from the start of the path, "b" leading.
      EXPECT_NEAR(t.uiCArrayXpos[1], eng::path_get_x(p, 0.005 - 10.0 / 10000), 1e-9);
    }
  }
  EXPECT_EQ(drawn, (std::vector<int>{3, 2, 1, 0}));
  EXPECT_EQ(t.CurStartIndex, 4);
  EXPECT_EQ(t.CurInMotion, 0);
  EXPECT_EQ(t.path_index, -1);
  EXPECT_EQ(t.path_position, 0);

  // A restart brings the whole text back on the path.
  t.uiAnimated = 1;
  step();
  EXPECT_EQ(t.CurStartIndex, 1);
  EXPECT_EQ(t.CurInMotion, 1);
  EXPECT_EQ(t.path_index, p);
}

TEST_F(TextAniTest, AtSpeedZeroTheTextRestsAlongThePath) {
  start_widget_room();
  const eng::AssetIndex p = line_path();
  ui_textani& t = make<ui_textani>(500, 500);
  t.uiTextValue = "ab";
  t.uiPath = p;
  t.uiAnimated = 1;
  step(50);
  EXPECT_EQ(t.path_position, 0.0005);
  EXPECT_EQ(t.CurInMotion, 1);
  EXPECT_NEAR(t.uiCArrayXpos[0], eng::path_get_x(p, 0.0005), 1e-9);
  EXPECT_NEAR(t.uiCArrayXpos[1], eng::path_get_x(p, 0.0005) + width(t, "a"), 1e-9);
}

TEST_F(TextAniTest, AnEmptyTextDrawsNothingAndEndsItsPathAtTheFirstArrival) {
  start_widget_room();
  start_draw_log();
  ui_textani& t = make<ui_textani>(500, 500);
  t.uiPath = line_path();
  t.uiPathSpeed = 20;
  t.uiAnimated = 1;
  step();
  EXPECT_EQ(t.CurCanDraw, 1);
  EXPECT_TRUE(t.uiCArray.empty());
  EXPECT_EQ(step_and_count_drawn(t), 0);
  step(19);  // 400 pixels at 20 a step
  EXPECT_EQ(t.CurInMotion, 0);
  EXPECT_EQ(t.path_index, -1);
}

TEST_F(TextAniTest, APathThatIsNoneLeavesTheTextInOneLine) {
  start_widget_room();
  ui_textani& t = make<ui_textani>(100, 100);
  t.uiTextValue = "ab";
  t.uiPath = 9999;
  t.uiPathSpeed = 10;
  t.uiAlignAni = 0;
  t.uiAnimated = 1;
  step(3);
  EXPECT_EQ(t.CurInMotion, 0);
  EXPECT_EQ(t.path_index, -1);
  EXPECT_EQ(t.uiCArrayXpos[0], 105);
}

}  // namespace
}  // namespace game::test
