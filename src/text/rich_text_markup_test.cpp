// Rich-text markup: what each tag builder writes, and what removing the last unit leaves.
#include "text/rich_text_markup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets.h"
#include "engine/ds.h"
#include "engine/value.h"
#include "game/game_test_support.h"
#include "game/globals.h"
#include "text/rich_text_format.h"
#include "text/rich_text_settings.h"

namespace game::test {
namespace {

class RichTextMarkupTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    ts_init();
  }
};

struct Case {
  std::string got, want;
};

void expect_cases(const std::vector<Case>& cases) {
  for (std::size_t i = 0; i < cases.size(); ++i) {
    EXPECT_EQ(cases[i].got, cases[i].want) << "case " << i;
  }
}

TEST_F(RichTextMarkupTest, BuildersWriteTheirFieldsInTagOrderWithTheTextsOfMissingArguments) {
  expect_cases({
      {ts_colour(255), "<<tag#3|255|>>"},
      {ts_colour(16777215), "<<tag#3|16777215|>>"},
      {ts_font(2), "<<tag#4|2|>>"},
      {ts_space(12), "<<tag#6|12|>>"},
      // The mode is written before the width and height.
      {ts_image(4), "<<tag#0|4|0|-1|-1|0|0|>>"},
      {ts_image(4, -2, -2), "<<tag#0|4|0|-2|-2|0|0|>>"},
      {ts_image(4, 40, 20, 2), "<<tag#0|4|2|40|20|0|0|>>"},
      {ts_image(4, 40, 20, 3, 8, 16), "<<tag#0|4|3|40|20|8|16|>>"},
      {ts_image("spr_Tree"), "<<tag#0|spr_Tree|0|-1|-1|0|0|>>"},
      {ts_outline(1), "<<tag#5|1|0|1|>>"},
      {ts_outline(1, 255), "<<tag#5|1|255|1|>>"},
      {ts_underline(), "<<tag#7|0|-1|>>"},
      {ts_underline(2, 255), "<<tag#7|2|255|>>"},
      {ts_link(), "<<tag#8||-1|-1|>>"},
      {ts_link("http://x.y/a", 65280, 255), "<<tag#8|http://x.y/a|65280|255|>>"},
      {ts_shadow(1), "<<tag#9|1|1|1|0|1|>>"},
      {ts_shadow(1, 2, 3, 255, 0.333), "<<tag#9|1|2|3|255|0.33|>>"},
      {ts_shake(), "<<tag#10|0|>>"},
      {ts_shake(3), "<<tag#10|3|>>"},
      {ts_wave(), "<<tag#11|0|0|>>"},
      {ts_wave(0.005, 4), "<<tag#11|0.01|4|>>"},
      {ts_glow(), "<<tag#13|-1|>>"},
      {ts_glow(8421376), "<<tag#13|8421376|>>"},
      {ts_line(), "<<line#0|>>"},
      {ts_line(-4), "<<line#-4|>>"},
      {ts_line(2.5), "<<line#2.50|>>"},
      {ts_lineback(), "<<line#back|>>"},
  });
}

// The items of the first line of `text` as the parser stores them: texts quoted, numbers bare.
std::string first_line_items(const std::string& text) {
  const eng::DsId record = text_format(text, eng::asset_get_index("fnt_Interface"), -1);
  const auto lines = static_cast<eng::DsId>(eng::ds_list_find_value(record, kTextLines).real());
  for (int k = 0; k < kLineItems; ++k) eng::ds_queue_dequeue(lines);
  const eng::Value items = eng::ds_queue_dequeue(lines);
  eng::ds_queue_destroy(lines);
  eng::ds_list_destroy(record);
  std::string out;
  for (double k = 0; k < eng::array_length_1d(items); ++k) {
    const eng::Value item = eng::array_get(items, k);
    out += (out.empty() ? "" : ",") + (item.is_string() ? "'" + item.str() + "'" : item.str());
  }
  return out;
}

TEST_F(RichTextMarkupTest, TheParserReadsEveryBuiltTagAsTheFieldsItWasGiven) {
  expect_cases({
      {first_line_items("a" + ts_colour(255) + "b"), "'a',3,255,'b'"},
      {first_line_items(ts_font(1)), "'',4,1,''"},
      {first_line_items(ts_outline(1, 255)), "'',5,1,255,1,''"},
      {first_line_items(ts_space(7)), "'',6,7,''"},
      {first_line_items(ts_underline(2, 255)), "'',7,2,255,''"},
      {first_line_items(ts_link("http://x.y", 65280, 255)), "'',8,'http://x.y',65280,255,''"},
      // The parser keeps the shadow's colour and alpha before its offsets.
      {first_line_items(ts_shadow(1, 2, 3, 255, 0.5)), "'',9,1,255,0.50,2,3,''"},
      {first_line_items(ts_shake(3)), "'',10,3,''"},
      {first_line_items(ts_wave(2, 4)), "'',11,2,4,''"},
      {first_line_items(ts_drawscript(5, -15)), "'',12,0,5,''"},
      {first_line_items(ts_glow(255)), "'',13,255,''"},
      {first_line_items(ts_halign(2) + "x"), "'','x'"},
  });
}

TEST_F(RichTextMarkupTest, AnArgumentPassedAsUndefinedIsWrittenAsUndefined) {
  expect_cases({
      {ts_colour(eng::undefined), "<<tag#3|undefined|>>"},
      {ts_image(4, eng::undefined), "<<tag#0|4|0|undefined|-1|0|0|>>"},
      {ts_underline(eng::undefined, eng::undefined), "<<tag#7|undefined|undefined|>>"},
      {ts_link(eng::undefined), "<<tag#8|undefined|-1|-1|>>"},
      {ts_line(eng::undefined), "<<line#undefined|>>"},
      {ts_drawscript(eng::undefined), "<<tag#12|15|undefined|>>"},
  });
}

TEST_F(RichTextMarkupTest, AlignmentsZeroOneAndTwoBecomeFactorsAndAnythingElseUndefined) {
  expect_cases({
      {ts_halign(0), "<<tag#1|0|>>"},
      {ts_halign(1), "<<tag#1|0.50|>>"},
      {ts_halign(2), "<<tag#1|1|>>"},
      {ts_halign(1 + 1e-12), "<<tag#1|0.50|>>"},
      {ts_halign(3), "<<tag#1|undefined|>>"},
      {ts_halign(0.5), "<<tag#1|undefined|>>"},
      {ts_halign("1"), "<<tag#1|undefined|>>"},
      {ts_valign(0), "<<tag#2|0|>>"},
      {ts_valign(1), "<<tag#2|0.50|>>"},
      {ts_valign(2), "<<tag#2|1|>>"},
      {ts_valign(-1), "<<tag#2|undefined|>>"},
  });
}

TEST_F(RichTextMarkupTest, DrawScriptsGoToSlotPositionPlusFifteenAndNamesBecomeIndices) {
  const double named = eng::asset_get_index("scr_test_message");
  ASSERT_GE(named, 0);
  expect_cases({
      {ts_drawscript(), "<<tag#12|15|-1|>>"},
      {ts_drawscript(5), "<<tag#12|15|5|>>"},
      {ts_drawscript(5, -15), "<<tag#12|0|5|>>"},
      {ts_drawscript(5, -1), "<<tag#12|14|5|>>"},
      {ts_drawscript(5, 0), "<<tag#12|15|5|>>"},
      {ts_drawscript(5, 15), "<<tag#12|30|5|>>"},
      {ts_drawscript(5, 16), "<<tag#12|31|5|>>"},
      {ts_drawscript(5, -20), "<<tag#12|15|5|>>"},
      {ts_drawscript(5, -15.5), "<<tag#12|15|5|>>"},
      {ts_drawscript(5, 0.5), "<<tag#12|15.50|5|>>"},
      {ts_drawscript("scr_test_message", 1), "<<tag#12|16|" + eng::string(named) + "|>>"},
      {ts_drawscript("scr_no_such_script"), "<<tag#12|15|-1|>>"},
  });
}

TEST_F(RichTextMarkupTest, RemovingTheLastUnitTakesATagAKeywordAUserTagOrOneCharacter) {
  ts_add_keyword(":smile:", ts_image(3));
  // An empty keyword, or a user tag with no name and no terminator, never stands in a text, so
  // neither stops the last character from going.
  ts_add_keyword("", "never");
  usertag_add("", 0, "", eng::asset_get_index("scr_insert_images"));
  usertag_add("[img:", 1, ">>", eng::asset_get_index("scr_insert_images"));
  usertag_add("{b ", -1, "}", eng::asset_get_index("scr_insert_images"));
  const std::string ab = "ab";
  const std::vector<Case> cases = {
      {"abc", "ab"},
      {"", ""},
      {"a", ""},
      {ab + ts_colour(255), ab},
      {ab + ts_image(4, 40, 20), ab},
      {ab + ts_line(), ab},
      {ab + ts_lineback(), ab},
      {ab + ts_shake(3), ab},
      {ab + ts_drawscript(5, -15), ab},
      {ab + ts_colour(255) + ts_font(2), ab + ts_colour(255)},
      {ab + ts_image(4) + ts_colour(255), ab + ts_image(4)},
      {ab + ts_colour(255) + ts_image(4), ab + ts_colour(255)},
      {ts_colour(255), ""},
      // An image or line tag ends the removal at once; any other tag lets the scan go on to a
      // tag that was left open before it.
      {"ab<<tag#3|" + ts_image(4), "ab<<tag#3|"},
      {"ab<<tag#3|" + ts_line(), "ab<<tag#3|"},
      {"ab<<tag#0|" + ts_colour(255), "ab"},
      {"a >>", "a >"},
      {">>", ">"},
      {"ab:smile:", "ab"},
      {"ab:smile", "ab:smil"},
      {":smile:", ""},
      {"ab[img:spr_Tree|>>", "ab"},
      {"ab[img:|>>", "ab"},
      {"ab{b x|y|}", "ab"},
      {"ab[img:>>", "ab"},
      // A tag between the name and the terminator means they belong to no one occurrence.
      {"ab{b x" + ts_colour(255) + "yyyy}", "ab{b x" + ts_colour(255) + "yyyy"},
      // The terminator without its name before it is an ordinary character.
      {"ab}", "ab"},
      // The scan for a tag starts seven characters from the end, so a ">>" nearer the end does
      // not stop it: the colour tag goes with the text after it.
      {"ab[img" + ts_colour(255) + "x|>>", "ab[img"},
      {"\u00e9t\u00e9", "\u00e9t"},
      {"ab\xE2\x82", "ab\xE2"},
      {"ab\xFF", "ab"},
      {"\xFF\xFE", "\xFF"},
      {"a\xE2\x82\xAC", "a"},
      {"\x80>>", "\x80>"},
  };
  for (const Case& c : cases) EXPECT_EQ(ts_delete_lastchar(c.got), c.want) << c.got;
}

TEST_F(RichTextMarkupTest, UserTagsAreRemovedWholeWhetherOrNotTheyAreSwitchedOn) {
  usertag_add("[img:", 1, ">>", eng::asset_get_index("scr_insert_images"));
  for (const double on : {0.0, 1.0}) {
    usertag_enable(on);
    EXPECT_EQ(ts_delete_lastchar("x[img:spr_Tree|>>"), "x") << on;
  }
}

TEST_F(RichTextMarkupTest, BackspacingAnyTextEmptiesItOneUnitAtATime) {
  // However damaged the text, every call takes something off until nothing is left.
  ts_add_keyword("<<", "");
  usertag_add(">", 0, "", eng::asset_get_index("scr_insert_images"));
  for (std::string text :
       {std::string("<<tag#3|255|>>a<<line#back|>><<tag#|>>"), std::string(">>>>>>>>>>>>>>>"),
        std::string("<<tag#<<tag#0>>"), std::string("\xF0\x9F\x98>>\xC3<<line#>>\xE2\x82\xAC"),
        std::string(400, '>') + "<<tag#3|1|>>"}) {
    SCOPED_TRACE(text.substr(0, 40));
    for (std::size_t calls = 0; !text.empty(); ++calls) {
      ASSERT_LT(calls, 1000u);
      const std::string shorter = ts_delete_lastchar(text);
      ASSERT_LT(shorter.size(), text.size());
      ASSERT_EQ(text.compare(0, shorter.size(), shorter), 0);
      text = shorter;
    }
  }
}

TEST_F(RichTextMarkupTest, KeywordsComeBeforeUserTagsAndEachTableInItsOrder) {
  usertag_add("<", 0, ":)", eng::asset_get_index("scr_insert_images"));
  ts_add_keyword("y:)", "one");
  ts_add_keyword(":)", "2");
  EXPECT_EQ(ts_delete_lastchar("a<xy:)"), "a<x");
  EXPECT_EQ(ts_delete_lastchar("a<xone"), "a<xon");  // a replacement is no keyword
  EXPECT_EQ(ts_delete_lastchar("a<xz:)"), "a<xz");
  eng::ds_list_clear(global.ts_flist);
  EXPECT_EQ(ts_delete_lastchar("a<xz:)"), "a");
}

}  // namespace
}  // namespace game::test
