// The command language: each page of the table runs its commands in order on a fresh box, as the
// typewriter would once the typing reaches them, and the row checks what they changed.
#include "dialogue/textbox_commands.h"

#include <gtest/gtest.h>

#include <functional>

#include "dialogue/textbox_script.h"
#include "dialogue/textbox_test_support.h"
#include "engine/assets.h"
#include "engine/ds.h"
#include "engine/gfx.h"
#include "engine/text.h"

namespace game::test {
namespace {

using Box = obj_textbox;

// One row of a table: the page, the result expected from each of its commands in order, and a
// check of the box afterwards. The optional before sets up the box first, for instance as if some
// characters were already typed.
struct PageCase {
  const char* page;
  std::vector<double> results;
  std::function<void(const Box&)> check;
  std::function<void(Box&)> before = nullptr;
};

class TextboxCommandsTest : public TextboxTest {
 protected:
  // Runs the page's commands in their order; their results.
  static std::vector<double> run_page(obj_textbox& b, const std::string& page) {
    // Whatever the box queued when it opened is dropped, so the results hold one entry for each
    // command of this page.
    eng::ds_queue_clear(b.cmd_data_queue);
    eng::ds_queue_clear(b.cmd_pos_queue);
    textbox_cmd_load(b, page);
    std::vector<double> results;
    // No typing happens between the commands, so the character and line counters stay where the
    // row's before put them, and no fade or animation advances.
    while (!eng::ds_queue_empty(b.cmd_data_queue))
      results.push_back(textbox_cmd_execute(b, eng::ds_queue_dequeue(b.cmd_data_queue).str()));
    return results;
  }

  // Each page on a fresh box.
  static void run_table(const std::vector<PageCase>& cases) {
    for (const PageCase& c : cases) {
      // Names the page in a failure message, since the checks of many rows share this loop.
      SCOPED_TRACE(c.page);
      Box* b = plain_box();
      // A fatal failure here leaves run_table at once, so no later row runs.
      ASSERT_NE(b, nullptr);
      if (c.before) c.before(*b);
      EXPECT_EQ(run_page(*b, c.page), c.results);
      c.check(*b);
      // Gone before the next row opens its own, so no setting carries over.
      b->instance_destroy();
    }
  }

  // Measures with the font the commands use, so expected positions hold whatever the font's real
  // widths are. It leaves that font set.
  static double box_font_width(const std::string& text) {
    eng::draw_set_font(eng::asset_get_index("fnt_Interface"));
    return eng::string_width(text);
  }
};

// Several rows send a good command first and bad ones after it: in "[S:S][S:][S:r][S:N ]" the
// speed stays 4, which shows that a refused keyword changes nothing and that case and blanks
// matter. "[P: 12.5s]" shows that a number may have a blank before it and letters after it.
TEST_F(TextboxCommandsTest, SpeedVoicePauseVariablesAndSounds) {
  const std::vector<PageCase> cases = {
      {"[S:S]", {1}, [](const Box& b) { EXPECT_EQ(b.text_draw_speed, 4); }},
      {"[S:R]", {1}, [](const Box& b) { EXPECT_EQ(b.text_draw_speed, 12); }},
      {"[S:R][S:N]", {1, 1}, [](const Box& b) { EXPECT_EQ(b.text_draw_speed, 1); }},
      {"[S:S][S:][S:r][S:N ]", {1, 0, 0, 0}, [](const Box& b) { EXPECT_EQ(b.text_draw_speed, 4); }},
      {"[V:L]", {1}, [](const Box& b) { EXPECT_EQ(b.text_voice, 1); }},
      {"[V:M]", {1}, [](const Box& b) { EXPECT_EQ(b.text_voice, 2); }},
      {"[V:H][V:x]", {1, 0}, [](const Box& b) { EXPECT_EQ(b.text_voice, 3); }},
      {"[V:T]", {1}, [](const Box& b) { EXPECT_EQ(b.text_voice, 4); }},
      {"[V:T][V:0]", {1, 1}, [](const Box& b) { EXPECT_EQ(b.text_voice, 0); }},
      {"[P:30]", {1}, [](const Box& b) { EXPECT_EQ(b.pause_time_to, 30); }},
      {"[P:30][P: 12.5s]", {1, 1}, [](const Box& b) { EXPECT_EQ(b.pause_time_to, 12.5); }},
      {"[P:soon]", {1}, [](const Box& b) { EXPECT_EQ(b.pause_time_to, 0); }},
      {"[X:test_level]", {1},
       [](const Box& b) { EXPECT_EQ(b.edited_text[0], "Plain32 page."); },
       [](Box& b) { b.current_chr = 5; }},
      {"[X:nothing]", {1}, [](const Box& b) { EXPECT_EQ(b.edited_text[0], "!ERROR!Plain page."); }},
      {"[XS:test_level,7.5][X:test_level]", {1, 1},
       [](const Box& b) {
         // The value is stored as a number and formatted only when inserted: 7.5 is typed as
         // "7.50".
         EXPECT_EQ(b.test_level, 7.5);
         // Nothing has been typed yet, so the insert position is 1, in front of the whole page.
         EXPECT_EQ(b.edited_text[0], "7.50Plain page.");
       }},
      {"[XS:other,7][XS:TEST_LEVEL,7]", {1, 1}, [](const Box& b) { EXPECT_EQ(b.test_level, 32); }},
      {"[F:0,sfx_Hover][F:1,sfx_Hover][F:]", {1, 1, 1},
       [](const Box& b) { EXPECT_EQ(b.text_draw_speed, 1); }},
      {"[E:][E:anything,at,all]", {1, 1},
       [](const Box& b) {
         // These are the values of a fresh box, so the end command left them alone whatever its
         // arguments were.
         EXPECT_EQ(b.text_draw_speed, 1);
         EXPECT_EQ(b.textbox_name_enabled, 0);
         EXPECT_EQ(b.edited_text[0], "Plain page.");
       }},
      {"[Z:1][S][s:R][:N]", {0, 0, 0, 0}, [](const Box& b) { EXPECT_EQ(b.text_draw_speed, 1); }},
  };
  run_table(cases);
}

// Follows one insertion by hand, with the typing position set directly instead of stepping the
// box.
TEST_F(TextboxCommandsTest, TheInsertedValueIsTypedBeforeTheCommandsQueuedBehindIt) {
  write_script("level.txt", std::vector<std::string>{"Lv [X:test_level]![S:R]"});
  obj_textbox* b = open("level");
  ASSERT_NE(b, nullptr);
  // The commands are taken out of the text on loading. Their places are 3, after "Lv ", and 4,
  // after the "!".
  EXPECT_EQ(b->edited_text[0], "Lv !");
  // Three characters typed is the point where the first command is due.
  b->current_chr = 3;
  EXPECT_EQ(textbox_cmd_execute(*b, eng::ds_queue_dequeue(b->cmd_data_queue).str()), 1);
  EXPECT_EQ(b->edited_text[0], "Lv 32!");
  // The two queues run in parallel, so the place of the command just run has to be removed too
  // before the head belongs to the speed change.
  eng::ds_queue_dequeue(b->cmd_pos_queue);
  EXPECT_EQ(eng::ds_queue_head(b->cmd_pos_queue).real(), 4) << "the speed change keeps its place: it now runs inside the value";
}

// Covers where a stretch starts, how its colour is looked up, and what happens once a page's four
// stretches are used up.
TEST_F(TextboxCommandsTest, ColouredStretches) {
  const std::vector<PageCase> cases = {
      {"[C:1]", {1},
       [](const Box& b) {
         EXPECT_EQ(b.drawing_color, 1);
         EXPECT_EQ(b.current_colors, 1);
         // Three characters are typed, so the first coloured one is the fourth.
         EXPECT_EQ(b.current_color_chr_start[0], 4);
         EXPECT_EQ(b.color_id[0], 255);
         EXPECT_EQ(b.color_text_line[0], 0);
         // There is no text on the line yet, so its width adds nothing to the left edge.
         EXPECT_EQ(b.color_x[0], b.textbox_text_x);
         EXPECT_EQ(b.color_y[0], b.textbox_text_y);
       },
       [](Box& b) { b.current_chr = 3; }},
      {"[C:3][C:C]", {1, 1},
       [](const Box& b) {
         // Clearing ends the growth but keeps the stretch, so the count stays 1.
         EXPECT_EQ(b.drawing_color, 0);
         EXPECT_EQ(b.current_colors, 1);
         EXPECT_EQ(b.color_id[0], 16711680);
       }},
      {"[C:9][C:-1][C:]", {1, 1, 1},
       [](const Box& b) {
         // Ids outside the colours, here 9 and -1, are not refused: each takes up a stretch and
         // gets the same colour value.
         EXPECT_EQ(b.current_colors, 3);
         EXPECT_EQ(b.color_id[0], 16777215);
         EXPECT_EQ(b.color_id[1], 16777215);
         EXPECT_EQ(b.color_id[2], 0) << "an empty id reads as 0, black";
       }},
      {"[C:1][C:2][C:3][C:4][C:0]", {1, 1, 1, 1, 1},
       [](const Box& b) {
         // The fifth command still reports 1, although it adds no entry.
         EXPECT_EQ(b.current_colors, 4);
         EXPECT_EQ(b.color_id[3], 8355711) << "the fifth stretch is never made";
         EXPECT_EQ(b.drawing_color, 1) << "the fourth keeps growing";
       }},
      {"[C:1][C:2][C:3][C:4][C:C][C:0]", {1, 1, 1, 1, 1, 1},
       [](const Box& b) {
         EXPECT_EQ(b.current_colors, 4);
         // The full-page test comes before the flag is set, so the flag stays as the clear left
         // it.
         EXPECT_EQ(b.drawing_color, 0) << "a full page starts no stretch";
       }},
      {"[C:2]", {1},
       [](const Box& b) {
         EXPECT_EQ(b.color_text_line[0], 1);
         // The stretch begins where the text already on the line ends, so its x is the left edge
         // plus the width of "Second".
         EXPECT_EQ(b.color_x[0], b.textbox_text_x + box_font_width("Second"));
         EXPECT_EQ(b.color_y[0], b.textbox_text_y + b.textbox_font_height);
       },
       [](Box& b) {
         // The line number and the line's text are set together, because the command measures
         // line_text at current_line.
         b.current_line = 1;
         b.line_text[1] = "Second";
         eng::draw_set_font(-1);  // another object's drawing left no font set
       }},
  };
  run_table(cases);
}

// The literal numbers are the box's layout: text starts at x 24 and y 303, answers are 32 apart,
// and the cursor stands 4 away from its answer and is 8 wide.
TEST_F(TextboxCommandsTest, NamePlateAndQuestions) {
  const std::vector<PageCase> cases = {
      {"[N:Guard]", {1},
       [](const Box& b) {
         EXPECT_EQ(b.textbox_name_enabled, 1);
         EXPECT_EQ(b.textbox_name_text, "Guard");
       }},
      {"[N:Guard, the Tall]", {1}, [](const Box& b) { EXPECT_EQ(b.textbox_name_text, "Guard"); }},
      {"[N:Guard][N:0]", {1, 1},
       [](const Box& b) {
         EXPECT_EQ(b.textbox_name_enabled, 0);
         EXPECT_EQ(b.textbox_name_text, "");
       }},
      {"[Q:Y]", {1},
       [](const Box& b) {
         // The first answer's left edge, its width and the gap.
         const double x1 = 24 + box_font_width("Yes") + 32;
         EXPECT_EQ(b.textbox_question_enabled, 1);
         EXPECT_EQ(b.textbox_vnquestion_enabled, 0);
         EXPECT_EQ(b.question_amount, 2);
         EXPECT_EQ(b.textbox_question_text_x[1], x1);
         EXPECT_EQ(b.textbox_question_text_y, 303 + 6 + 2 * b.textbox_font_height);
         // The cursor of the first answer stands at 12, to the left of the text edge.
         EXPECT_EQ(b.textbox_question_cursor_x[0], 24 - 4 - 8);
         EXPECT_EQ(b.textbox_question_cursor_x[1], x1 - 4 - 8);
         EXPECT_EQ(b.textbox_question_cursor_y, b.textbox_question_text_y + 3);
         // The list's offset is worked out for the two-way question as well: -6 * (2 - 4) = 12.
         EXPECT_EQ(b.textbox_vnquestion_y_offset, 12);
       },
       [](Box& b) { b.current_line = 1; }},
      {"[QT:0,Certainly][Q:Y]", {1, 1},
       [](const Box& b) {
         // The label came before the question, so its width is the one measured. The next row has
         // them the other way round.
         EXPECT_EQ(b.textbox_question_text_x[1], 24 + box_font_width("Certainly") + 32);
       }},
      {"[Q:Y][QT:0,Certainly]", {1, 1},
       [](const Box& b) {
         EXPECT_EQ(b.textbox_question_text[0], "Certainly");
         EXPECT_EQ(b.textbox_question_text_x[1], 24 + box_font_width("Yes") + 32)
             << "measured when the question was asked";
       }},
      {"[Q:Y][Q:1]", {1, 0}, [](const Box& b) { EXPECT_EQ(b.textbox_question_enabled, 0); }},
      {"[Q:2]", {1},
       [](const Box& b) {
         EXPECT_EQ(b.textbox_vnquestion_enabled, 1);
         EXPECT_EQ(b.question_amount, 2);
         EXPECT_EQ(b.textbox_vnquestion_y_offset, 12);
       }},
      {"[Q:4]", {1}, [](const Box& b) { EXPECT_EQ(b.textbox_vnquestion_y_offset, 0); }},
      {"[Q:5]", {1}, [](const Box& b) { EXPECT_EQ(b.textbox_vnquestion_y_offset, -6); }},
      {"[Q:6]", {1},
       [](const Box& b) {
         EXPECT_EQ(b.question_amount, 6);
         // Two options more than four, at 6 each, move the list by -12.
         EXPECT_EQ(b.textbox_vnquestion_y_offset, -12);
       }},
      {"[Q:7][Q:y][Q:]", {0, 0, 0},
       [](const Box& b) {
         // "7" is past the longest list, "y" has the wrong case and the last argument is empty. A
         // refused question leaves even the amount untouched.
         EXPECT_EQ(b.textbox_question_enabled, 0);
         EXPECT_EQ(b.textbox_vnquestion_enabled, 0);
         EXPECT_EQ(b.question_amount, 0);
       }},
      {"[QT:2,Run][QT:5,Hide][QP:2,3][QP:5,0.9e1]", {1, 1, 1, 1},
       [](const Box& b) {
         EXPECT_EQ(b.textbox_question_text[2], "Run");
         EXPECT_EQ(b.textbox_question_text[5], "Hide");
         EXPECT_EQ(b.textbox_cursor_option_pointer[2], 3);
         // The pointer is read as a real number, so "0.9e1" is 9.
         EXPECT_EQ(b.textbox_cursor_option_pointer[5], 9);
       }},
      {"[QT:6,Nowhere][QP:-1,2][QP:1e400,2]", {0, 0, 0},
       [](const Box& b) {
         // A number out of range is dropped, not moved to the nearest option: 6 does not end up in
         // option 5, nor -1 in option 0. 1e400 is too large for a double and is refused as well.
         EXPECT_EQ(b.textbox_question_text[5], "");
         EXPECT_EQ(b.textbox_cursor_option_pointer[0], 0);
       }},
  };
  run_table(cases);
}

// The rows do not step the box, so with fading on a cleared slot is still counted when the check
// runs. Rows that expect the count to fall at once pass fade_off.
TEST_F(TextboxCommandsTest, CutIns) {
  const auto fade_off = [](Box& b) { b.textbox_cutin_fade = 0; };
  const std::vector<PageCase> cases = {
      {"[IN:2,5,Y,100]", {1},
       [](const Box& b) {
         EXPECT_EQ(b.textbox_cutin_draw[2], 1);
         EXPECT_EQ(b.textbox_cutin_flipped[2], -1);
         // The places of the arguments are slot, portrait, facing and x.
         EXPECT_EQ(b.textbox_cutin_x[2], 100);
         EXPECT_EQ(b.current_cutins, 1);
       }},
      {"[IN:1,,y,40]", {1},
       [](const Box& b) {
         EXPECT_EQ(b.textbox_cutin_flipped[1], 1) << "only \"Y\" mirrors";
         EXPECT_EQ(b.textbox_cutin_x[1], 40) << "an empty portrait id keeps the later places";
       }},
      {"[IN:0,1][IN:0,1]", {1, 1},
       [](const Box& b) {
         // Each showing adds one, even when the slot is already shown.
         EXPECT_EQ(b.current_cutins, 2);
         // The fourth argument was not written, and an empty one reads as 0.
         EXPECT_EQ(b.textbox_cutin_x[0], 0);
       }},
      {"[IN:0,1,Y,5][IO:0,2]", {1, 1},
       [](const Box& b) {
         // The second command names no facing, so the mirrored portrait turns back, while its x of
         // 5 stays.
         EXPECT_EQ(b.textbox_cutin_flipped[0], 1);
         EXPECT_EQ(b.textbox_cutin_x[0], 5);
         EXPECT_EQ(b.textbox_cutin_draw[0], 1);
         EXPECT_EQ(b.current_cutins, 1);
       }},
      {"[IO:3,2,Y]", {1},
       [](const Box& b) {
         // The slot takes the new facing without being shown.
         EXPECT_EQ(b.textbox_cutin_flipped[3], -1);
         EXPECT_EQ(b.textbox_cutin_draw[3], 0);
       }},
      {"[IM:2,77][IM:2,-12.5]", {1, 1}, [](const Box& b) { EXPECT_EQ(b.textbox_cutin_x[2], -12.5); }},
      {"[IN:0,1][IC:0]", {1, 1},
       [](const Box& b) {
         EXPECT_EQ(b.textbox_cutin_draw[0], 0);
         EXPECT_EQ(b.current_cutins, 1) << "a fading slot is counted out when it has faded";
       }},
      {"[IN:0,1][IC:0][IC:3]", {1, 1, 1},
       [](const Box& b) { EXPECT_EQ(b.current_cutins, -1) << "even a slot not shown counts out"; },
       fade_off},
      {"[IN:0,1][IN:4,1][IC:A]", {1, 1, 1},
       [](const Box& b) {
         EXPECT_EQ(b.textbox_cutin_draw[0], 0);
         EXPECT_EQ(b.textbox_cutin_draw[4], 0);
         // Both slots are still to fade, so neither has been counted out yet.
         EXPECT_EQ(b.current_cutins, 2);
       }},
      {"[IN:0,1][IN:4,1][IC:A]", {1, 1, 1}, [](const Box& b) { EXPECT_EQ(b.current_cutins, 0); },
       fade_off},
      {"[IA:1,0]", {1},
       [](const Box& b) {
         EXPECT_EQ(b.textbox_cutin_anim[1][0], 1);
         EXPECT_EQ(b.textbox_cutin_anim_loop[1][0], 0);
         // With neither the loop nor the go-on argument written, the typing is held.
         EXPECT_EQ(b.textbox_text_paused, 1);
       }},
      {"[IA:1,2,Y]", {1},
       [](const Box& b) {
         EXPECT_EQ(b.textbox_cutin_anim[1][2], 1);
         EXPECT_EQ(b.textbox_cutin_anim_loop[1][2], 1);
         EXPECT_EQ(b.textbox_text_paused, 0);
       }},
      {"[IA:1,0,,Y]", {1},
       [](const Box& b) {
         EXPECT_EQ(b.textbox_cutin_anim_loop[1][0], 0);
         // The empty third argument means no loop; the "Y" after it lets the typing go on.
         EXPECT_EQ(b.textbox_text_paused, 0);
       }},
      {"[IA:1,0][IS:1,0]", {1, 1},
       [](const Box& b) {
         EXPECT_EQ(b.textbox_cutin_anim[1][0], 0);
         // The row sets the frame to 3 beforehand, so 0 can only come from the stop command.
         EXPECT_EQ(b.textbox_cutin_anim_index[1][0], 0);
         EXPECT_EQ(b.textbox_text_paused, 1) << "stopping lets the typing wait on";
       },
       [](Box& b) { b.textbox_cutin_anim_index[1][0] = 3; }},
      {"[IA:1,0,Y][IA:1,1,Y][IA:1,2,Y][IS:1,A]", {1, 1, 1, 1},
       [](const Box& b) {
         EXPECT_EQ(b.textbox_cutin_anim[1][0], 0);
         EXPECT_EQ(b.textbox_cutin_anim[1][1], 0);
         EXPECT_EQ(b.textbox_cutin_anim[1][2], 1) << "beyond the slot's two parts";
       },
       [](Box& b) { b.textbox_cutin_parts[1] = 2; }},
      {"[IN:0,1,Y,50][IW:0,1]", {1, 1},
       [](const Box& b) {
         // Position and facing pass from slot 0 to slot 1, while the draw flags stay with their
         // slots and the count does not change.
         EXPECT_EQ(b.textbox_cutin_x[1], 50);
         EXPECT_EQ(b.textbox_cutin_flipped[1], -1);
         EXPECT_EQ(b.textbox_cutin_draw[0], 1);
         EXPECT_EQ(b.textbox_cutin_draw[1], 0);
         EXPECT_EQ(b.current_cutins, 1);
       }},
      {"[IN:6,1][IN:-1,1][IM:9,3][IA:0,8][IS:0,-2][IW:0,6][IC:7]", {0, 0, 0, 0, 0, 0, 0},
       [](const Box& b) {
         // Each command has a slot or part number that is negative or too large. Typing not being
         // held shows that the animation was refused before it changed anything.
         EXPECT_EQ(b.current_cutins, 0);
         EXPECT_EQ(b.textbox_text_paused, 0);
       }},
  };
  run_table(cases);
}

// Tests the parser alone, so the names and arguments need not mean anything to a box.
TEST_F(TextboxCommandsTest, ACommandTextSplitsAtItsFirstColonAndEveryComma) {
  const struct {
    const char* text;
    bool colon;
    const char* name;
    // Written in full with the empty ones, since at least four arguments come back. The "extra"
    // row shows that a fifth is kept and that blanks are not trimmed.
    std::vector<std::string> args;
  } cases[] = {
      {"N:Guard", true, "N", {"Guard", "", "", ""}},
      {"N:a:b", true, "N", {"a:b", "", "", ""}},
      {"IN:0,,Y,3", true, "IN", {"0", "", "Y", "3"}},
      {"IA: 1 ,2,Y,Y,extra", true, "IA", {" 1 ", "2", "Y", "Y", "extra"}},
      {"E:", true, "E", {"", "", "", ""}},
      {":x", true, "", {"x", "", "", ""}},
      {"S", false, "", {"", "", "", ""}},
  };
  for (const auto& c : cases) {
    const TextboxCommand p = textbox_cmd_parse(c.text);
    // Without a colon the name stays empty too, so "S" is not taken for the speed command.
    EXPECT_EQ(p.has_colon, c.colon) << c.text;
    EXPECT_EQ(p.name, c.name) << c.text;
    EXPECT_EQ(p.args, c.args) << c.text;
  }
}

// The names are looked up in the box on every call, so a change takes effect at once and the old
// name stops working.
TEST_F(TextboxCommandsTest, TheBoxsOwnCommandNamesAreTheOnesItKnows) {
  obj_textbox* b = plain_box();
  ASSERT_NE(b, nullptr);
  b->CMD_TEXTSPEED = "SPEED";
  EXPECT_EQ(textbox_cmd_execute(*b, "S:R"), 0);
  EXPECT_EQ(textbox_cmd_execute(*b, "SPEED:R"), 1);
  EXPECT_EQ(b->text_draw_speed, 12);
}

}  // namespace
}  // namespace game::test
