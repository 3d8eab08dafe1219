// The label: its layout as a table of texts and widths, the choice between one line and the
// layout at each draw, and its drawing read from the null backend's draw log and compared, draw
// by draw, with the engine's own text drawn where each pass belongs.
#include "widgets/ui_label.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/gfx.h"
#include "engine/math.h"
#include "engine/surfaces.h"
#include "engine/text.h"
#include "game/draw_log_test_support.h"
#include "widgets/widget_test_support.h"

namespace game::test {
namespace {

using Log = std::vector<eng::LoggedDrawCall>;
using Lines = std::vector<std::string>;

constexpr double kX = 100, kY = 200;
constexpr double kRed = 255, kGrey = 12632256;

class LabelTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    start_draw_log();
    start_widget_room();
  }

  /// A label at (kX, kY) of this size, holding `text`; no step yet.
  static ui_label& label(const std::string& text, double w, double h = 64) {
    ui_label& l = make<ui_label>(kX, kY);
    l.uiSetWidth = w;
    l.uiSetHeight = h;
    l.event_user(11);
    l.uiTextValue = text;
    return l;
  }

  /// Width of `s` in the label's font (font 0).
  static double width(const std::string& s) {
    eng::draw_set_font(0);
    return eng::string_width(s);
  }
  /// Height of one line in font 0.
  static double line_height() {
    eng::draw_set_font(0);
    return eng::string_height("XgpT");
  }
};

/// What a step draws into the room, without the room's showing on the screen.
Log room_draws_of_a_step() {
  Log all = draws_of_a_step();
  std::erase_if(all,
                [](const eng::LoggedDrawCall& c) { return c.target != eng::application_surface; });
  return all;
}

::testing::AssertionResult same_draws(const Log& got, const Log& want) {
  if (got.size() != want.size())
    return ::testing::AssertionFailure() << got.size() << " draws, not " << want.size();
  for (std::size_t i = 0; i < got.size(); ++i)
    if (!same_vertices(got[i], want[i])) return ::testing::AssertionFailure() << "draw " << i;
  return ::testing::AssertionSuccess();
}

/// One text draw as the label should make it.
struct TextPass {
  double x, y;
  std::string text;
  double colour;
};

/// The engine's own draws of the passes, in font 0 with these alignments, scales and angle.
Log reference(const std::vector<TextPass>& passes, int halign, double xs = 1, double ys = 1,
              double angle = 0) {
  return draws_of([&] {
    eng::draw_set_font(0);
    eng::draw_set_halign(halign);
    eng::draw_set_valign(eng::fa_top);
    for (const TextPass& p : passes) {
      eng::draw_set_colour(p.colour);
      eng::draw_text_transformed(p.x, p.y, p.text, xs, ys, angle);
    }
  });
}

// ---- the layout ----

struct LayoutCase {
  const char* what;
  std::string text;
  double width;  ///< 0: worked out by the case's `fit`
  Lines lines;
};

TEST_F(LabelTest, TheLayoutBreaksAtSpacesLineFeedsAndHashes) {
  const double roomy = 600;
  const std::vector<LayoutCase> cases = {
      {"a line feed ends the line", "one\ntwo", roomy, {"one ", "two "}},
      {"two line feeds leave a line of one space", "one\n\ntwo", roomy, {"one ", " ", "two "}},
      {"a carriage return is dropped", "one\r\ntw\ro", roomy, {"one ", "two "}},
      {"a hash ends the line", "one#two", roomy, {"one ", "two "}},
      {"an escaped hash stays in the line", "one\\#two", roomy, {"one\\#two "}},
      {"a trailing space is no word of its own", "one two ", roomy, {"one two "}},
      {"a word too wide gets an empty line above it", "abcdefghijkl", 20, {"", "abcdefghijkl "}},
      {"so does a word too wide after a break",
       "ab#abcdefghijklmnop",
       60,
       {"ab ", "", "abcdefghijklmnop "}},
      {"a single character too wide", "W", 5, {"", "W "}},
      {"an empty text has no lines", "", roomy, {}},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.what);
    ui_label& l = label(c.text, c.width);
    l.event_user(1);
    EXPECT_EQ(l.items, c.lines);
    EXPECT_EQ(l.numitems, static_cast<double>(c.lines.size()));
    EXPECT_EQ(l.multLines, c.lines.size() > 1 ? 1 : 0);
    EXPECT_EQ(l.uiCurHeight, static_cast<double>(c.lines.size()) * (line_height() + 1) + 5);
  }
}

TEST_F(LabelTest, WrappedLinesKeepTheirTrailingSpaceAndTheirDoubleSpaces) {
  // Room for "alpha beta" but not for a third word: the fit counts one more space than the line
  // keeps, and 3 pixels of margin.
  const double w = width("alpha ") + width(" beta ") + 4;
  ui_label& l = label("alpha beta gamma", w);
  step();
  EXPECT_EQ(l.items, (Lines{"alpha beta ", "gamma "}));
  EXPECT_EQ(l.multLines, 1);

  // The fit is strict, 3 pixels inside the rectangle.
  ui_label& tight = label("alpha beta gamma", w - 1);
  step();
  EXPECT_EQ(tight.items, (Lines{"alpha ", "beta ", "gamma "}));

  const double w2 = width("aa  ") + width(" bb ") + 4;
  ui_label& two = label("aa  bb cc", w2);
  step();
  EXPECT_EQ(two.items, (Lines{"aa  bb ", "cc "}));
}

TEST_F(LabelTest, TheTextScaleEntersTheFitButNotTheOneLineTest) {
  ui_label& l = label("alpha beta", width("alpha beta"));
  l.uiXscale = 0.5;
  step();
  // Too wide with an "X" at scale 1, so laid out; one line at scale 0.5, drawn as given.
  EXPECT_EQ(l.multLines, 0);
  EXPECT_EQ(l.items, (Lines{"alpha beta"}));
  EXPECT_EQ(l.lasttext, "alpha beta");
}

// ---- choosing the lines at each draw ----

TEST_F(LabelTest, ATextThatFitsWithAnXIsOneLineAsGiven) {
  // The engine measures "#" as a break, so the widest line decides; given whole, the text keeps
  // its "#" for the engine to show.
  ui_label& fits = label("alpha beta", width("alpha betaX"));
  ui_label& broken = label("ab#cd", width("ab#cdX"));
  ui_label& wraps = label("ab#cd", width("ab#cdX") - 1);
  step();
  EXPECT_EQ(fits.items, (Lines{"alpha beta"}));
  EXPECT_EQ(fits.numitems, 1);
  EXPECT_EQ(fits.multLines, 0);
  EXPECT_EQ(fits.uiCurHeight, line_height() + 1);
  EXPECT_EQ(broken.items, (Lines{"ab#cd"}));
  EXPECT_EQ(broken.multLines, 0);
  EXPECT_EQ(wraps.multLines, 1);
  EXPECT_EQ(wraps.items.back(), "cd ");
}

TEST_F(LabelTest, OnlyAChangedTextOrAnEmptiedLastTextIsMeasuredAgain) {
  ui_label& l = label("alpha beta gamma delta", 2000);
  step();
  EXPECT_EQ(l.items, (Lines{"alpha beta gamma delta"}));
  l.uiSetWidth = 60;
  step();
  EXPECT_EQ(l.numitems, 1) << "a new width alone does not wrap";
  l.uiTextValue = "alpha beta gamma delta";
  step();
  EXPECT_EQ(l.numitems, 1) << "the same text again does nothing";
  l.lasttext.clear();
  step();
  EXPECT_GT(l.numitems, 1);
  EXPECT_EQ(l.multLines, 1);
}

// ---- drawing ----

TEST_F(LabelTest, TheTextStandsByItsAlignmentAndIsCentredVertically) {
  struct Case {
    int align;
    double x;
  };
  for (const Case c : {Case{0, kX + 5}, Case{1, kX + 150}, Case{2, kX + 300 - 8}}) {
    SCOPED_TRACE(c.align);
    fresh();
    start_draw_log();
    start_widget_room();
    ui_label& l = label("Hello", 300, 61);
    l.uiAlign = c.align;
    l.uiTextColor = kRed;
    const Log got = room_draws_of_a_step();
    const double yo = eng::div(61 - (line_height() + 1), 2);
    EXPECT_TRUE(same_draws(got, reference({{c.x, kY + yo, "Hello", kRed}}, c.align)));
    EXPECT_EQ(eng::draw_get_halign(), c.align);
    EXPECT_EQ(eng::draw_get_valign(), eng::fa_top);
  }
}

TEST_F(LabelTest, WithoutCentringOneLineIsCentredAndSeveralStartAtTheTop) {
  ui_label& one = label("one", 300, 200);
  one.uiCenterWrap = 0;
  const double lh = line_height();
  EXPECT_TRUE(same_draws(room_draws_of_a_step(),
                         reference({{kX + 5, kY + eng::div(200 - (lh + 1), 2), "one", 0}}, 0)));
  one.instance_destroy();

  ui_label& wrapped = label("one two three", width("one two") + 2, 200);
  wrapped.uiCenterWrap = 0;
  wrapped.uiLineSpacing = 4;
  const Log got = room_draws_of_a_step();
  ASSERT_EQ(wrapped.items, (Lines{"one ", "two ", "three "}));
  EXPECT_TRUE(same_draws(got, reference({{kX + 5, kY, "one ", 0},
                                         {kX + 5, kY + lh + 4, "two ", 0},
                                         {kX + 5, kY + 2 * (lh + 4), "three ", 0}},
                                        0)));
  EXPECT_EQ(wrapped.uiCurHeight, 3 * (lh + 4));
}

TEST_F(LabelTest, OutlineRingsThenShadowThenTextOverBackground) {
  ui_label& l = label("abcd efgh", width(" abcd ") + 4, 100);
  l.uiDrawOutlines = 2;
  l.uiDrawShadows = 3;
  l.uiDrawBackColor = 1;
  l.uiBackColor = 65280;
  l.uiTextColor = kRed;
  const Log got = room_draws_of_a_step();
  ASSERT_EQ(l.items, (Lines{"abcd ", "efgh "}));
  const double lh = line_height();
  const double yy = kY + eng::div(100 - 2 * (lh + 1), 2);
  const double xx = kX + 5;
  std::vector<TextPass> passes;
  for (double r = 1; r <= 2; ++r) {
    const double ring[8][2] = {{0, -r}, {0, r},   {r, 0},  {-r, 0},
                               {r, r},  {-r, -r}, {r, -r}, {-r, r}};
    for (int j = 0; j < 2; ++j)
      for (const auto& d : ring)
        passes.push_back({xx + d[0], yy + j * (lh + 1) + d[1], l.items[j], kGrey});
  }
  for (double d = 1; d <= 3; ++d)
    for (int j = 0; j < 2; ++j)
      passes.push_back({xx + d, yy + d + j * (lh + 1), l.items[j], kGrey});
  for (int j = 0; j < 2; ++j) passes.push_back({xx, yy + j * (lh + 1), l.items[j], kRed});
  ASSERT_EQ(got.size(), 1u + 2 * 8 * 2 + 3 * 2 + 2);
  const DrawBox back = draw_box(got[0]);
  EXPECT_EQ(back.left, kX);
  EXPECT_EQ(back.top, kY);
  // The engine's filled rectangles take in their last column and row.
  EXPECT_EQ(back.right, kX + l.sprite_width() + 1);
  EXPECT_EQ(back.bottom, kY + 100 + 1);
  EXPECT_TRUE(same_draws(Log(got.begin() + 1, got.end()), reference(passes, 0)));
}

TEST_F(LabelTest, ThePulseScalesTheWobbleTurnsAndJelloFlattens) {
  struct Case {
    const char* what;
    double pulse, jello, xs, ys;
  };
  const std::vector<Case> cases = {
      {"pulse", 0.5, 0, 1.5, 1.5},
      {"jello, growing", 0.5, 1, 1.5, 0.5},
      {"jello, shrinking", -0.25, 1, 1.25, 0.75},
      {"jello below 1 is off", 0.5, 0.9, 1.5, 1.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fresh();
    start_draw_log();
    start_widget_room();
    ui_label& l = label("Hi", 300, 200);
    l.uiAngle = 5;
    l.uiAniWobble = 10;
    l.uiAniPulse = c.pulse;
    l.uiPulseJello = c.jello;
    const Log got = room_draws_of_a_step();
    const double lh = line_height() * c.ys;
    const double yo = eng::div(200 - (lh + 1) * c.ys, 2);
    EXPECT_TRUE(same_draws(got, reference({{kX + 5, kY + yo, "Hi", 0}}, 0, c.xs, c.ys, 15)));
    EXPECT_EQ(l.curRot, 15);
  }
}

TEST_F(LabelTest, TheDrawAlphaComesBackOnEveryPath) {
  struct Case {
    const char* what;
    double visible, zoom;
    bool draws;
  };
  for (const Case c : {Case{"drawn", 1, 1, true}, Case{"invisible", 0, 1, false},
                       Case{"zoomed out", 1, 0.1, false}}) {
    SCOPED_TRACE(c.what);
    ui_label& l = label("Hello", 200, 60);
    l.uiAlpha = 0.4;
    l.uiVisible = c.visible;
    l.uiZoomFactor = c.zoom;
    const Log got = draws_of([&] {
      eng::draw_set_alpha(0.7);
      l.draw();
    });
    EXPECT_EQ(eng::draw_get_alpha(), 0.7);
    ASSERT_EQ(got.size(), c.draws ? 1u : 0u);
    if (c.draws) {
      EXPECT_NEAR(draw_box(got[0]).alpha, 0.4, 1e-6);
    }
    l.instance_destroy();
  }
}

TEST_F(LabelTest, BadSettingsDrawWithoutHarm) {
  ui_label& ghost = label("no such font here at all", 80);
  ghost.uiFont = 999;
  ui_label& odd = label("odd alignment", 200);
  odd.uiAlign = 7;
  ui_label& none = label("a text for no width", 0, 0);
  ui_label& back = label("backwards", -50, -20);
  step(2);
  EXPECT_GT(ghost.numitems, 1);
  EXPECT_EQ(none.items.front(), "");
  EXPECT_GE(back.numitems, 1);
  EXPECT_EQ(odd.items, (Lines{"odd alignment"}));
}

}  // namespace
}  // namespace game::test
