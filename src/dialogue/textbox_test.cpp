// The text box's settings and how it opens.
#include "dialogue/textbox.h"

#include <gtest/gtest.h>

#include "dialogue/textbox_test_support.h"
#include "engine/ds.h"
#include "engine/input.h"
#include "engine/runtime.h"
#include "engine/surfaces.h"
#include "menus/commands/game_gui.h"

namespace game::test {
namespace {

// Adds nothing to its base: the name only gives these tests a suite of their own. Each one starts
// from the base's empty room and its 640 by 360 view, on which the layout numbers below depend.
class TextboxObjectTest : public TextboxTest {};

TEST_F(TextboxObjectTest, OpensOnItsFileAndPointerAndLoadsThatBox) {
  // "[E:]" ends a box, so the first two lines together make box 0 and the third is box 1. Opening
  // at pointer 1 must therefore put "Other.[E:]" in page slot 0; a loader counting lines instead
  // of boxes would give "Second.[E:]".
  write_script("P01M01_script.txt", std::vector<std::string>{"First.", "Second.[E:]", "Other.[E:]"});
  const eng::InstanceId id = textbox_create("P01M01_script", 1, 1);
  const obj_textbox* box = eng::as<obj_textbox>(id);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->file_name, "P01M01_script");
  EXPECT_EQ(box->start_pointer, 1);
  EXPECT_EQ(box->textbox_skip_possible, 1);
  EXPECT_EQ(box->total_boxes, 0);
  EXPECT_EQ(box->input_text[0], "Other.[E:]");
  EXPECT_EQ(box->current_text, 0);
  // No step has run since the box opened, so the typewriter has typed nothing yet.
  EXPECT_EQ(box->output_text, "");
}

// The command object's user event 1 is the one way the game opens a box: its own script from box 0,
// without skipping.
TEST_F(TextboxObjectTest, TheCommandObjectsUserEventOneOpensItsScript) {
  // The vector type is spelled out because a braced single literal would convert equally well to a
  // string or a vector, making the call to write_script ambiguous.
  write_script("P01M01_script.txt", std::vector<std::string>{"Welcome.[E:]"});
  const eng::InstanceId gui = eng::instance_create<obj_GameGui>(0, 0);
  eng::event_user(gui, 1);
  // The user event hands back no id, so the box is found by its type.
  const obj_textbox* box = eng::first<obj_textbox>();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->file_name, "P01M01_script");
  EXPECT_EQ(box->start_pointer, 0);
  EXPECT_EQ(box->textbox_skip_possible, 0);
  EXPECT_EQ(box->input_text[0], "Welcome.[E:]");
}

TEST_F(TextboxObjectTest, WithoutAFileNameItReadsTheDefaultScript) {
  write_script("text_engine_test_final.txt", std::vector<std::string>{"Default.[E:]"});
  // Creating the object directly bypasses textbox_create, so no file name is passed in; user event
  // 0 then does the loading.
  const eng::InstanceId id = eng::instance_create<obj_textbox>(0, 0);
  eng::event_user(id, 0);
  const obj_textbox* box = eng::as<obj_textbox>(id);
  ASSERT_NE(box, nullptr);
  // edited_text is the page as shown, with its commands taken out, while input_text keeps "[E:]"
  // as written.
  EXPECT_EQ(box->edited_text[0], "Default.");
}

// Most rows are fixed pixels: the cursor of option 2 sits at 70 + 2 * 12 = 94. The last row
// depends on the measured font height, three lines below the text's top at 303.
TEST_F(TextboxObjectTest, LaysItsPartsOutOnTheView) {
  const obj_textbox* box = plain_box();
  ASSERT_NE(box, nullptr);
  const struct {
    const char* what;
    double value, expected;
  } cases[] = {
      {"panel top", box->textbox_y, 296},
      {"name plate top", box->textbox_name_y, 280},
      {"name text x", box->textbox_name_text_x, 8},
      {"name text y", box->textbox_name_text_y, 284},
      {"text x", box->textbox_text_x, 8},
      {"text y", box->textbox_text_y, 303},
      {"arrow x", box->textbox_arrow_x, 304},
      {"arrow y", box->textbox_arrow_y, 346},
      {"choice list centre", box->textbox_vnquestion_x, 320},
      {"choice list top", box->textbox_vnquestion_y, 64},
      {"choice text y", box->textbox_vnquestion_text_y, 69},
      {"choice cursor y of option 2", box->textbox_vnquestion_cursor_y[2], 94},
      {"choice cursor starts at option 0", box->textbox_vnquestion_cursor_current_y, 70},
      {"portrait baseline", box->textbox_cutin_y, 360},
      {"first option x", box->textbox_question_text_x[0], 24},
      {"options on the last row",
       box->textbox_question_text_y, 303 + 3 * box->textbox_font_height},
  };
  // The row's label is printed on failure, since all rows share this one expectation.
  for (const auto& c : cases) EXPECT_EQ(c.value, c.expected) << c.what;
  EXPECT_GT(box->textbox_font_height, 1);
  EXPECT_GT(box->textbox_question_text_width, 1) << "the width of \"Yes\"";
  EXPECT_EQ(eng::surface_get_width(box->textbox_surface), 640);
  EXPECT_EQ(eng::surface_get_height(box->textbox_surface), 640);
}

TEST_F(TextboxObjectTest, StartsWithItsKeysAndEmptySlots) {
  const obj_textbox* box = plain_box();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->key_left, eng::vk_left);
  EXPECT_EQ(box->key_right, eng::vk_right);
  EXPECT_EQ(box->key_up, eng::vk_up);
  EXPECT_EQ(box->key_down, eng::vk_down);
  EXPECT_EQ(box->key_advance, eng::vk_space);
  EXPECT_EQ(box->textbox_question_text[0], "Yes");
  EXPECT_EQ(box->textbox_question_text[1], "No");
  EXPECT_EQ(box->textbox_question_text[5], "");
  for (int i = 0; i < kTextboxMaxCutins; ++i) {
    EXPECT_EQ(box->textbox_cutin_draw[i], 0);
    EXPECT_EQ(box->textbox_cutin_sprite[i][0], -1);
    EXPECT_EQ(box->textbox_cutin_flipped[i], 1);
    EXPECT_EQ(box->textbox_cutin_parts[i], 1);
    EXPECT_EQ(box->textbox_cutin_alpha[i], 0) << "portraits fade in from nothing";
  }
  // The typewriter tests print this field through "[X:test_level]" and expect "32", so the two
  // must change together.
  EXPECT_EQ(box->test_level, 32);
  EXPECT_GE(box->textbox_sound_select, 0);
  EXPECT_GE(box->textbox_sprite, 0);
}

TEST_F(TextboxObjectTest, ClosingOrLeavingTheRoomFreesItsQueuesAndSurface) {
  for (const bool leave_room : {false, true}) {
    use_view();
    obj_textbox* box = plain_box();
    ASSERT_NE(box, nullptr);
    // The ids are copied out while the box lives, because its fields must not be read once it is
    // gone.
    const eng::DsId data = box->cmd_data_queue, pos = box->cmd_pos_queue;
    const double surface = box->textbox_surface;
    // Without this check, a queue that was never made would pass the "freed" expectations below.
    ASSERT_TRUE(eng::ds_exists(data, eng::ds_type_queue));
    if (leave_room) {
      eng::RoomData next;
      next.name = "rm_AfterTheBox";
      eng::room_goto(eng::room_add(std::move(next)));
      // The room change is carried out during the step, so the box is still there until then.
      step();
    } else
      box->instance_destroy();
    EXPECT_FALSE(eng::ds_exists(data, eng::ds_type_queue)) << leave_room;
    EXPECT_FALSE(eng::ds_exists(pos, eng::ds_type_queue)) << leave_room;
    EXPECT_FALSE(eng::surface_exists(surface)) << leave_room;
  }
}

}  // namespace
}  // namespace game::test
