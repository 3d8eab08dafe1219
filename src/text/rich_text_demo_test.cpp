// The example rich-text scripts: the markup the user-tag scripts give, the message box of the
// link target, and what the two draw scripts draw and move.
#include "text/rich_text_demo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets.h"
#include "engine/clock.h"
#include "engine/colour.h"
#include "engine/ds.h"
#include "engine/gfx.h"
#include "engine/scripts.h"
#include "engine/text.h"
#include "game/draw_log_test_support.h"
#include "game/game_test_support.h"
#include "text/rich_text_format.h"
#include "text/rich_text_markup.h"
#include "text/rich_text_settings.h"

namespace game::test {
namespace {

class RichTextDemoTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // Runs after the base class has set the game up, and before a test adds user tags or formats
    // text.
    ts_init();
  }

  /// Runs the script of that name as the parser runs a user tag's: with a new list of `fields`,
  /// destroyed afterwards.
  static std::string run_user_tag(std::string_view script, std::vector<std::string> fields) {
    // The helper owns this list: it is created for one call and destroyed right after it, so the
    // script must not keep the id.
    const eng::DsId list = eng::ds_list_create();
    for (const std::string& f : fields) eng::ds_list_add(list, f);
    const eng::Value out = eng::script_execute(eng::asset_get_index(script), {list});
    eng::ds_list_destroy(list);
    // EXPECT is used because an ASSERT cannot return from a function that yields a string.
    EXPECT_TRUE(out.is_string()) << script;
    return out.str();
  }
};

TEST_F(RichTextDemoTest, UserTagScriptsBuildTheirMarkupFromTheFields) {
  const double message = eng::asset_get_index("scr_test_message");
  // scr_endlink reads the draw colour when it runs, so teal set here is what its expected tag
  // holds: 8421376.
  eng::draw_set_colour(eng::c_teal);
  // The empty field lists pin the edge cases: no images at all, two bare line tags, and a link
  // whose script index is -1. The expected link text is built from the index looked up above, so
  // it doesn't depend on the order of registration.
  const struct {
    std::string script;
    std::vector<std::string> fields;
    std::string want;
  } cases[] = {
      {"scr_insert_images", {}, ""},
      {"scr_insert_images", {"4", "spr_Tree"}, ts_image("4") + ts_image("spr_Tree")},
      {"scr_insert_images_big", {}, "<<line#0|>><<line#0|>>"},
      {"scr_insert_images_big",
       {"4", "7"},
       "<<line#0|>><<tag#0|4|0|-2|-2|0|0|>><<tag#0|7|0|-2|-2|0|0|>><<line#0|>>"},
      {"scr_insert_link",
       {"scr_test_message", "ignored"},
       "<<tag#3|32768|>><<tag#8|" + eng::string(message) + "|65280|255|>><<tag#7|1|-1|>>"},
      {"scr_insert_link",
       {"scr_no_such_script"},
       ts_colour(32768) + ts_link(-1, 65280, 255) + ts_underline(1)},
      {"scr_insert_link", {}, ts_colour(32768) + ts_link(-1, 65280, 255) + ts_underline(1)},
      // The colour after the link is the one current now, not the one before the link.
      {"scr_endlink", {"x"}, "<<tag#8||-1|-1|>><<tag#3|8421376|>><<tag#7|0|-1|>>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script + " " + std::to_string(c.fields.size()));
    EXPECT_EQ(run_user_tag(c.script, c.fields), c.want);
  }
}

TEST_F(RichTextDemoTest, AUserTagOfTheImageScriptBecomesAnImageOfTheParsedText) {
  usertag_add("[img:", 1, ">>", eng::asset_get_index("scr_insert_images"));
  usertag_enable(1);
  // "[img:" opens the user tag and ">>" ends it, so the script receives a list with the single
  // field "2".
  const eng::DsId record = text_format("x[img:2|>>", eng::asset_get_index("fnt_Interface"), -1);
  const auto lines = static_cast<eng::DsId>(eng::ds_list_find_value(record, kTextLines).real());
  // The queue holds a line's values in a fixed order, so those before the items have to be taken
  // off first.
  for (int k = 0; k < kLineItems; ++k) eng::ds_queue_dequeue(lines);
  const eng::Value items = eng::ds_queue_dequeue(lines);
  // Stops the test here if the array is too short, since the reads below index up to 2.
  ASSERT_GE(eng::array_length_1d(items), 3);
  EXPECT_EQ(eng::array_get(items, 0), eng::Value("x"));
  EXPECT_EQ(eng::array_get(items, 1), eng::Value(0));  // the image tag
  EXPECT_EQ(eng::array_get(items, 2), eng::Value(2));  // its sprite
  // The queue is freed before the list that holds its id, as the record owns both.
  eng::ds_queue_destroy(lines);
  eng::ds_list_destroy(record);
}

TEST_F(RichTextDemoTest, TheLinkTargetShowsTestMessageAndReturnsZero) {
  capture_debug();
  const eng::Value result = eng::script_execute(eng::asset_get_index("scr_test_message"));
  EXPECT_EQ(result, eng::Value(0));
  EXPECT_NE(std::find(debug_lines.begin(), debug_lines.end(), "show_message: TEST MESSAGE"),
            debug_lines.end());
}

TEST_F(RichTextDemoTest, TheColourCyclingScriptDrawsInItsHueAndPutsTheColourBack) {
  start_draw_log();
  eng::draw_set_font(eng::asset_get_index("fnt_Interface"));
  eng::draw_set_halign(eng::fa_left);
  eng::draw_set_valign(eng::fa_top);
  // The time must be above zero, or the hue would come from x alone and a script that ignored the
  // clock would pass.
  step(7);  // a clock that has moved on
  ASSERT_GT(eng::current_time(), 0);
  // The hue is the time in hundredths of seconds plus x mod 256.
  const struct { double x, hue_of_x; } cases[] = {{40, 40}, {300, 44}, {-20, -20}};
  for (const auto& c : cases) {
    const double x = c.x;
    SCOPED_TRACE(x);
    // Teal is set anew for each case, so a colour left behind by the script shows up in the check
    // after the draw.
    eng::draw_set_colour(eng::c_teal);
    eng::Value result;
    const auto drawn = draws_of([&] {
      result = eng::script_execute(eng::asset_get_index("scr_test_drawscript"), {x, 70, "Q"});
    });
    EXPECT_EQ(result, eng::Value(0));
    EXPECT_EQ(eng::draw_get_colour(), eng::c_teal);
    // The clock is read a second time here. Both readings agree because no step is taken between
    // the draw and this line.
    const double hue = eng::current_time() / 10 + c.hue_of_x;
    EXPECT_TRUE(drew_text(drawn, "fnt_Interface", eng::fa_left, eng::fa_top,
                          eng::make_colour_hsv(hue, 200, 200), x, 70, "Q"));
  }
}

TEST_F(RichTextDemoTest, TheSuperscriptScriptRaisesTheCharacterByThreeTenthsOfItsHeight) {
  // Two fonts make sure the raise follows the height of the selected font and is not a fixed
  // number of pixels.
  for (const char* font : {"fnt_Interface", "fnt_InterfaceLarge"}) {
    SCOPED_TRACE(font);
    eng::draw_set_font(eng::asset_get_index(font));
    // This must stay a reference: the script writes to the same shared character, and a copy would
    // never show the new y.
    RichTextCharacter& c = ts_drawing_character();
    c = {"A", 12, 100};
    const eng::Value result = eng::script_execute(eng::asset_get_index("scr_test_effect_sup"),
                                                  {c.ts_current_x, c.ts_current_y, "A"});
    EXPECT_EQ(result, eng::Value(0));
    // Only y may change. The horizontal position and the symbol are checked below to be as they
    // were set.
    EXPECT_DOUBLE_EQ(c.ts_current_y, 100 - 0.3 * eng::string_height("A"));
    EXPECT_EQ(c.ts_current_x, 12);
    EXPECT_EQ(c.ts_current_symb, "A");
    c = {};  // the scratch character outlives the test
  }
}

}  // namespace
}  // namespace game::test
