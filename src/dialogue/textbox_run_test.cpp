// The text box step by step, through the keyboard: the fade-in, typing, the advance key that
// turns pages, skips where allowed and closes, cut-ins that hold the typing and fade out.
#include <gtest/gtest.h>

#include "dialogue/textbox_test_support.h"

namespace game::test {
namespace {

using TextboxRunTest = TextboxTest;

TEST_F(TextboxRunTest, TheBoxFadesInOverSevenStepsAndTypesFromTheSeventh) {
  obj_textbox& b = open_pages({"Hi[E:]"});
  step(kFadeSteps - 1);
  EXPECT_NEAR(b.textbox_overall_alpha, 0.6, 1e-9);
  EXPECT_EQ(b.output_text, "");
  step();
  EXPECT_NEAR(b.textbox_overall_alpha, 0.7, 1e-9);
  EXPECT_EQ(b.output_text, "H");
  step(5);
  EXPECT_NEAR(b.textbox_overall_alpha, 0.7, 1e-9) << "the fade stops at its target";
}

TEST_F(TextboxRunTest, TheAdvanceKeyTurnsPagesOnlyOnceTypedAndClosesAfterTheLast) {
  obj_textbox& b = open_pages({"ab[P:3]", "cd", "ef[E:]", "not this box"});
  EXPECT_EQ(b.total_boxes, 2);
  step(kFadeSteps);
  press(eng::vk_space);
  EXPECT_EQ(b.current_text, 0) << "without skipping a typing page stays";
  EXPECT_EQ(b.output_text, "ab");
  step();
  ASSERT_EQ(b.textbox_arrow_draw, 1);

  // Held down, the key counts in the step it went down only.
  eng::window_input::key_down(eng::vk_space);
  step();
  EXPECT_EQ(b.current_text, 1);
  EXPECT_EQ(b.output_text, "");
  EXPECT_EQ(b.textbox_arrow_draw, 0);
  step(10);
  eng::window_input::key_up(eng::vk_space);
  EXPECT_EQ(b.current_text, 1);
  // The pause after the first page's last character held this page's first by four steps.
  EXPECT_EQ(b.output_text, "cd");

  press(eng::vk_space);
  EXPECT_EQ(b.current_text, 2);
  type_out(b);
  EXPECT_EQ(b.output_text, "ef");
  press(eng::vk_space);
  EXPECT_EQ(box(), nullptr) << "with no portrait to fade, the box goes in the step of the key";
}

TEST_F(TextboxRunTest, ASkipTypesThePageInOneStepRunningItsCommandsEvenDuringTheFade) {
  // The pause is counted through at once, however long it is.
  obj_textbox& b = open_pages({"[P:1e15]ab[S:R]c[N:Al]", "next[E:]"}, /*skip=*/1);
  press(eng::vk_space);
  EXPECT_EQ(b.output_text, "abc");
  EXPECT_EQ(b.text_draw_speed, 12);
  EXPECT_EQ(b.textbox_name_text, "Al");
  EXPECT_EQ(b.pause_time_to, 0);
  EXPECT_EQ(b.textbox_skip, 1);
  EXPECT_EQ(b.textbox_arrow_draw, 0) << "the arrow waits for the typewriter's own tick";
  press(eng::vk_space);
  EXPECT_EQ(b.current_text, 0) << "so a second press during the fade turns nothing";
  step(kFadeSteps);
  press(eng::vk_space);
  EXPECT_EQ(b.current_text, 1);
  EXPECT_EQ(b.textbox_skip, 0);
}

TEST_F(TextboxRunTest, APortraitsAnimationHoldsTheTypingUntilItEndsUnlessItLoops) {
  const struct {
    const char* page;
    int first_char_step;  // counted from the box's opening
    bool loops;
  } cases[] = {
      // Step 7 runs the portrait, 8 the animation; it plays 1.5 frames, holds two steps at its
      // end and lets the typing go on in the sixth step after.
      {"[IN:0,1][IA:0,0]ab[E:]", 14, false},
      {"[IN:0,1][IA:0,0,Y]ab[E:]", 9, true},
      {"[IN:0,1][IA:0,0,,Y]ab[E:]", 9, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.page);
    obj_textbox& b = open_pages({c.page});
    b.textbox_cutin_fade = 0;
    b.textbox_cutin_anim_subimgs[0][0] = 2;
    b.textbox_cutin_anim_speed[0][0] = 0.5;
    b.textbox_cutin_anim_wait[0][0] = 2;
    step(c.first_char_step - 1);
    EXPECT_EQ(b.output_text, "");
    step();
    EXPECT_EQ(b.output_text, "a");
    step(20 - c.first_char_step);
    EXPECT_EQ(b.textbox_cutin_anim[0][0], c.loops ? 1 : 0) << "a looping part starts over";
    b.instance_destroy();
  }
}

TEST_F(TextboxRunTest, PortraitsFadeInBeforeTypingAndOutOverTenStepsWhenTheBoxCloses) {
  obj_textbox& b = open_pages({"[IN:0,1,,100]Hi[E:]"});
  step(kFadeSteps);
  EXPECT_EQ(b.current_cutins, 1);
  step(10);
  EXPECT_EQ(b.output_text, "") << "a portrait that fades in holds the typing";
  EXPECT_NEAR(b.textbox_cutin_alpha[0], 1, 1e-9);
  type_out(b);
  EXPECT_EQ(b.output_text, "Hi");
  press(eng::vk_space);
  EXPECT_EQ(b.textbox_closing, 1);
  step(9);
  ASSERT_NE(box(), nullptr);
  EXPECT_NEAR(b.textbox_cutin_alpha[0], 0, 1e-9);
  step();
  EXPECT_EQ(box(), nullptr) << "gone in the eleventh step, the key's counted first";
}

TEST_F(TextboxRunTest, APortraitTakenAwayBelowTheTopSlotBringsItBackAndTheTopLeaves) {
  obj_textbox& b = open_pages({"[IN:0,1][IN:1,2]a[IC:0]b[E:]"});
  type_out(b, 200);
  EXPECT_EQ(b.output_text, "ab");
  EXPECT_EQ(b.current_cutins, 1) << "the highest slot left use";
  EXPECT_EQ(b.textbox_cutin_draw[0], 1) << "and the faded one shows again";
  step(10);
  EXPECT_NEAR(b.textbox_cutin_alpha[0], 1, 1e-9);
}

}  // namespace
}  // namespace game::test
