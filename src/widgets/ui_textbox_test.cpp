/*
 * Drives the text box through simulated clicks, keys and steps, then compares what it drew, asked
 * and reported with the expected results. The fixture's prompt presenter only records each
 * request, so a question stays open until the test answers it through prompt_answer, and a step
 * follows before the effects are checked. Whether a press asks or reports depends on
 * uiEventObject, which the tests switch between noone and the receiver. The drawn text is found by
 * rebuilding possible prefixes and looking each one up in the draw log.
 */
#include "widgets/ui_textbox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/dialogs.h"
#include "engine/gfx.h"
#include "engine/input.h"
#include "engine/strings.h"
#include "engine/text.h"
#include "game/draw_log_test_support.h"
#include "widgets/widget_receiver_test_support.h"

namespace game::test {
namespace {

class TextBoxTest : public WidgetReportTest {
 protected:
  void SetUp() override {
    WidgetReportTest::SetUp();
    eng::set_prompt_presenter([this](const eng::PromptRequest& r) { asked.push_back(r); });
  }
  void TearDown() override {
    // The presenter captures this fixture, so it is taken out before the fixture goes.
    eng::set_prompt_presenter(nullptr);
    WidgetReportTest::TearDown();
  }
  /// A text box of `width` at (100, 100), sized by a first step.
  static ui_textbox& make_box(double width, const std::string& text) {
    ui_textbox& t = make<ui_textbox>(100, 100);
    t.uiSetWidth = width;
    t.uiTextValue = text;
    step();
    return t;
  }
  /// The text the box draws in the next step, as handed to the engine, or "(none)".
  static std::string drawn_text(const ui_textbox& t) {
    // This runs a step, so a text over uiTextLimit has already been cut in draw() when the
    // candidates below are built from it.
    const auto log = draws_of_a_step();
    eng::draw_set_font(t.uiFont);
    const std::string font = eng::font_get_name(eng::draw_get_font());
    // The box draws a prefix of its (masked) text; try those that could fit a test's box.
    std::string all = t.uiPasswordChar.empty()
                          ? t.uiTextValue
                          : eng::string_repeat(t.uiPasswordChar,
                                               std::max(eng::string_length(t.uiTextValue), 10.0));
    // Longest prefix first, down to the empty one. The cap of 100 means a text of 1000000
    // characters costs at most 101 lookups.
    for (double n = std::min(eng::string_length(all), 100.0); n >= 0; --n) {
      // Escaping comes after the copy, so a prefix can't end between the backslash and its "#".
      const std::string v = eng::string_replace_all(eng::string_copy(all, 1, n), "#", "\\#");
      eng::draw_set_font(t.uiFont);
      // Repeats the centring of draw() for a vertical scale of 1. Together with x + 5 below, it
      // matches only a left-aligned, unscaled text.
      const double yy = static_cast<int>((t.sprite_height() - eng::string_height(v)) / 2);
      if (drew_text(log, font, 0, 0, t.uiTextColor, t.x + 5, t.y + yy, v)) return v;
    }
    return "(none)";
  }
  std::vector<eng::PromptRequest> asked;
};

TEST_F(TextBoxTest, ItsTextIsCutFromTheEndToFitAndMaskedWithAtLeastTenCharacters) {
  start_draw_log();
  start_widget_room();
  eng::draw_set_font(0);
  const double x_width = eng::string_width("X");
  const std::string words = "Riverhold upon the long grey water";
  struct Case {
    std::string text, mask;
    double width;
    std::string shown;
    const char* what;
  };
  // Exactly the width of "River" and one "X". The box cuts only while the text is wider than its
  // room, so an equal width keeps all five characters.
  const double fits_river = eng::string_width("River") + x_width;
  // At width 4 the first pass still keeps three characters, "Riv"; one cut leaves "Ri", which is
  // under three, so the loop stops there. "ab" goes through the same single cut and ends as "a".
  const Case cases[] = {
      {"abc", "", 300, "abc", "a short text whole"},
      {words, "", fits_river, "River", "cut until it and an X fit"},
      {words, "", fits_river - 1, "Rive", "one pixel less, one character less"},
      {words, "", 4, "Ri", "too narrow for anything: the first two characters"},
      {"ab", "", 4, "a", "a short text loses one character"},
      {"", "*", 400, "**********", "an empty masked text: ten mask characters"},
      {"abc", "*", 400, "**********", "three characters: ten too"},
      {"abcdefghijkl", "*", 400, "************", "twelve: twelve"},
      {"a#b", "", 300, "a\\#b", "a # on one line"},
  };
  for (const Case& c : cases) {
    ui_textbox& t = make_box(c.width, c.text);
    // Set after the sizing step; the step inside drawn_text is the first to draw the mask.
    t.uiPasswordChar = c.mask;
    EXPECT_EQ(drawn_text(t), c.shown) << c.what;
    EXPECT_EQ(t.uiTextValue, c.text) << "the stored text is never cut by the fitting";
    t.instance_destroy();
  }

  // A huge text is fitted as quickly as a short one.
  ui_textbox& t = make_box(300, std::string(1000000, 'm'));
  EXPECT_NE(drawn_text(t), "(none)");
}

TEST_F(TextBoxTest, APressAsksForTheTextAndTheAnswerIsKeptToTheLimitAndReported) {
  start_widget_room();
  obj_TestReceiver& r = make_receiver();
  ui_textbox& t = make_box(300, "Old#1");
  ui_textbox& other = make_box(300, "");
  // Both boxes are made at (100, 100); moving this one down leaves the click at (150, 110) to the
  // first.
  other.y = 300;
  t.uiTextLabel = "Name";
  t.uiTextLimit = 5;
  // uiEventObject is still noone, so the press asks. The receiver is set only while the question
  // is open, because an owner set earlier would get the press and no dialog would open.
  click_at(150, 110);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].prompt, "Name");
  EXPECT_EQ(asked[0].default_text, "Old#1") << "the text as stored";
  EXPECT_EQ(other.uiMouseHandle, 0);
  EXPECT_EQ(t.isFocused, 0) << "a text box takes no focus";

  // Confirmed unchanged, the text stays as it was.
  t.uiEventObject = receiver_object();
  eng::window_input::prompt_answer(true, asked[0].default_text);
  step();
  EXPECT_EQ(t.uiTextValue, "Old#1");
  EXPECT_EQ(t.modified, 1);
  EXPECT_EQ(r.reports, 1);
  EXPECT_EQ(r.from, t.id);
  EXPECT_EQ(other.uiMouseHandle, 1);

  // A longer answer is cut to the limit before the owner hears of it.
  std::string seen;
  // Reads the text during the report itself: "Riverhold" must already be "River", its first five
  // characters, at that moment.
  r.on_report = [&](obj_TestReceiver&) { seen = eng::as<ui_textbox>(eng::other_id())->uiTextValue; };
  t.uiEventObject = eng::noone;
  click_at(150, 110);
  t.uiEventObject = receiver_object();
  eng::window_input::prompt_answer(true, "Riverhold");
  step();
  EXPECT_EQ(seen, "River");
  EXPECT_EQ(t.uiTextValue, "River");

  // Cancelled: the text and `modified` stay, the owner hears nothing.
  t.modified = 0;
  t.uiEventObject = eng::noone;
  click_at(150, 110);
  eng::window_input::prompt_answer(false, "");
  step();
  EXPECT_EQ(t.uiTextValue, "River");
  EXPECT_EQ(t.modified, 0);
  EXPECT_EQ(r.reports, 2);

  // A number dialog; a text set from outside is cut at the next draw.
  t.uiGetNumber = 1;
  click_at(150, 110);
  EXPECT_EQ(asked.back().kind, eng::PromptKind::Integer);
  eng::window_input::prompt_answer(true, "42");
  step();
  EXPECT_EQ(t.uiTextValue, "42");
  t.uiTextValue = "abcdefgh";
  step();
  EXPECT_EQ(t.uiTextValue, "abcde");
}

TEST_F(TextBoxTest, ItsHotKeyOpensTheDialogAndAnOwnerIsToldOfThePressInstead) {
  start_widget_room();
  obj_TestReceiver& r = make_receiver();
  ui_textbox& t = make_box(300, "x");
  t.uiClickOnChar = "n";
  type_key('n', 'N');
  EXPECT_EQ(asked.size(), 1u) << "the hot key presses the box";
  // The question has to end before the click below, since an open one keeps the mouse from the
  // box.
  eng::window_input::prompt_answer(false, "");
  step();
  t.uiEventObject = receiver_object();
  // The receiver registers user events 0, 1 and 5 only, so the number must be one of these to be
  // counted.
  t.uiEventNum = 5;
  click_at(150, 110);
  EXPECT_EQ(asked.size(), 1u) << "no dialog for a box with an owner";
  EXPECT_EQ(r.reports, 1);
  EXPECT_EQ(r.last_event, 5);
  EXPECT_EQ(t.uiMouseHandle, 1) << "the mouse stays on without a dialog";
  t.uiVisible = 0;
  click_at(150, 110);
  EXPECT_EQ(r.reports, 1) << "a hidden box takes no press";
}

}  // namespace
}  // namespace game::test
