// The typewriter tick by tick: characters at the typing speed, commands at their places costing a
// tick each, pauses, the commands after the last character, line breaks and coloured stretches.
#include "dialogue/textbox_typewriter.h"

#include <gtest/gtest.h>

#include "dialogue/textbox_test_support.h"
#include "engine/strings.h"

namespace game::test {
namespace {

using TypewriterTest = TextboxTest;

void ticks(obj_textbox& b, int n) {
  for (int i = 0; i < n; ++i) textbox_typewriter(b);
}

TEST_F(TypewriterTest, PagesShowTheirCharactersAtTheirSpeedAfterSoManyTicks) {
  const struct Case {
    const char* page;
    int ticks;
    const char* shown;
    bool arrow;
  } cases[] = {
      {"Hello", 4, "Hell", false},
      {"Hello", 5, "Hello", false},
      {"Hello", 6, "Hello", true},  // the tick after the last character raises the arrow
      // A command costs its tick; at 4 steps a character the first waits three ticks more.
      {"[S:S]Hi", 4, "", false},
      {"[S:S]Hi", 5, "H", false},
      {"[S:S]Hi", 8, "H", false},
      {"[S:S]Hi", 9, "Hi", false},
      {"[S:R]Hi", 13, "H", false},
      {"[S:R]Hi", 24, "H", false},
      {"[S:R]Hi", 25, "Hi", false},
      // Two commands in one place run in two ticks before the character.
      {"[S:N][V:L]x", 2, "", false},
      {"[S:N][V:L]x", 3, "x", false},
      // A pause of three holds four ticks: three counted, one clearing it.
      {"[P:3]ab", 5, "", false},
      {"[P:3]ab", 6, "a", false},
      {"a[P:1]b", 4, "a", false},
      {"a[P:1]b", 5, "ab", false},
      // A length that is not whole still runs out, at the first count past it.
      {"[P:2.5]a", 6, "a", false},
      {"[P:-4]a", 2, "a", false},
      // The value of a variable is typed like the page's own characters.
      {"[X:test_level]!", 3, "32", false},
      {"[X:test_level]!", 4, "32!", false},
      {"[X:nothing].", 8, "!ERROR!", false},
      // A page with nothing to show is complete at once.
      {"[N:Guard]", 1, "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.page << " after " << c.ticks);
    obj_textbox& b = open_pages({c.page, "[E:]"});
    ticks(b, c.ticks);
    EXPECT_EQ(b.output_text, c.shown);
    EXPECT_EQ(b.current_chr, eng::string_length(c.shown));
    EXPECT_EQ(b.textbox_arrow_draw, c.arrow ? 1 : 0);
    b.instance_destroy();
  }
}

TEST_F(TypewriterTest, CommandsRunWhenTheTypingReachesThemAndThoseAfterTheLastCharacterAllAtOnce) {
  obj_textbox& b = open_pages({"[N:Bo]a[V:H]b[N:Cy][P:2]", "[E:]"});
  ticks(b, 1);
  EXPECT_EQ(b.textbox_name_text, "Bo") << "a command at the start runs before any character";
  ticks(b, 1);
  EXPECT_EQ(b.output_text, "a");
  EXPECT_EQ(b.text_voice, 0);
  ticks(b, 1);
  EXPECT_EQ(b.text_voice, 3);
  EXPECT_EQ(b.output_text, "a");
  ticks(b, 1);
  EXPECT_EQ(b.output_text, "ab");
  EXPECT_EQ(b.textbox_name_text, "Cy") << "the tick of the last character runs what follows it";
  EXPECT_EQ(b.pause_time_to, 2) << "and sets the pause, which waits for the next page";
  EXPECT_EQ(b.pause_time_waited, 0);
  EXPECT_TRUE(b.next_cmd_pos.is_undefined());
  ticks(b, 1);
  EXPECT_EQ(b.textbox_arrow_draw, 1);
  EXPECT_EQ(b.pause_time_waited, 0) << "a complete page counts no pause";
}

TEST_F(TypewriterTest, ALineBreakEndsItsLineAndAColouredStretchGrowsAcrossIt) {
  obj_textbox& b = open_pages({"x[C:1]ab#c[C:C]d#e", "[E:]"});
  ticks(b, 20);
  EXPECT_EQ(b.output_text, "xab#cd#e");
  EXPECT_EQ(b.line_text[0], "xab#");
  EXPECT_EQ(b.line_chr[0], 4);
  EXPECT_EQ(b.line_text[1], "cd#");
  EXPECT_EQ(b.line_chr[1], 3);
  EXPECT_EQ(b.line_text[2], "e");
  EXPECT_EQ(b.current_line, 2);
  EXPECT_EQ(b.current_colors, 1);
  EXPECT_EQ(b.current_color_chr_start[0], 2);
  EXPECT_EQ(b.current_color_chr_end[0], 4);
  EXPECT_EQ(b.color_text[0], "ab#c");
  EXPECT_EQ(b.color_id[0], 255);
}

TEST_F(TypewriterTest, APageOfMoreLinesThanTheBoxKeepsGoesOnTyping) {
  obj_textbox& b = open_pages({"a#b#c#d#e#f", "[E:]"});
  ticks(b, 12);
  EXPECT_EQ(b.output_text, "a#b#c#d#e#f");
  EXPECT_EQ(b.current_line, 5);
  EXPECT_EQ(b.line_text[3], "d#") << "the kept lines hold their own characters only";
  EXPECT_EQ(b.textbox_arrow_draw, 1);
}

TEST_F(TypewriterTest, EitherKindOfQuestionKeepsTheArrowDown) {
  for (const char* page : {"Well?[Q:Y]", "Well?[Q:3]"}) {
    SCOPED_TRACE(page);
    obj_textbox& b = open_pages({page, "[E:]"});
    ticks(b, 10);
    EXPECT_EQ(b.output_text, "Well?");
    EXPECT_EQ(b.textbox_question_enabled + b.textbox_vnquestion_enabled, 1);
    EXPECT_EQ(b.textbox_arrow_draw, 0);
    b.instance_destroy();
  }
}

TEST(TypewriterSpecialChar, OnlyABlankAndTheLineBreakAreSpecial) {
  const struct {
    const char* text;
    double special;
  } cases[] = {{" ", 1}, {"#", 1}, {"a", 0}, {"", 0}, {"# ", 0}, {"[", 0}};
  for (const auto& c : cases) EXPECT_EQ(textbox_specialchar_check(c.text), c.special) << c.text;
}

}  // namespace
}  // namespace game::test
