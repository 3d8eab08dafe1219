// One piece of rich text drawn whole, or a character at a time with wave, shake and the draw
// scripts around each character.
#include "text/rich_text_characters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/assets.h"
#include "engine/clock.h"
#include "engine/gfx.h"
#include "engine/math.h"
#include "engine/random.h"
#include "engine/scripts.h"
#include "engine/strings.h"
#include "engine/text.h"
#include "game/draw_log_test_support.h"
#include "game/game_test_support.h"
#include "game/globals.h"
#include "text/rich_text_settings.h"
#include "text/rich_text_test_support.h"

namespace game::test {
namespace {

// Checks ts_advdraw by comparing its logged draws with reference draws of single characters at
// places worked out here. Each test builds the expected places with side_by_side, moves them by
// the wave, shake or script under test, and draws them through drawn_at. Both sides share the
// engine's current font, colour, clock and random sequence, so these must be the same when the
// reference is made and when ts_advdraw runs. Scripts put into slots note their calls in a
// ScriptLog, which shows order and arguments as well as drawing.
class RichTextCharactersTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    start_draw_log();
    ts_init();
    // Set after ts_init, so the tests start with per-character drawing on whatever ts_init puts
    // there.
    global.ts_symb_effects = 1;
    // side_by_side measures with the current font, so the font has to be set before any expected
    // place is worked out.
    eng::draw_set_font(eng::asset_get_index("fnt_InterfaceLarge"));
    eng::draw_set_colour(16777215);
  }

  /// Where a character lands: (x, y) as drawn.
  struct Placed {
    double x, y;
    std::string symb;
  };
  /// The draws of each character drawn alone at its place.
  static std::vector<eng::LoggedDrawCall> drawn_at(const std::vector<Placed>& placed) {
    return draws_of([&] {
      for (const Placed& p : placed) eng::draw_text(p.x, p.y, p.symb);
    });
  }
  /// Each character of `text` placed side by side from x by its own width, at y.
  static std::vector<Placed> side_by_side(double x, double y, const std::string& text) {
    std::vector<Placed> out;
    for (int i = 1; i <= eng::string_length(text); ++i) {
      const std::string c = eng::string_char_at(text, i);
      out.push_back({x, y, c});
      // The parameter itself is the running position: from 100, characters 10 and 12 wide would
      // put the next ones at 110 and 122.
      x += eng::string_width(c);
    }
    return out;
  }
};

TEST_F(RichTextCharactersTest, WithEffectsOffThePieceIsOnePlainDrawWhateverItsEffects) {
  global.ts_symb_effects = 0.5;  // only above 0.5 is on
  ScriptLog log;
  DrawScriptSlots slots = no_slots();
  slots[3] = log.add("scr_test_before");
  slots[15] = log.add("scr_test_instead", 20);
  // Marker values: a run of the per-character loop would overwrite them with the last character of
  // the piece.
  ts_drawing_character() = {"q", 1, 2};
  const auto drawn = draws_of([&] { ts_advdraw(100, 50, "Wavy text", 4, 9, 1, slots); });
  EXPECT_TRUE(same_draws(drawn, draws_of([] { eng::draw_text(100, 50, "Wavy text"); })));
  EXPECT_TRUE(log.calls.empty());
  EXPECT_EQ(ts_drawing_character().ts_current_symb, "q") << "whole pieces leave the character";
  EXPECT_EQ(ts_drawing_character().ts_current_x, 1);
}

TEST_F(RichTextCharactersTest, CharactersStandSideBySideByTheirOwnWidths) {
  const std::string text = "Ab\u00e9 c";
  const auto drawn = draws_of([&] { ts_advdraw(100, 50, text, 0, 0, 0, no_slots()); });
  EXPECT_TRUE(same_draws(drawn, drawn_at(side_by_side(100, 50, text))));
  // Nothing resets the character variables after the loop, so they still hold the last character
  // and its place.
  const RichTextCharacter& last = ts_drawing_character();
  EXPECT_EQ(last.ts_current_symb, "c");
  EXPECT_EQ(last.ts_current_x, side_by_side(100, 50, text).back().x);
  EXPECT_EQ(last.ts_current_y, 50);

  ScriptLog log;
  DrawScriptSlots slots = no_slots();
  slots[0] = log.add("scr_test_before");
  // The loop runs from 1 to the length, so a length of 0 skips wave, shake and scripts alike.
  EXPECT_TRUE(draws_of([&] { ts_advdraw(100, 50, "", 3, 5, 1, slots); }).empty());
  EXPECT_TRUE(log.calls.empty()) << "an empty piece runs no script";
}

TEST_F(RichTextCharactersTest, TheWaveMovesEachCharacterByItsXAndTheClock) {
  // The expected heights use this one reading, so the clock must not advance before ts_advdraw
  // takes its own.
  const double t = eng::current_time();
  // Frequency 0 has to switch the wave off: put through the formula, cos(0) = 1 would shift every
  // character by the full amplitude, here 7 pixels.
  const struct { double amplitude, frequency; } cases[] = {{7, 2}, {7, 0}, {0, 3}, {-4, 0.5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.amplitude << " x " << c.frequency);
    std::vector<Placed> want = side_by_side(100, 50, "wave");
    if (c.frequency != 0)
      for (Placed& p : want)
        p.y += c.amplitude * eng::cos(c.frequency * 0.001 * t + c.frequency * 0.007 * p.x);
    const auto drawn =
        draws_of([&] { ts_advdraw(100, 50, "wave", 0, c.amplitude, c.frequency, no_slots()); });
    EXPECT_TRUE(same_draws(drawn, drawn_at(want)));
  }
}

TEST_F(RichTextCharactersTest, TheShakeTakesTwoRandomDrawsPerCharacterAfterTheWave) {
  const double inf = std::numeric_limits<double>::infinity();
  const double t = eng::current_time();
  // The amount is clamped, then cut towards zero, so 0.9 gives 0 and 1e300 gives 10000. A negative
  // amount only swaps the two bounds of the range, so -3 reaches as far as 3.
  const struct {
    double shake, reach;  // reach: the whole number of pixels a character may move
  } cases[] = {{3, 3},           {0, 0}, {0.9, 0}, {-3, 3}, {1e300, kMaxShake}, {-inf, kMaxShake},
               {std::nan(""), 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shake);
    // The expected places use up the random numbers in the order ts_advdraw does, x before y for
    // each character; reseeding below lets it take the same ones.
    eng::random_set_seed(42);
    std::vector<Placed> want = side_by_side(100, 50, "shake");
    for (Placed& p : want) {
      p.y += 6 * eng::cos(1 * 0.001 * t + 1 * 0.007 * p.x);  // the wave sees the unshaken x
      p.x += eng::irandom_range(-c.reach, c.reach);
      p.y += eng::irandom_range(-c.reach, c.reach);
    }
    // The number that follows the ten shake draws. One draw more or fewer in ts_advdraw would
    // leave the sequence out of step and fail the last check.
    const double next = eng::irandom(1000);
    eng::random_set_seed(42);
    const auto drawn = draws_of([&] { ts_advdraw(100, 50, "shake", c.shake, 6, 1, no_slots()); });
    EXPECT_TRUE(same_draws(drawn, drawn_at(want)));
    EXPECT_EQ(eng::irandom(1000), next) << "ten draws for five characters, even when still";
  }
}

TEST_F(RichTextCharactersTest, ScriptsRunInSlotOrderAroundEachCharacter) {
  ScriptLog log;
  DrawScriptSlots slots = no_slots();
  // Registered out of order, so the slot and not the script index sets the order.
  slots[30] = log.add("scr_test_after30");
  slots[16] = log.add("scr_test_after16");
  slots[14] = log.add("scr_test_before14");
  // Registered by hand because it must also move the character. It notes its arguments first, so
  // its own call shows y 50 while the later slots get 55.
  slots[0] = eng::script_register("scr_test_lower", [&](const std::vector<eng::Value>& a) {
    log.calls.push_back({"lower", eng::real(a[0]), eng::real(a[1]), eng::string(a[2])});
    ts_drawing_character().ts_current_y += 5;
    return eng::Value(0);
  });
  const auto drawn = draws_of([&] { ts_advdraw(100, 50, "ab", 0, 0, 0, slots); });
  const double bx = 100 + eng::string_width("a");
  // "b" starts at 50 again: each character's place is worked out afresh from the piece's y, so the
  // 5 pixels do not add up.
  const std::vector<ScriptCall> want = {{"lower", 100, 50, "a"},
                                        {"scr_test_before14", 100, 55, "a"},
                                        {"scr_test_after16", 100, 55, "a"},
                                        {"scr_test_after30", 100, 55, "a"},
                                        {"lower", bx, 50, "b"},
                                        {"scr_test_before14", bx, 55, "b"},
                                        {"scr_test_after16", bx, 55, "b"},
                                        {"scr_test_after30", bx, 55, "b"}};
  EXPECT_EQ(log.calls, want);
  EXPECT_TRUE(same_draws(drawn, drawn_at({{100, 55, "a"}, {bx, 55, "b"}})))
      << "a before-script that lowers the character lowers its drawing";
}

TEST_F(RichTextCharactersTest, TheReplacingScriptDrawsInsteadAndItsNumberIsTheAdvance) {
  const double wa = eng::string_width("a");
  // Only a finite, non-zero number replaces the character's width as the step. The string "12" is
  // not converted, and -8 steps backwards, to 100, 92 and 84.
  const struct {
    eng::Value result;
    double step;
  } cases[] = {{20, 20},
               {0, wa},
               {-8, -8},
               {"12", wa},
               {eng::Value(), wa},
               {std::nan(""), wa},
               {std::numeric_limits<double>::infinity(), wa}};
  for (const auto& c : cases) {
    SCOPED_TRACE(eng::string(c.result));
    ScriptLog log;
    DrawScriptSlots slots = no_slots();
    slots[15] = log.add("scr_test_instead", c.result);
    const auto drawn = draws_of([&] { ts_advdraw(100, 50, "aaa", 0, 0, 0, slots); });
    EXPECT_TRUE(drawn.empty()) << "the script draws in the character's place";
    ASSERT_EQ(log.calls.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(log.calls[i].x, 100 + c.step * i);
  }
}

TEST_F(RichTextCharactersTest, MinusOneIsAnEmptySlotAndScriptZeroRuns) {
  ScriptLog log;
  // Whatever script holds index 0 is replaced for this test by one that notes its calls.
  ASSERT_EQ(log.add(eng::script_get_name(0)), 0);
  DrawScriptSlots slots = no_slots();
  slots[1] = 0;
  slots[2] = -1;
  // A slot runs only when its value is >= 0, which is false for -0.5 and for a NaN; neither is
  // rounded to script 0.
  slots[17] = -0.5;
  slots[18] = std::nan("");
  ts_advdraw(100, 50, "x", 0, 0, 0, slots);
  ASSERT_EQ(log.calls.size(), 1u);
  EXPECT_EQ(log.calls[0].symb, "x");
}

}  // namespace
}  // namespace game::test
