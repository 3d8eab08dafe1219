// The rich-text parser and its line layout: marked-up strings and the records they give.
#include "text/rich_text_format.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/assets.h"
#include "engine/ds.h"
#include "engine/gfx.h"
#include "engine/scripts.h"
#include "engine/text.h"
#include "engine/value.h"
#include "game/draw_log_test_support.h"
#include "game/game_test_support.h"
#include "game/globals.h"
#include "text/rich_text_draw.h"
#include "text/rich_text_layout.h"
#include "text/rich_text_settings.h"

namespace game::test {
namespace {

struct Line {
  double top, height, width, valign, halign;
  std::string items;  ///< text items quoted, numbers bare, comma-separated
  eng::Array raw;
  double justify, wrapped;
};

struct Record {
  double width = 0, height = 0;
  std::vector<Line> lines;
  std::size_t values = 0;  ///< values in the queue, the end record included
  bool ends_with_zeros = false;
};

std::string describe(const eng::Value& items) {
  std::string out;
  const eng::Array* a = items.array();
  if (!a) return "<" + eng::string(items) + ">";
  for (const eng::Value& v : *a) {
    if (!out.empty()) out += ",";
    out += v.is_string() ? "\"" + v.str() + "\"" : eng::string(v);
  }
  return out;
}

// Formats the text and reads the record back, freeing it.
Record parse(std::string_view text, double width = -1) {
  const eng::DsId record = text_format(text, eng::asset_get_index("fnt_Interface"), width);
  Record r;
  r.width = eng::ds_list_find_value(record, kTextBlockWidth).real();
  r.height = eng::ds_list_find_value(record, kTextBlockHeight).real();
  const auto queue = static_cast<eng::DsId>(eng::ds_list_find_value(record, kTextLines).real());
  r.values = static_cast<std::size_t>(eng::ds_queue_size(queue));
  std::vector<eng::Value> all;
  while (!eng::ds_queue_empty(queue)) all.push_back(eng::ds_queue_dequeue(queue));
  for (std::size_t i = 0; i + kLineValues <= all.size(); i += kLineValues) {
    if (!all[i + kLineItems].is_array()) {
      r.ends_with_zeros = i + kLineValues == all.size();
      for (std::size_t k = i; k < all.size(); ++k) r.ends_with_zeros &= all[k] == eng::Value(0);
      break;
    }
    r.lines.push_back({all[i].real(), all[i + 1].real(), all[i + 2].real(), all[i + 3].real(),
                       all[i + 4].real(), describe(all[i + kLineItems]),
                       *all[i + kLineItems].array(), all[i + kLineJustifyCount].real(),
                       all[i + kLineWrapped].real()});
  }
  eng::ds_queue_destroy(queue);
  eng::ds_list_destroy(record);
  return r;
}

class RichTextFormatTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    ts_init();
    eng::draw_set_font(eng::asset_get_index("fnt_Interface"));
  }
  static double w(std::string_view s) { return eng::string_width(s); }
  static double font_h() { return eng::string_height("A"); }
};

TEST_F(RichTextFormatTest, MarkupGivesItsLinesAndItems) {
  const struct {
    const char* text;
    std::vector<std::string> lines;  // each line's items
  } cases[] = {
      {"", {"\"\""}},
      {"ab<<tag#3|255|>>cd", {"\"ab\",3,255,\"cd\""}},
      {"<<tag#1|1|>>x", {"\"\",\"x\""}},
      {"x, y", {"\"x, y\""}},
      {"a<<line#0|>><<line#0|>>b", {"\"a\"", "\"\"", "\"b\""}},
      {"<<tag#9|1|2|3|255|0.5|>>s", {"\"\",9,1,255,0.50,2,3,\"s\""}},
      {"<<tag#8|http://x.org|65280|255|>>go", {"\"\",8,\"http://x.org\",65280,255,\"go\""}},
      {"<<tag#5|1|0|1|>><<tag#7|1|-1|>>u", {"\"\",5,1,0,1,\"\",7,1,-1,\"u\""}},
      {"<<tag#10|3|>><<tag#11|1|2|>><<tag#12|15|4|>><<tag#13|255|>>z",
       {"\"\",10,3,\"\",11,1,2,\"\",12,15,4,\"\",13,255,\"z\""}},
      {"<<tag#6|20|>>", {"\"\",6,20,\"\""}},
      {"<<tag#4|1|>>f", {"\"\",4,1,\"f\""}},
      // Numbers read as their leading number; letters read as 0.
      {"<<tag#3|12ab|>><<tag#3|zz|>>", {"\"\",3,12,\"\",3,0,\"\""}},
      // A tag number outside 0-13 stores its number, skips one character and reads on as text.
      {"<<tag#42|7|>>x", {"\"\",42,\"|>>x\""}},
      // Unclosed fields run to the end of the text.
      {"a<<tag#3|25", {"\"a\",3,25,\"\""}},
      {"<<line#", {"\"\"", "\"\""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const Record r = parse(c.text);
    ASSERT_EQ(r.lines.size(), c.lines.size());
    for (std::size_t i = 0; i < c.lines.size(); ++i) EXPECT_EQ(r.lines[i].items, c.lines[i]);
    EXPECT_EQ(r.values, (c.lines.size() + 1) * kLineValues);
    EXPECT_TRUE(r.ends_with_zeros);
  }
}

TEST_F(RichTextFormatTest, AnEmptyTextIsOneEmptyLine) {
  for (double width : {-1.0, 300.0}) {
    const Record r = parse("", width);
    ASSERT_EQ(r.lines.size(), 1u);
    const Line& l = r.lines[0];
    EXPECT_EQ(l.top + l.height + l.width + l.justify + l.wrapped, 0);
    EXPECT_EQ(l.valign, 1);
    EXPECT_EQ(l.halign, 0);
    EXPECT_EQ(r.height, 0);
    EXPECT_EQ(r.width, width == -1 ? 0 : 300);
  }
}

TEST_F(RichTextFormatTest, LineTagsPlaceTheNextLine) {
  const double h = font_h();
  Record r = parse("a<<line#back|>>b<<line#10|>>c");
  ASSERT_EQ(r.lines.size(), 3u);
  EXPECT_EQ(r.lines[0].top, 0);
  EXPECT_EQ(r.lines[1].top, 0) << "back starts the next line at the same top";
  EXPECT_EQ(r.lines[2].top, h + 10) << "10 pixels below the closed line's bottom";
  EXPECT_EQ(r.height, h + 10 + h);
  EXPECT_EQ(r.width, std::max({w("a"), w("b"), w("c")})) << "the widest line";

  r = parse("ab<<tag#6|20|>>");
  EXPECT_EQ(r.lines[0].width, w("ab") + 20) << "a space widens its line without a fit test";
  EXPECT_EQ(parse("<<tag#6|20|>>", 5).lines.size(), 1u);

  r = parse("a<<line#0|>><<line#0|>>b");
  EXPECT_EQ(r.lines[1].height, 0) << "the empty line between two breaks has no height";
  EXPECT_EQ(r.lines[2].top, h);
  EXPECT_EQ(r.lines[0].wrapped + r.lines[1].wrapped + r.lines[2].wrapped, 0);
}

TEST_F(RichTextFormatTest, AlignmentTagsSetTheirWholeLineAndTheLinesAfter) {
  const Record r = parse("a<<tag#1|0.5|>>b<<tag#1|1|>><<tag#2|0|>><<line#0|>>c");
  ASSERT_EQ(r.lines.size(), 2u);
  EXPECT_EQ(r.lines[0].halign, 1) << "the line's last tag wins";
  EXPECT_EQ(r.lines[0].valign, 0);
  EXPECT_EQ(r.lines[1].halign, 1);
  EXPECT_EQ(r.lines[0].items, "\"a\",\"b\",\"\",\"\"") << "every tag opens a new text item";
}

TEST_F(RichTextFormatTest, WordsWrapAtTheWidth) {
  const double h = font_h();
  // A word exactly as wide as the room left does not fit.
  const double exact = w("aa ") + w("bb");
  Record r = parse("aa bb", exact);
  ASSERT_EQ(r.lines.size(), 2u);
  EXPECT_EQ(r.lines[0].items, "\"aa \"") << "the trailing space goes only with justification on";
  EXPECT_EQ(r.lines[0].wrapped, 1);
  EXPECT_EQ(r.lines[1].items, "\"bb\"");
  EXPECT_EQ(r.lines[1].top, h);
  EXPECT_EQ(r.lines[1].wrapped, 0);
  EXPECT_EQ(r.width, exact);
  r = parse("aa bb", exact + 0.5);
  EXPECT_EQ(r.lines.size(), 1u);

  // A word wider than the width at the start first closes an empty line.
  r = parse("abcdefghijkl", w("abc"));
  ASSERT_EQ(r.lines.size(), 2u);
  EXPECT_EQ(r.lines[0].items, "\"\"");
  EXPECT_EQ(r.lines[0].height, 0);
  EXPECT_EQ(r.lines[0].wrapped, 1);
  EXPECT_EQ(r.lines[1].top, 0);
  EXPECT_EQ(r.lines[1].items, "\"abcdefghijkl\"");

  // A single space that starts a line is not stored, but the line gets the font's height.
  r = parse("aaaa  b", w("aaaa ") + 1);
  ASSERT_GE(r.lines.size(), 2u);
  EXPECT_EQ(r.lines[1].items, "\"b\"");
  EXPECT_EQ(r.lines[1].height, h);
}

TEST_F(RichTextFormatTest, WordSplittingLeavesTwoCharactersBeforeTheHyphen) {
  ts_wordwrapping(1);
  // Six characters and a hyphen fit; the last four move on.
  const double room = w("abcdef-") + w("g") / 2;
  Record r = parse("abcdefghij", room);
  ASSERT_EQ(r.lines.size(), 2u);
  EXPECT_EQ(r.lines[0].items, "\"abcdef-\"");
  double singles = w("-");
  for (const char* c : {"a", "b", "c", "d", "e", "f"}) singles += w(c);
  EXPECT_EQ(r.lines[0].width, singles) << "the part is measured a character at a time";
  EXPECT_EQ(r.lines[0].wrapped, 1);
  EXPECT_EQ(r.lines[1].items, "\"ghij\"");

  // A word of five characters never splits.
  r = parse("xx abcde", w("xx ab-") + 1);
  ASSERT_EQ(r.lines.size(), 2u);
  EXPECT_EQ(r.lines[1].items, "\"abcde\"");

  // Without splitting the whole word moves.
  ts_wordwrapping(0);
  r = parse("abcdefghij", room);
  EXPECT_EQ(r.lines[1].items, "\"abcdefghij\"");
}

TEST_F(RichTextFormatTest, JustificationStoresEveryWordAlone) {
  Record r = parse("a b c");
  EXPECT_EQ(r.lines[0].items, "\"a b c\"");
  EXPECT_EQ(r.lines[0].justify, 0);
  ts_justify(1);
  r = parse("a b c");
  EXPECT_EQ(r.lines[0].items, "\"\",\"a \",\"b \",\"c\"");
  EXPECT_EQ(r.lines[0].justify, 3);
  // A line closed by wrapping or a line tag loses its last trailing space.
  r = parse("aa bb<<line#0|>>cc", w("aa ") + w("b"));
  EXPECT_EQ(r.lines[0].items, "\"\",\"aa\"");
  r = parse("aa <<line#0|>>cc");
  EXPECT_EQ(r.lines[0].items, "\"\",\"aa\"");
  // Every separator ends a word, and stays at its end; a separator after one is a word alone.
  r = parse("x, y(z)[q]");
  EXPECT_EQ(r.lines[0].items, "\"\",\"x,\",\" \",\"y(\",\"z)\",\"[\",\"q]\"");

  eng::Array items{eng::Value("x "), eng::Value(3), eng::Value(" ")};
  ts_smoothspace(items, 0);
  ts_smoothspace(items, 1);
  ts_smoothspace(items, 7);
  EXPECT_EQ(items[0], eng::Value("x"));
  EXPECT_EQ(items[1], eng::Value(3));
  ts_justify(0);
  ts_smoothspace(items, 2);
  EXPECT_EQ(items[2], eng::Value(" ")) << "only while justification is on";
}

TEST_F(RichTextFormatTest, ImagesAreSizedPlacedAndWrapped) {
  const eng::AssetIndex spr = eng::asset_get_index("spr_ObjectiveBox");
  ASSERT_GE(spr, 0);
  const double sw = eng::sprite_get_width(spr);
  const double sh = eng::sprite_get_height(spr);
  const double h = font_h();
  const std::string s = std::to_string(spr);
  auto image = [&](const std::string& fields) { return "<<tag#0|" + s + "|" + fields + "|>>"; };

  // Fit with the font's height: as high as a line, as wide as the sprite scaled by it.
  Record r = parse(image("0|-1|-1|0|0"));
  const eng::Array& fit = r.lines[0].raw;
  ASSERT_EQ(fit.size(), 11u);
  EXPECT_EQ(fit[1], eng::Value(0));
  EXPECT_EQ(fit[2], eng::Value(spr));
  EXPECT_EQ(fit[3], eng::Value(0)) << "drawn scaled";
  EXPECT_NEAR(fit[4].real(), sw * h / sh, 1e-9);
  EXPECT_NEAR(fit[5].real(), h, 1e-9);
  EXPECT_NEAR(fit[8].real(), h / sh, 1e-9);
  EXPECT_NEAR(fit[9].real(), h / sh, 1e-9);
  EXPECT_NEAR(r.lines[0].width, sw * h / sh, 1e-9);
  EXPECT_NEAR(r.lines[0].height, h, 1e-9);
  EXPECT_EQ(r.lines[0].justify, 1) << "an image counts for justification even without it";

  // Cover keeps its box, both scales the larger ratio; any other mode draws a part unscaled.
  r = parse(image("2|32|32|0|0") + image("5|10|12|3|4"));
  const eng::Array& two = r.lines[0].raw;
  ASSERT_EQ(two.size(), 21u);
  const double cover = std::max(32 / sw, 32 / sh);
  EXPECT_EQ(two[3], eng::Value(1));
  EXPECT_EQ(two[4], eng::Value(32));
  EXPECT_EQ(two[5], eng::Value(32));
  EXPECT_EQ(two[8], eng::Value(cover));
  EXPECT_EQ(two[9], eng::Value(cover));
  EXPECT_EQ(describe(eng::Array(two.begin() + 11, two.end())), "0," + s + ",2,10,12,3,4,1,1,\"\"");
  EXPECT_EQ(r.lines[0].width, 42);

  // Sprite size, then wrapped: the image starts the next line as its first item.
  r = parse("ab" + image("1|-2|-2|0|0"), w("ab") + sw - 1);
  ASSERT_EQ(r.lines.size(), 2u);
  EXPECT_EQ(r.lines[0].items, "\"ab\"");
  EXPECT_EQ(r.lines[0].justify, 0);
  EXPECT_EQ(r.lines[1].items,
            "0," + s + ",0," + eng::string(sw) + "," + eng::string(sh) + ",0,0,1,1,\"\"");
  EXPECT_EQ(r.lines[1].justify, 1);
  EXPECT_EQ(r.lines[1].height, sh);

  // No wider than the wrap width: the too-wide image closes the empty line and fills the next.
  r = parse(image("1|500|10|0|0"), 100);
  ASSERT_EQ(r.lines.size(), 2u);
  EXPECT_EQ(r.lines[1].raw[3], eng::Value(100));
  EXPECT_EQ(r.lines[1].width, 100);

  // A sprite that does not exist sizes to nothing instead of dividing by zero.
  r = parse("<<tag#0|99999|0|-1|-1|0|0|>>");
  EXPECT_EQ(r.lines[0].width, 0);
}

TEST_F(RichTextFormatTest, KeywordsConstantsAndUserTags) {
  ts_add_keyword("A", "B");
  ts_add_keyword("B", "C");
  EXPECT_EQ(parse("A").lines[0].items, "\"C\"") << "pairs apply in the order added";
  ts_replace_keyword("B", "<<tag#3|255|>>");
  EXPECT_EQ(parse("A!").lines[0].items, "\"\",3,255,\"!\"");

  ts_constant("RED", 255);
  EXPECT_EQ(parse("<<tag#3|RED|>><<tag#3|xRED|>>").lines[0].items, "\"\",3,255,\"\",3,0,\"\"");

  std::vector<std::string> seen;
  const eng::AssetIndex colour = eng::script_register("scr_test_colour_tag", [&](const auto& a) {
    const auto list = static_cast<eng::DsId>(a.at(0).real());
    std::string fields;
    for (int k = 0; k < eng::ds_list_size(list); ++k)
      fields += eng::ds_list_find_value(list, k).str() + ";";
    seen.push_back(fields);
    return eng::Value("<<tag#3|" + eng::ds_list_find_value(list, 0).str() + "|>>");
  });
  usertag_add("[c=", 1, "]", colour);
  usertag_add("[v:", -1, "]", colour);
  usertag_add("[c=", 0, "", eng::script_register("scr_test_never", [](const auto&) {
                return eng::Value("never");
              }));
  EXPECT_EQ(parse("x[c=7|]y").lines[0].items, "\"x[c=7|]y\"") << "user tags wait until switched on";
  usertag_enable(1);
  EXPECT_EQ(parse("x[c=7|]y").lines[0].items, "\"x\",3,7,\"y\"");
  EXPECT_EQ(parse("[v:1|2|3|]z").lines[0].items, "\"\",3,1,\"z\"");
  EXPECT_EQ(seen.back(), "1;2;3;");
  EXPECT_EQ(parse("[v:9|").lines[0].items, "\"\",3,9,\"\"") << "a missing terminator reads on";
}

// One text gets a thousand expansions of its user tags; a tag after them stays as written.
TEST_F(RichTextFormatTest, AThousandUserTagsExpandAndTheNextStaysAsWritten) {
  int calls = 0;
  usertag_add("{x}", 0, "", eng::script_register("scr_test_x_tag", [&](const auto&) {
                ++calls;
                return eng::Value("y");
              }));
  usertag_enable(1);
  const struct {
    int tags;
    std::string items;
  } cases[] = {
      {1000, "\"" + std::string(1000, 'y') + "\""},
      {1001, "\"" + std::string(1000, 'y') + "{x}\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tags);
    std::string text;
    for (int k = 0; k < c.tags; ++k) text += "{x}";
    calls = 0;
    const Record r = parse(text);
    ASSERT_EQ(r.lines.size(), 1u);
    EXPECT_EQ(r.lines[0].items, c.items);
    EXPECT_EQ(calls, 1000);
  }
}

TEST_F(RichTextFormatTest, FieldReaders) {
  EXPECT_EQ(ts_next("ab|cd", 1), 4);
  EXPECT_EQ(ts_next("abcd", 2), 5);
  EXPECT_EQ(ts_next("ab", 9), 9);
  EXPECT_EQ(ts_next("ab>>cd|", 1, ">>"), 5);
  EXPECT_EQ(ts_argument("ab|cd", 1), eng::Value("ab"));
  EXPECT_EQ(ts_argument("ab|cd", 4), eng::Value("cd"));
  EXPECT_EQ(ts_argument("ab", 5), eng::Value(""));
  EXPECT_EQ(ts_argument("abc|", 1, "ab"), eng::Value("ab"));
  ts_constant("ab", 1.5);
  EXPECT_EQ(ts_argument("ab|", 1), eng::Value("1.50"));
}

TEST_F(RichTextFormatTest, TheFontTagChangesTheMeasuringAtOnce) {
  const double large = eng::asset_get_index("fnt_InterfaceLarge");
  const Record r = parse("<<tag#4|" + eng::string(large) + "|>>WW");
  eng::draw_set_font(large);
  EXPECT_EQ(r.lines[0].width, w("WW"));
  EXPECT_EQ(r.lines[0].height, font_h());
  EXPECT_EQ(eng::draw_get_font(), large) << "the last font chosen stays set";
}

// What the layout measured is what the drawing covers: each line's glyphs end within a pixel or
// two of its measured width (a glyph's last pixel stops short of its advance), no line reaches
// past the wrap width, and the glyphs stand inside the block's height.
TEST_F(RichTextFormatTest, TheMeasuredLinesCoverWhatIsDrawn) {
  start_draw_log();
  const double font = eng::asset_get_index("fnt_Interface");
  const std::string text = "Measured " + std::string("<<tag#3|255|>>") + "against " + "<<tag#4|" +
                           eng::string(eng::asset_get_index("fnt_InterfaceLarge")) +
                           "|>>the drawn extent<<tag#4|" + eng::string(font) +
                           "|>>, wrapped at two hundred pixels a line.";
  constexpr double kX = 100, kY = 50, kWrap = 200;
  const eng::DsId record = text_format(text, font, kWrap);
  const Record r = parse(text, kWrap);
  ASSERT_GE(r.lines.size(), 3u);
  const auto drawn = draws_of([&] { text_format_draw(kX, kY, record, 0, 0, font); });
  text_format_destroy(record);
  eng::draw_set_font(eng::asset_get_index("fnt_InterfaceLarge"));
  const double widest_space = w(" ");
  std::vector<double> right(r.lines.size(), kX);
  double top = 1e9, bottom = -1e9;
  for (const eng::LoggedDrawCall& c : drawn) {
    const DrawBox b = draw_box(c);
    top = std::min(top, b.top);
    bottom = std::max(bottom, b.bottom);
    const double middle = (b.top + b.bottom) / 2 - kY;
    for (std::size_t i = 0; i < r.lines.size(); ++i) {
      if (middle >= r.lines[i].top && middle < r.lines[i].top + r.lines[i].height)
        right[i] = std::max(right[i], b.right);
    }
  }
  for (std::size_t i = 0; i < r.lines.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_LE(right[i], kX + r.lines[i].width + 1);
    // A line kept its trailing space, which takes room but draws nothing.
    const bool space =
        r.lines[i].items.size() > 1 && r.lines[i].items.rfind(" \"") == r.lines[i].items.size() - 2;
    EXPECT_GE(right[i], kX + r.lines[i].width - (space ? widest_space : 0) - 3);
    EXPECT_LE(r.lines[i].width, kWrap);
  }
  EXPECT_GE(top, kY - 1);
  EXPECT_LE(bottom, kY + r.height + 1);
}

TEST_F(RichTextFormatTest, AnyTextParsesWithoutLoopingOrCrashing) {
  const eng::AssetIndex echo =
      eng::script_register("scr_test_echo_tag", [](const auto&) { return eng::Value("{e}{e}"); });
  usertag_add("{e}", 0, "", echo);
  usertag_enable(1);
  ts_wordwrapping(1);
  ts_justify(1);
  const std::string texts[] = {
      "{e}",  // a tag that gives itself back twice
      "<<tag#0|1e308|0|-1e308|nan|0|0|>><<line#1e308|>><<tag#6|-1e308|>>",
      "<<tag#12|1e300|1e300|>><<tag#4|-5|>>x",
      std::string("\xff\xfe<<tag#3|\xc3|>>\xe2\x82") + "<<<<tag#<<line#",
      std::string(2000, '<') + std::string(500, '|'),
  };
  for (const std::string& t : texts) {
    SCOPED_TRACE(t.substr(0, 40));
    const Record r = parse(t, 5);
    EXPECT_FALSE(r.lines.empty());
    EXPECT_TRUE(r.ends_with_zeros);
  }
}

}  // namespace
}  // namespace game::test
