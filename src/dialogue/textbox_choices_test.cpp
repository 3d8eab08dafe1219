// Answering the text box's questions with the keys: a two-way question and a choice list lead
// to the boxes their options point to; an answer that points nowhere closes the box with one log
// line; the list's cursor wraps round and glides to its option.
#include "dialogue/textbox_choices.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "dialogue/textbox_test_support.h"
#include "engine/assets.h"
#include "engine/audio.h"

namespace game::test {
namespace {

class TextboxChoicesTest : public TextboxTest {
 protected:
  void SetUp() override {
    TextboxTest::SetUp();
    // The two scripts the answers lead into, a box a line.
    write_script("text_engine_test_final.txt",
                 {"zero[E:]", "one[E:]", "Yes it is.[E:]", "Red it is.[E:]", "Blue it is.[E:]"});
    write_script("question_example.txt",
                 {"zero[E:]", "one[E:]", "No it is not.[E:]", "Green it is.[E:]"});
  }

  /// Opens a box on the question page, lets it type out, presses the keys one step each, then
  /// the advance key; what the box then holds as its first page ("" once it is gone).
  std::string answer(const std::string& question, const std::vector<int>& keys) {
    obj_textbox& b = open_pages({question});
    step(40);
    for (int key : keys) press(key);
    press(eng::vk_space);
    if (!box()) return "";
    EXPECT_EQ(b.textbox_question_enabled + b.textbox_vnquestion_enabled, 0);
    EXPECT_EQ(b.textbox_cursor_option, 0);
    EXPECT_EQ(b.current_text, 0);
    const std::string first = b.edited_text.empty() ? "" : b.edited_text[0];
    b.instance_destroy();
    return first;
  }

  int text_box_log_lines() const {
    return static_cast<int>(std::count_if(debug_lines.begin(), debug_lines.end(),
                                          [](auto& l) { return l.rfind("Text box:", 0) == 0; }));
  }
};

TEST_F(TextboxChoicesTest, ATwoWayAnswerLeadsToTheBoxItsOptionPointsTo) {
  const std::string question = "Ready?[QP:0,1][QP:1,2.7][Q:Y][E:]";
  const struct {
    std::vector<int> keys;
    const char* next;
  } cases[] = {
      {{}, "Yes it is."},
      {{eng::vk_right}, "No it is not."},  // 2.7 is read as 2
      {{eng::vk_left}, "No it is not."},   // either key flips
      {{eng::vk_right, eng::vk_left}, "Yes it is."},
  };
  for (const auto& c : cases) EXPECT_EQ(answer(question, c.keys), c.next) << c.keys.size();
}

TEST_F(TextboxChoicesTest, AChoiceListWrapsRoundAndLeadsToTheChosenBox) {
  const std::string list =
      "Pick one[QT:0,Red][QT:1,Green][QT:2,Blue][QP:0,3][QP:1,4][QP:2,5][Q:3][E:]";
  const struct {
    std::vector<int> keys;
    const char* next;
  } cases[] = {
      {{}, "Red it is."},
      {{eng::vk_down}, "Green it is."},
      {{eng::vk_up}, "Blue it is."},  // up from the first is the last
      {{eng::vk_down, eng::vk_down, eng::vk_down}, "Red it is."},
      {{eng::vk_left, eng::vk_right}, "Red it is."},  // a list reads only up and down
  };
  for (const auto& c : cases) EXPECT_EQ(answer(list, c.keys), c.next) << c.keys.size();
}

TEST_F(TextboxChoicesTest, TheAnswerIsTakenWhileThePageTypesButConfirmedOnlyOnceItIsDone) {
  obj_textbox& b = open_pages({"[Q:2][QP:1,4]A long question[E:]"});
  step(kFadeSteps + 1);
  ASSERT_EQ(b.textbox_vnquestion_enabled, 1);
  press(eng::vk_down);
  EXPECT_EQ(b.textbox_cursor_option, 1);
  press(eng::vk_space);
  EXPECT_EQ(b.textbox_vnquestion_enabled, 1) << "the page is still typing";
  step(20);
  press(eng::vk_space);
  EXPECT_EQ(b.edited_text[0], "Green it is.");
}

TEST_F(TextboxChoicesTest, BothKeysOfAPairAtOnceChangeNothingAndMakeNoSound) {
  obj_textbox& b = open_pages({"Pick[Q:Y][Q:4][E:]"});
  step(20);
  const eng::AssetIndex click = eng::asset_get_index("sfx_ButtonClick");
  eng::window_input::key_down(eng::vk_up);
  eng::window_input::key_down(eng::vk_down);
  eng::window_input::key_down(eng::vk_left);
  eng::window_input::key_down(eng::vk_right);
  step();
  EXPECT_EQ(b.textbox_cursor_option, 0);
  EXPECT_FALSE(eng::audio_is_playing(click));
  for (int key : {eng::vk_up, eng::vk_down, eng::vk_left, eng::vk_right})
    eng::window_input::key_up(key);
  step();
  press(eng::vk_up);
  EXPECT_EQ(b.textbox_cursor_option, 3);
  EXPECT_TRUE(eng::audio_is_playing(click));
}

TEST_F(TextboxChoicesTest, TheListCursorGlidesFourPixelsAStepThenOne) {
  obj_textbox& b = open_pages({"Pick[Q:3][E:]"});
  step(20);
  const double from = b.textbox_vnquestion_cursor_current_y;
  EXPECT_EQ(from, b.textbox_vnquestion_cursor_y[0]);
  press(eng::vk_down);
  std::vector<double> moved{b.textbox_vnquestion_cursor_current_y - from};
  for (int i = 0; i < 6; ++i) {
    step();
    moved.push_back(b.textbox_vnquestion_cursor_current_y - from);
  }
  EXPECT_EQ(moved, (std::vector<double>{4, 8, 9, 10, 11, 12, 12}));
  b.textbox_vnquestion_cursor_y_move = 0;
  press(eng::vk_up);
  EXPECT_EQ(b.textbox_vnquestion_cursor_current_y, from) << "without gliding it jumps";
}

TEST_F(TextboxChoicesTest, AnAnswerThatLeadsNowhereClosesTheBoxWithOneLogLine) {
  const char* const questions[] = {
      "Ready?[Q:Y][E:]",           // an option without a pointer
      "Ready?[QP:0,11][Q:Y][E:]",  // a pointer the game does not know
      "Ready?[QP:0,-1][Q:Y][E:]",
      "Ready?[QP:0,9][Q:Y][E:]",  // a box the script does not have
  };
  for (const char* q : questions) {
    SCOPED_TRACE(q);
    debug_lines.clear();
    capture_debug();
    EXPECT_EQ(answer(q, {}), "");
    EXPECT_EQ(box(), nullptr);
    EXPECT_EQ(text_box_log_lines(), 1);
  }
}

}  // namespace
}  // namespace game::test
