// Formatted rich text as it is drawn: records built by hand (the layout the parser makes) placed,
// aligned, cut by a count, justified, with every tag's effect, links under the mouse, and the
// draw state left behind.
#include "text/rich_text_draw.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/assets.h"
#include "engine/ds.h"
#include "engine/gfx.h"
#include "engine/input.h"
#include "engine/math.h"
#include "engine/random.h"
#include "engine/scripts.h"
#include "engine/text.h"
#include "game/draw_log_test_support.h"
#include "game/game_test_support.h"
#include "game/globals.h"
#include "text/rich_text_characters.h"
#include "text/rich_text_settings.h"
#include "text/rich_text_test_support.h"

namespace game::test {
namespace {

// Colours hold red in the lowest byte: 255 is pure red and 65280 is pure green.
constexpr double kWhite = 16777215, kRed = 255, kGreen = 65280, kGrey = 8421504;

class RichTextDrawTest : public RichTextFixture {
 protected:
  void SetUp() override {
    // The base class goes first; the lookups and draw settings below build on what it sets up.
    RichTextFixture::SetUp();
    large = eng::asset_get_index("fnt_InterfaceLarge");
    bench = eng::asset_get_index("spr_Bench");  // 64 x 32, origin at its top-left corner
    eng::draw_set_colour(kWhite);
    eng::draw_set_alpha(1);
  }

  /// What drawing the record at (x, y) sends; the record is freed afterwards.
  std::vector<eng::LoggedDrawCall> drawn(eng::DsId record, double x, double y, double halign = 0,
                                         double valign = 0, double count = -1) {
    std::vector<eng::LoggedDrawCall> log =
        draws_of([&] { result = text_format_draw(x, y, record, halign, valign, font, count); });
    // The helper takes over the record, so a test must build a new one for each call.
    text_format_destroy(record);
    return log;
  }
  /// What the plain draws of `draw` send, starting from the drawer's state: the record's font,
  /// white, left and top.
  std::vector<eng::LoggedDrawCall> plain(const std::function<void()>& draw) {
    // `draw` may change colour and alpha. Both are put back so that building the expected log does
    // not alter where the next case starts.
    const double colour = eng::draw_get_colour(), alpha = eng::draw_get_alpha();
    auto log = draws_of([&] {
      // The drawer selects these three as well, so the expected draws have to start from them and
      // not from whatever an earlier measurement left selected.
      eng::draw_set_font(font);
      eng::draw_set_halign(eng::fa_left);
      eng::draw_set_valign(eng::fa_top);
      draw();
    });
    eng::draw_set_colour(colour);
    eng::draw_set_alpha(alpha);
    return log;
  }
  static double width_of(double f, const std::string& text) {
    // The font stays selected after the call. Tests that depend on a certain font afterwards set
    // it again.
    eng::draw_set_font(f);
    return eng::string_width(text);
  }

  double large = 0, bench = 0;
  // text_format_draw gives only 0 or 1, so -2 shows that no drawing has stored its result yet.
  double result = -2;
};

TEST_F(RichTextDrawTest, TheCountShowsThatManyCharactersAndImagesAndTellsWhatIsLeft) {
  // "Hello", then red " world"; on the next line "Go", an image and "on": 16 in all.
  auto record = [&] {
    // A lambda and not a single record, because each case frees the one it draws.
    return make_record(300, 60,
                       {{0, 20, 100, 0, 0, {"Hello", 3, kRed, " world"}},
                        {30, 20, 100, 0, 0, {"Go", 0, bench, 0, 64, 32, 0, 0, 1, 1, "on"}}});
  };
  const double hello = width_of(font, "Hello"), go = width_of(font, "Go");
  auto first_line = [&](const std::string& world) {
    eng::draw_text(10, 20, "Hello");
    // The colour is set even when no second word is shown; it makes no difference there, as
    // nothing else follows.
    eng::draw_set_colour(kRed);
    if (!world.empty()) eng::draw_text(10 + hello, 20, world);
  };
  // The second line's top of 30 added to the y of 20 gives 50, and the image starts where "Go"
  // ends.
  auto image = [&] { eng::draw_sprite_ext(bench, -1, 10 + go, 50, 1, 1, 0, kWhite, 1); };
  // The characters add up as 5 + 6 + 2 + 1 + 2 = 16. With 17 one is left and the result is 1, with
  // 16 none is. 14 ends on the image and 13 just before it, which shows that the image costs
  // exactly one. With 8, "Hello" takes 5 and leaves " wo".
  const struct {
    double count, left;
    std::function<void()> shows;
  } cases[] = {
      {-1, 0,
       [&] {
         first_line(" world"), eng::draw_text(10, 50, "Go"), image(),
             eng::draw_text(10 + go + 64, 50, "on");
       }},
      {17, 1,
       [&] {
         first_line(" world"), eng::draw_text(10, 50, "Go"), image(),
             eng::draw_text(10 + go + 64, 50, "on");
       }},
      {16, 0,
       [&] {
         first_line(" world"), eng::draw_text(10, 50, "Go"), image(),
             eng::draw_text(10 + go + 64, 50, "on");
       }},
      {14, 0, [&] { first_line(" world"), eng::draw_text(10, 50, "Go"), image(); }},
      {13, 0, [&] { first_line(" world"), eng::draw_text(10, 50, "Go"); }},
      {8, 0, [&] { first_line(" wo"); }},
      {3, 0, [&] { eng::draw_text(10, 20, "Hel"); }},
      {0, 0, [] {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.count);
    // The drawing begins in the current draw colour, so white is set again before every count.
    eng::draw_set_colour(kWhite);
    const auto log = drawn(record(), 10, 20, 0, 0, c.count);
    EXPECT_EQ(result, c.left);
    EXPECT_TRUE(same_draws(log, plain(c.shows)));
  }
}

TEST_F(RichTextDrawTest, APieceCutByTheCountHasItsBoxFromTheShownPartOnly) {
  // Justified words are pieces of their own: those after the count ran out show nothing at all.
  const double ab = width_of(font, "ab"), c = width_of(font, "c"), h = 20;
  eng::draw_set_font(font);
  const double th = eng::string_height("a");
  // With a count of 3, "ab" uses 2 and "cd" is cut to "c". "ef" is left with nothing and must not
  // leave an empty background box behind.
  const auto log =
      drawn(make_record(200, h, {{0, h, 60, 0, 0, {13, kGreen, "ab", "cd", "ef"}}}), 0, 0, 0, 0, 3);
  EXPECT_TRUE(same_draws(
      log, plain([&] {
        eng::draw_rectangle_colour(0, 0, ab, th, kGreen, kGreen, kGreen, kGreen, false);
        eng::draw_text(0, 0, "ab");
        // The second box begins at the width of "ab" and is only as wide as "c", not as the full
        // "cd".
        eng::draw_rectangle_colour(ab, 0, ab + c, th, kGreen, kGreen, kGreen, kGreen, false);
        eng::draw_text(ab, 0, "c");
      })));
}

TEST_F(RichTextDrawTest, TheBlockAndEachLineArePlacedByTheirAlignments) {
  const double w = 200, h = 50;
  // The block is 200 x 50, anchored at (300, 100), and the line is 120 wide and 20 high. Block
  // halign 1 gives 300 - 100 = 200, and line halign 0.5 adds (200 - 120) / 2 = 40. Block valign 2
  // gives 100 - 50 = 50. Line valign 1 with a top of 30 gives 100 + 30 + 20 = 150. The pair 3 and
  // 7 falls back to left and top, while 1.7 and 2.9 are cut to 1 and 2.
  const struct {
    double block_h, block_v, line_h, line_v, line_top;
    double x, y;
    int valign;
  } cases[] = {
      {0, 0, 0, 0, 0, 300, 100, eng::fa_top},     {1, 0, 0, 0, 0, 200, 100, eng::fa_top},
      {2, 0, 0, 0, 0, 100, 100, eng::fa_top},     {0, 1, 0, 0, 0, 300, 75, eng::fa_top},
      {0, 2, 0, 0, 0, 300, 50, eng::fa_top},      {1, 2, 0.5, 0, 0, 240, 50, eng::fa_top},
      {0, 0, 1, 0, 0, 380, 100, eng::fa_top},     {0, 0, 0, 0.5, 0, 300, 110, eng::fa_middle},
      {0, 0, 0, 1, 30, 300, 150, eng::fa_bottom}, {3, 7, 0, 0, 0, 300, 100, eng::fa_top},
      {1.7, 2.9, 0, 0, 0, 200, 50, eng::fa_top},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.block_h << " " << c.block_v << " " << c.line_h << " " << c.line_v);
    const auto log = drawn(make_record(w, h, {{c.line_top, 20, 120, c.line_v, c.line_h, {"Hi"}}}),
                           300, 100, c.block_h, c.block_v);
    EXPECT_EQ(eng::draw_get_halign(), eng::fa_left);
    EXPECT_EQ(eng::draw_get_valign(), eng::fa_top) << "the closing record sets the top again";
    EXPECT_EQ(eng::draw_get_font(), font);
    EXPECT_TRUE(same_draws(log, plain([&] {
                             // The drawer sets the vertical alignment from the line, so the
                             // expected text needs the same one as well as the moved y.
                             eng::draw_set_valign(c.valign);
                             eng::draw_text(c.x, c.y, "Hi");
                           })));
  }
}

TEST_F(RichTextDrawTest, AJustifiedWrappedLineSpreadsItsSpareWidthOverItsPieces) {
  const double a = width_of(font, "a "), b = width_of(font, "b ");
  // The spare width is 200 - 170 = 30: over three gaps that is 10 each, over a single gap 30. No
  // gap appears if the line did not wrap, has fewer than two pieces, or ts_j is below 1. 1.5 still
  // counts as 1, and 0.9 as 0.
  const struct {
    double ts_j, justify_count, wrapped, gap;
  } cases[] = {{1, 4, 1, 10},  {1.5, 4, 1, 10}, {1, 4, 0, 0}, {1, 1, 1, 0},
               {0.9, 4, 1, 0}, {0, 4, 1, 0},    {1, 2, 1, 30}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.ts_j << " " << c.justify_count << " " << c.wrapped);
    global.ts_j = c.ts_j;
    // The empty text at the front draws nothing and adds no gap, or every later piece would stand
    // one gap too far right. The image counts as a piece and gets its gap like a word.
    const auto log = drawn(make_record(200, 20,
                                       {{0,
                                         20,
                                         170,
                                         0,
                                         0,
                                         {"", "a ", "b ", 0, bench, 2, 8, 8, 0, 0, 1, 1, "c"},
                                         c.justify_count,
                                         c.wrapped}}),
                           0, 0);
    EXPECT_TRUE(same_draws(log, plain([&] {
                             eng::draw_text(0, 0, "a ");
                             eng::draw_text(a + c.gap, 0, "b ");
                             // The image stands behind two words and two gaps. The text after it
                             // adds the image's width of 8 and a third gap.
                             eng::draw_sprite_part(bench, -1, 0, 0, 8, 8, a + b + 2 * c.gap, 0);
                             eng::draw_text(a + b + 8 + 3 * c.gap, 0, "c");
                           })));
  }
}

TEST_F(RichTextDrawTest, EachPieceDrawsBackgroundOutlineShadowTextAndUnderlineInThatOrder) {
  // In order: a green background, a black outline of width 2, a grey shadow at alpha 0.5 moved by
  // (3, 4), and a red underline of width 2. All are set before the one piece they apply to.
  const eng::Array tags = {13, kGreen, 5, 1, 0, 2, 9, 1, kGrey, 0.5, 3, 4, 7, 2, kRed, "Word"};
  eng::draw_set_alpha(0.8);
  // The fractions are there to tell rounded from unrounded positions: the text goes to (10, 40),
  // while the box and underline stay at 10.4 and 39.6.
  const auto log = drawn(make_record(100, 20, {{0, 20, 40, 1, 0, tags}}), 10.4, 19.6);
  // Colour and alpha are read before the expected draws are made, because those change both.
  EXPECT_EQ(eng::draw_get_colour(), kWhite);
  EXPECT_EQ(eng::draw_get_alpha(), 0.8);
  eng::draw_set_font(font);
  const double wd = eng::string_width("Word"), ht = eng::string_height("Word");
  // Line valign 1: the text stands on y + the line's height; its box reaches up by its height.
  const double x1 = 10.4, y2 = 39.6, y1 = y2 - ht;
  EXPECT_TRUE(same_draws(log, plain([&] {
                           eng::draw_set_valign(eng::fa_bottom);
                           eng::draw_rectangle_colour(x1, y1, x1 + wd, y2, kGreen, kGreen, kGreen,
                                                      kGreen, false);
                           eng::draw_set_colour(0);
                           // The order of the four copies matters, since the two logs are compared
                           // as sequences.
                           for (auto [dx, dy] : {std::pair{2, 0}, {-2, 0}, {0, 2}, {0, -2}})
                             eng::draw_text(10 + dx, 40 + dy, "Word");
                           eng::draw_set_colour(kGrey);
                           eng::draw_set_alpha(0.5);
                           // The offset is added to the rounded position: 10 + 3 and 40 + 4.
                           eng::draw_text(13, 44, "Word");
                           // Text follows in the colour and alpha from before the shadow; only the
                           // underline after it is red.
                           eng::draw_set_colour(kWhite);
                           eng::draw_set_alpha(0.8);
                           eng::draw_text(10, 40, "Word");
                           eng::draw_set_colour(kRed);
                           eng::draw_line_width(x1, y2, x1 + wd, y2, 2);
                         })));
}

TEST_F(RichTextDrawTest, TagsChangeWhatFollowsThemUntilChangedAgain) {
  // This measurement selects the small font. The drawing picks its own font anyway, so only the
  // width matters later on.
  const double a = width_of(font, "A");
  eng::draw_set_alpha(0.6);
  // The unknown tags 42 and 3.5 each skip one value, so "B" still follows "A" directly. In the
  // case that switches effects off, each effect is turned on and then off before any text, and
  // only the plain letter may be drawn.
  const struct {
    const char* what;
    eng::Array items;
    std::function<void()> shows;
  } cases[] = {
      {"a font",
       {"A", 4, large, "B"},
       [&] {
         // "B" is placed by the width of "A" in the small font, because the font changes only
         // after the cursor has moved.
         eng::draw_text(0, 0, "A");
         eng::draw_set_font(large);
         eng::draw_text(a, 0, "B");
       }},
      {"a space",
       {"A", 6, 15, "B"},
       [&] { eng::draw_text(0, 0, "A"), eng::draw_text(a + 15, 0, "B"); }},
      {"an unknown tag takes one value",
       {"A", 42, 99, "B"},
       [&] { eng::draw_text(0, 0, "A"), eng::draw_text(a, 0, "B"); }},
      {"a fractional tag number is unknown",
       {"A", 3.5, kRed, "B"},
       [&] { eng::draw_text(0, 0, "A"), eng::draw_text(a, 0, "B"); }},
      {"effects switched off again",
       {5, 1, kRed, 1, 5, 0, kRed, 1, 9, 1,    kRed, 1,    1,  1,  9,  0,
        0, 0, 0,    0, 7, 1, kRed, 7, 0, kRed, 13,   kRed, 13, -1, "A"},
       [&] { eng::draw_text(0, 0, "A"); }},
      {"a shadow and an underline in the current colour and alpha",
       {3, kGreen, 9, 1, -1, -1, 1, 1, 7, 1, -1, "A"},
       [&] {
         // -1 as colour and alpha leaves the current ones in place, so shadow, text and underline
         // are all green.
         eng::draw_set_colour(kGreen);
         eng::draw_text(1, 1, "A");
         eng::draw_text(0, 0, "A");
         eng::draw_line_width(0, eng::string_height("A"), a, eng::string_height("A"), 1);
       }},
      {"an outline of width 0 draws its copies on the piece",
       {5, 1, kRed, 0, "A"},
       [&] {
         eng::draw_set_colour(kRed);
         // Width 0 does not turn the outline off: the four copies are still drawn, all at the same
         // spot.
         for (int i = 0; i < 4; ++i) eng::draw_text(0, 0, "A");
         eng::draw_set_colour(kWhite);
         eng::draw_text(0, 0, "A");
       }},
      {"the colour carries to the next line",
       {3, kRed, "A"},
       [&] {
         eng::draw_set_colour(kRed);
         eng::draw_text(0, 0, "A");
         // No tag stands on the second line; its red comes from the first one.
         eng::draw_text(0, 20, "C");
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    eng::draw_set_colour(kWhite);
    const bool two_lines = std::string(c.what) == "the colour carries to the next line";
    std::vector<TestLine> lines = {{0, 20, 50, 0, 0, c.items}};
    // The second line has its top at 20, which is where its "C" is expected.
    if (two_lines) lines.push_back({20, 20, 50, 0, 0, {"C"}});
    const auto log = drawn(make_record(100, 40, lines), 0, 0);
    EXPECT_TRUE(same_draws(log, plain(c.shows)));
    EXPECT_EQ(eng::draw_get_colour(), kWhite) << "the colour on entry comes back";
    // The alpha was set once before the loop, so a case that failed to restore it would also spoil
    // the ones after it.
    EXPECT_EQ(eng::draw_get_alpha(), 0.6);
  }
}

TEST_F(RichTextDrawTest, ShakeWaveAndDrawScriptTagsReachEveryCharacter) {
  // ts_symb_effects is switched on before the drawing, because this test is about effects on
  // single characters.
  global.ts_symb_effects = 1;
  ScriptLog scripts;
  const double before = scripts.add("scr_test_before");
  const double cleared = scripts.add("scr_test_cleared");
  const double beyond = scripts.add("scr_test_beyond");
  // Shake is 2, wave frequency 1 and amplitude 5. Slot 3 gets a script, slot 7 gets one and loses
  // it again through -1, and 31, -1 and 1e300 lie outside the range of slots.
  const eng::Array items = {10, 2,  11, 1,  5,      12, 3,  before, 12, 7,     cleared, 12,
                            7,  -1, 12, 31, beyond, 12, -1, beyond, 12, 1e300, beyond,  "ab"};
  // The shake uses random numbers, so the same seed is set before the drawing and again before the
  // expected one.
  eng::random_set_seed(5);
  const auto log = drawn(make_record(100, 20, {{0, 20, 50, 0, 0, items}}), 0.4, 0);
  // Two calls are one for "a" and one for "b". The ASSERT keeps the reads of calls[0] and calls[1]
  // within the list.
  ASSERT_EQ(scripts.calls.size(), 2u) << "slot 3 runs for each character; 7 was cleared, and "
                                         "slots beyond 0-30 never run";
  EXPECT_EQ(scripts.calls[0].script, "scr_test_before");
  EXPECT_EQ(scripts.calls[1].symb, "b");
  DrawScriptSlots slots = no_slots();
  eng::random_set_seed(5);
  // The wave's amplitude is passed before its frequency here, the reverse of their order in the
  // tag. The x of 0.4 is rounded to 0 before the characters are placed.
  EXPECT_TRUE(same_draws(log, plain([&] { ts_advdraw(0, 0, "ab", 2, 5, 1, slots); })));
}

TEST_F(RichTextDrawTest, ImagesDrawByTheirKindAtTheCursorAndMoveItOn) {
  // A half draw alpha tells the kinds apart: the scaled and cropped images are sent with an alpha
  // of 1 of their own, and the plain part passes none.
  eng::draw_set_alpha(0.5);
  // The line is 40 high, so valign 1 puts y at 40 and the 16-high image at 24; valign 0.5 puts y
  // at 20 and the 10-high part at 15. The crop takes the middle 32 of 64 pixels and so starts at
  // 16. Kind 7 draws nothing but still moves the cursor by 20.
  const struct {
    const char* what;
    eng::Array image;
    double line_valign, width;
    std::function<void(double y)> shows;
  } cases[] = {
      {"scaled, at alpha 1",
       {0, bench, 0, 32, 16, 0, 0, 0.5, 0.5},
       1,
       32,
       [&](double y) { eng::draw_sprite_ext(bench, -1, 5, y - 16, 0.5, 0.5, 0, kWhite, 1); }},
      {"the middle of the scaled sprite",
       {0, bench, 1, 32, 32, 0, 0, 1, 1},
       0,
       32,
       [&](double y) {
         eng::draw_sprite_part_ext(bench, -1, 16, 0, 32, 32, 5, y, 1, 1, kWhite, 1);
       }},
      {"a part, at the draw alpha",
       {0, bench, 2, 20, 10, 5, 6, 1, 1},
       0.5,
       20,
       [&](double y) { eng::draw_sprite_part(bench, -1, 5, 6, 20, 10, 5, y - 5); }},
      {"another kind draws nothing", {0, bench, 7, 20, 10, 5, 6, 1, 1}, 0, 20, [](double) {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    eng::Array items = c.image;
    // The letter after the image shows how far the cursor has moved.
    items.push_back("z");
    const auto log = drawn(make_record(100, 40, {{0, 40, 50, c.line_valign, 0, items}}), 5, 0);
    const double y = 40 * c.line_valign;
    EXPECT_TRUE(same_draws(log, plain([&] {
                             c.shows(y);
                             if (c.line_valign == 0.5) eng::draw_set_valign(eng::fa_middle);
                             if (c.line_valign == 1) eng::draw_set_valign(eng::fa_bottom);
                             eng::draw_text(5 + c.width, y, "z");
                           })));
  }
}

TEST_F(RichTextDrawTest, ALinkTakesItsColoursUnderTheMouseAndRunsOnRelease) {
  start_room({}, 800, 600);
  capture_debug();
  // The script's lambda holds this by reference, so the variable has to outlive every drawing that
  // may run the link.
  int runs = 0;
  const double script = eng::script_register("scr_test_link", [&](const std::vector<eng::Value>&) {
    ++runs;
    return eng::Value(0);
  });
  const double a = width_of(font, "A "), word = width_of(font, "link");
  auto record = [&](const eng::Value& target, double hover, double pressed) {
    // The second link tag has an empty target and ends the link, so " B" must stay white in each
    // case.
    return make_record(
        300, 20,
        {{0, 20, 100, 0, 0, {"A ", 8, target, hover, pressed, "link", 8, "", -1, -1, " B"}}});
  };
  auto shows = [&](double link_colour) {
    return plain([&] {
      eng::draw_text(100, 100, "A ");
      eng::draw_set_colour(link_colour);
      eng::draw_text(100 + a, 100, "link");
      eng::draw_set_colour(kWhite);
      eng::draw_text(100 + a + word, 100, " B");
    });
  };
  // The index is passed as text, as markup would carry it, which also covers turning it back into
  // a number.
  const eng::Value by_number = eng::string(script);
  struct Mouse {
    double x;
    bool down, released;
  };
  // x = 100 lies on "A ", outside the link's box, and 105 + a lies inside it. The right edge still
  // counts as inside. On release the button is no longer held, so the hover colour shows and not
  // the pressed one. With both colours at -1 the link keeps the text's white.
  const struct {
    const char* what;
    eng::Value target;
    double hover, pressed;
    Mouse mouse;
    double colour;
    int runs;
    const char* opened;
  } cases[] = {
      {"away", by_number, kRed, kGreen, {100, false, false}, kWhite, 0, nullptr},
      {"over", by_number, kRed, kGreen, {105 + a, false, false}, kRed, 0, nullptr},
      {"at its right edge",
       by_number,
       kRed,
       kGreen,
       {100 + a + word, false, false},
       kRed,
       0,
       nullptr},
      {"held", by_number, kRed, kGreen, {105 + a, true, false}, kGreen, 0, nullptr},
      {"released", by_number, kRed, kGreen, {105 + a, false, true}, kRed, 1, nullptr},
      {"no colours", by_number, -1, -1, {105 + a, true, false}, kWhite, 0, nullptr},
      {"released over a web address",
       "https://example.org/thresked",
       kRed,
       kGreen,
       {105 + a, false, true},
       kRed,
       0,
       "url_open: https://example.org/thresked"},
      {"released away", by_number, kRed, kGreen, {100, false, true}, kWhite, 0, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    eng::window_input::pointer(c.mouse.x, 105);
    // A release can only follow a press, so the button goes down and a step passes before it comes
    // up again.
    if (c.mouse.down || c.mouse.released) eng::window_input::button_down(eng::mb_left);
    step();
    if (c.mouse.released) {
      eng::window_input::button_up(eng::mb_left);
      step();
    }
    // Makes sure the simulated mouse is in the wanted state, as otherwise a missing click could be
    // blamed on the drawer.
    ASSERT_EQ(eng::mouse_check_button_released(eng::mb_left), c.mouse.released);
    // The counter and the captured lines are cleared right before the drawing, so only what this
    // one drawing sets off is counted.
    runs = 0;
    debug_lines.clear();
    const auto log = drawn(record(c.target, c.hover, c.pressed), 100, 100);
    EXPECT_TRUE(same_draws(log, shows(c.colour)));
    EXPECT_EQ(runs, c.runs);
    // For cases without an address this looks for an empty line, which must not be among the
    // captured ones.
    const bool opened = std::find(debug_lines.begin(), debug_lines.end(),
                                  std::string(c.opened ? c.opened : "")) != debug_lines.end();
    EXPECT_EQ(opened, c.opened != nullptr);
    // The button is let go so that the next case does not start with it held.
    if (c.mouse.down) {
      eng::window_input::button_up(eng::mb_left);
      step();
    }
  }
}

TEST_F(RichTextDrawTest, ARecordCanBeDrawnAgainAndDestroyingItFreesItsLines) {
  const eng::DsId record = make_record(100, 20, {{0, 20, 50, 0, 0, {"Again"}}});
  // The queue's id is fetched now, because it cannot be read from the record once that is
  // destroyed.
  const eng::DsId lines = static_cast<eng::DsId>(eng::real(eng::ds_list_find_value(record, 2)));
  const auto first = draws_of([&] { text_format_draw(0, 0, record, 0, 0, font); });
  const auto second = draws_of([&] { text_format_draw(0, 0, record, 0, 0, font); });
  // Two empty logs would also be equal, so the first must hold something for the comparison to
  // mean anything.
  EXPECT_FALSE(first.empty());
  EXPECT_TRUE(same_draws(first, second));
  // Both drawings took lines off copies; the record's own queue still has all its values.
  EXPECT_EQ(eng::ds_queue_size(lines), 16);
  text_format_destroy(record);
  EXPECT_FALSE(eng::ds_exists(record, eng::ds_type_list));
  EXPECT_FALSE(eng::ds_exists(lines, eng::ds_type_queue));

  // A block without lines never touches the count of 5, so the result is 1, but its font is still
  // selected.
  const auto empty = drawn(make_record(0, 0, {}), 0, 0, 1, 1, 5);
  EXPECT_TRUE(empty.empty());
  EXPECT_EQ(result, 1) << "none of the count was used";
  EXPECT_EQ(eng::draw_get_font(), font);
}

TEST_F(RichTextDrawTest, WhatIsNotARecordDrawsNothingAndBreaksNothing) {
  capture_debug();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const eng::DsId not_a_queue = eng::ds_list_create();
  // This is a real list with a text where the id of the queue belongs, so only the second check
  // can turn it down.
  eng::ds_list_add(not_a_queue, 100, 20, "lines");
  const eng::DsId short_lines = eng::ds_list_create();
  const eng::DsId queue = eng::ds_queue_create();
  // The first eight values form a whole record whose items are a text and not an array. The last
  // three begin a second record that breaks off.
  eng::ds_queue_enqueue(queue, 0, 20, 50, 0, 0, "not items", 0, 0, 0, 20, 50);
  eng::ds_list_add(short_lines, 100, 20, queue);
  // Covers a negative id, an id no list has, and a list without a queue. Each must return 0 even
  // though a count of 3 is given.
  for (eng::DsId record : {-1, 12345, not_a_queue}) {
    EXPECT_TRUE(
        draws_of([&] { EXPECT_EQ(text_format_draw(0, 0, record, 0, 0, font, 3), 0); }).empty());
  }
  EXPECT_TRUE(
      draws_of([&] { EXPECT_EQ(text_format_draw(0, 0, short_lines, 0, 0, font, 3), 1); }).empty())
      << "lines without items show nothing and leave the whole count";
  // The queue is freed along with the list, which the next check confirms by its id.
  text_format_destroy(short_lines);
  EXPECT_FALSE(eng::ds_exists(queue, eng::ds_type_queue));
  // A list whose third entry is no queue is still freed itself; the -1 below is ignored.
  text_format_destroy(not_a_queue);
  text_format_destroy(-1);

  // Items of kinds no tag holds, tags cut short, and images with no size.
  const eng::Array odd = {eng::Value(),
                          eng::Array{1, 2},
                          8,
                          eng::Array{},
                          1,
                          1,
                          "x",
                          0,
                          bench,
                          1,
                          0,
                          0,
                          0,
                          0,
                          0,
                          0,
                          0,
                          bench,
                          1,
                          nan,
                          nan,
                          nan,
                          nan,
                          nan,
                          nan,
                          12,
                          1e300,
                          1,
                          3};
  // The empty value and the array at the front are skipped. The link's target is an array and so
  // counts as none. Then come a cropped image with zero scales, one whose sizes are all NaN, a
  // draw script for slot 1e300, and a colour tag without its value at the very end.
  const auto log = drawn(make_record(100, 20, {{0, 20, 50, 0, 0, odd}}), 0, 0);
  // Only the text is checked: it has to appear in white at the origin in spite of what surrounds
  // it.
  EXPECT_TRUE(drew_text(log, "fnt_Interface", eng::fa_left, eng::fa_top, kWhite, 0, 0, "x"));
}

// Marked-up text, formatted and drawn in one call.
TEST_F(RichTextDrawTest, MarkedUpTextIsFormattedDrawnAndFreedInOneCall) {
  eng::draw_set_font(font);
  const double lh = eng::string_height("A");
  const double hello = width_of(font, "Hello "), ab = width_of(font, "ab");
  // Each text stands on the bottom of its line, hence the y of 20 + lh. The last case has two
  // lines and a line tag of 6, so the block is 2 * lh + 6 high and, with valign 2, starts that far
  // above 20. Its "b" ends at the right edge of the 100 wide block.
  const struct {
    const char* what;
    std::string text;
    double width, count, halign, valign, result;
    std::function<void()> shows;
  } cases[] = {
      {"a colour tag", "ab<<tag#3|255|>>cd", -1, -1, 0, 0, 0,
       [&] {
         eng::draw_set_valign(eng::fa_bottom);
         eng::draw_text(10, 20 + lh, "ab");
         eng::draw_set_colour(kRed);
         eng::draw_text(10 + ab, 20 + lh, "cd");
       }},
      {"the typewriter", "Hello world", -1, 8, 0, 0, 0,
       [&] {
         eng::draw_set_valign(eng::fa_bottom);
         eng::draw_text(10, 20 + lh, "Hello wo");
       }},
      {"a count left over", "Hello", -1, 9, 0, 0, 1,
       [&] {
         eng::draw_set_valign(eng::fa_bottom);
         eng::draw_text(10, 20 + lh, "Hello");
       }},
      // The cursor is rounded half to even before drawing.
      {"wrapped and centred on its anchor", "Hello world", hello + 4, -1, 1, 0, 0,
       [&] {
         eng::draw_set_valign(eng::fa_bottom);
         // The wrap width is also the block's width, so half of hello + 4 is taken off for
         // centring. Rounding comes last, just as the drawer does it.
         eng::draw_text(eng::round(10 - (hello + 4) / 2), 20 + lh, "Hello ");
         eng::draw_text(eng::round(10 - (hello + 4) / 2), 20 + 2 * lh, "world");
       }},
      {"a line tag and a right-aligned line", "a<<line#6|>><<tag#1|1|>>b", 100, -1, 0, 2, 0,
       [&] {
         eng::draw_set_valign(eng::fa_bottom);
         eng::draw_text(10, 20 - (2 * lh + 6) + lh, "a");
         eng::draw_text(10 + 100 - width_of(font, "b"), 20 - (2 * lh + 6) + 2 * lh + 6, "b");
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    eng::draw_set_colour(kWhite);
    const auto log = draws_of([&] {
      // A single call formats, draws and frees, so only the result, the log and the draw state are
      // left to look at.
      result = draw_text_special(10, 20, c.text, c.halign, c.valign, font, c.width, c.count);
    });
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(eng::draw_get_colour(), kWhite);
    EXPECT_EQ(eng::draw_get_valign(), eng::fa_top);
    EXPECT_TRUE(same_draws(log, plain(c.shows)));
  }
  // With 0 to show, the first piece is already cut to nothing, and no empty draw call may be sent.
  EXPECT_TRUE(draws_of([&] { draw_text_special(10, 20, "Hello", 0, 0, font, -1, 0); }).empty())
      << "a count of 0 draws nothing";
}

TEST_F(RichTextDrawTest, AMarkedUpLinkRunsItsScriptOnRelease) {
  start_room({}, 800, 600);
  int runs = 0;
  const double script = eng::script_register("scr_test_link", [&](const std::vector<eng::Value>&) {
    ++runs;
    return eng::Value(0);
  });
  // The markup names the script by its number and gives red as the hover colour and -1 as the
  // pressed one.
  const std::string text = "<<tag#8|" + eng::string(script) + "|255|-1|>>Press me";
  // The text is drawn at (10, 20), so this point lies within its first piece.
  eng::window_input::pointer(15, 25);
  eng::window_input::button_down(eng::mb_left);
  step();
  // Drawing while the button is down must not run the script; only the step of the release may.
  draw_text_special(10, 20, text);
  EXPECT_EQ(runs, 0) << "not while held";
  eng::window_input::button_up(eng::mb_left);
  step();
  // The text has to be drawn again in this step, because the link is tested only during a drawing.
  draw_text_special(10, 20, text);
  EXPECT_EQ(runs, 1);
}

TEST_F(RichTextDrawTest, HostileMarkupDrawsWithEveryEffectOnAndLeavesTheStateAsPromised) {
  // These switches are turned on so that the character effects and the justification take part as
  // well.
  global.ts_symb_effects = 1;
  global.ts_j = 1;
  global.ts_ww = 1;
  // The values are far outside their usual ranges: sizes and offsets near the limits of a double,
  // slots and sprites that don't exist, and tag numbers that are negative, huge or not numbers.
  const char* texts[] = {
      "<<tag#10|1e300|>>shaken <<tag#10|-1e300|>>and back",
      "<<tag#11|1e300|1e300|>>waves<<tag#11|-1|1e308|>> of it",
      "<<tag#12|99|3|>><<tag#12|-4|3|>><<tag#12|1e300|3|>>slots",
      "<<tag#0|99999|1|-1|-1|0|0|>><<tag#0|-5|2|1e9|1e9|1e9|1e9|>>no sprites",
      "<<tag#1e308|x|>>odd<<tag#-3|>>numbers<<tag#8|1e300|-1|-1|>>link",
      "<<tag#5|1|255|1e300|>><<tag#9|1|1e300|-1e300|0|5|>><<tag#7|1e300|0|>>wide",
      "<<tag#3|-1|>><<tag#4|99|>><<tag#6|-1e300|>>x<<line#-1e300|>>y",
  };
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    eng::draw_set_colour(kGrey);
    eng::draw_set_alpha(0.7);
    for (double count : {-1.0, 0.0, 3.0, 1e300})
      draw_text_special(400, 300, text, 1, 1, font, count < 0 ? -1 : 60, count);
    // Whatever a text has set, the caller's colour and alpha come back, and the alignment ends at
    // left and top.
    EXPECT_EQ(eng::draw_get_colour(), kGrey);
    EXPECT_EQ(eng::draw_get_alpha(), 0.7);
    EXPECT_EQ(eng::draw_get_halign(), eng::fa_left);
    EXPECT_EQ(eng::draw_get_valign(), eng::fa_top);
  }
}

}  // namespace
}  // namespace game::test
