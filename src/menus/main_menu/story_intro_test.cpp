// The story intro: its timeline, skipping, the typewriter, the rooms without an intro and the
// screen size it takes from the settings.
#include "menus/main_menu/story_intro.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>

#include "engine/audio.h"
#include "engine/display.h"
#include "engine/gfx.h"
#include "engine/input.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "engine/strings.h"
#include "game/audio_test_support.h"
#include "game/draw_log_test_support.h"
#include "game/globals.h"

namespace game::test {
namespace {

// Runs the intro in its own room step by step and checks its state at exact steps. start_intro
// sets the global before it enters the room, because the controller reads it on creation. step_to
// counts from the start of the game, so the numbers in the tests are step numbers at 30 steps per
// second. Tests that loop over cases tear the game down and set it up again for each one.
class StoryIntroTest : public GameTest {
 protected:
  /// Enters the story-intro room on the way to `next`.
  void start_intro(const std::string& next) {
    global.storyIntroNextRoom = next;
    // A fatal assertion ends only this helper; the calling test goes on.
    ASSERT_TRUE(start_room("rm_StoryIntro"));
  }
  // Needs a live controller: call it after start_intro and before the room is left.
  static obj_StoryIntroController& intro() { return *eng::first<obj_StoryIntroController>(); }
  static std::string room_name() { return eng::room_get_name(eng::room); }
  /// Steps until the intro has run `n` steps in all.
  static void step_to(int n) {
    while (static_cast<int>(eng::step_count()) < n) step();
  }
};

TEST_F(StoryIntroTest, TheFirstMissionsIntroNarratesTypesAndGoesOn) {
  start_intro("rm_P01M01");
  const double narration = eng::audio_sound_length(snd("sfx_StoryIntro_rm_P01M01"));
  ASSERT_GT(narration, 1);
  EXPECT_EQ(intro().clip, snd("sfx_StoryIntro_rm_P01M01"));
  EXPECT_EQ(intro().alarm[0], 15);
  // The alarm is expected to hold whole steps, while a clip's length in steps may have a fraction.
  EXPECT_EQ(intro().alarm[1], std::round(150 + 30 * narration));
  EXPECT_EQ(intro().alarm[3], 150);
  EXPECT_EQ(intro().text, kStoryText);
  // Counts characters, not bytes: each curly apostrophe is one, and the seven line breaks add two
  // each, 14 of the 217.
  EXPECT_EQ(eng::string_length(intro().text), 217) << "eight lines joined by CR LF";

  step_to(14);
  EXPECT_FALSE(playing("sfx_StoryIntro_rm_P01M01"));
  step_to(15);
  EXPECT_TRUE(playing("sfx_StoryIntro_rm_P01M01"));
  step_to(149);
  EXPECT_EQ(intro().letterCount, 0) << "nothing is typed for five seconds";
  step_to(150);
  EXPECT_EQ(intro().letterCount, 1);
  // Letters come at steps 150, 152 and 154, so the count is still 2 here.
  step_to(153);
  EXPECT_EQ(intro().letterCount, 2) << "one more character every two steps";
  const int leave = static_cast<int>(std::round(150 + 30 * narration));
  step_to(leave - 1);
  EXPECT_EQ(room_name(), "rm_StoryIntro");
  // With a letter every two steps from step 150 on, this holds only for a narration of about 14.5
  // seconds or more.
  EXPECT_GT(intro().letterCount, 217) << "the count runs on past the text";
  step_to(leave);
  EXPECT_EQ(room_name(), "rm_P01M01");
}

TEST_F(StoryIntroTest, AKeyOrTheLeftButtonSkipsOnlyAfterASecond) {
  for (bool key : {true, false}) {
    SCOPED_TRACE(key ? "key" : "left button");
    // The framework has already run SetUp once and will run TearDown at the end, so each round
    // tears down first and leaves a live game behind.
    TearDown();
    SetUp();
    start_intro("rm_P01M01");
    // Held from the start, as a key still down from the main menu would be.
    if (key)
      eng::window_input::key_down('K');
    else
      eng::window_input::button_down(eng::mb_left);
    step_to(29);
    EXPECT_EQ(room_name(), "rm_StoryIntro");
    EXPECT_EQ(intro().canExit, 0);
    EXPECT_TRUE(playing("sfx_StoryIntro_rm_P01M01"));
    // The alarm that allows skipping runs before the held input is handled, so both happen in step
    // 30.
    step_to(30);
    EXPECT_EQ(room_name(), "rm_P01M01") << "skipped in the step skipping is allowed";
    EXPECT_FALSE(playing("sfx_StoryIntro_rm_P01M01")) << "the narration stops";
    if (key)
      eng::window_input::key_up('K');
    else
      eng::window_input::button_up(eng::mb_left);
  }
}

TEST_F(StoryIntroTest, ARoomWithoutAnIntroStartsAtOnceAndAnUnknownOneLeadsToTheMenu) {
  // The last row names a background: it is no room, so it must lead to the menu like an unknown
  // name.
  const struct {
    const char* next;
    const char* then;
  } cases[] = {{"rm_P01M02", "rm_P01M02"},
               {"rm_Riverwatch", "rm_Riverwatch"},
               {"rm_Nowhere", "rm_MainMenu"},
               {"", "rm_MainMenu"},
               {"bgd_concept_art_main", "rm_MainMenu"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.next);
    TearDown();
    SetUp();
    start_intro(c.next);
    EXPECT_EQ(intro().clip, std::string(c.then) == "rm_MainMenu" ? eng::noone : -1);
    // Asking for another room does not cut create short; the controller lives on until the next
    // step.
    EXPECT_EQ(intro().text, kStoryText) << "set on every path";
    step();
    EXPECT_EQ(room_name(), c.then) << "left in the first step";
    EXPECT_FALSE(playing("sfx_StoryIntro_rm_P01M01"));
  }
}

TEST_F(StoryIntroTest, TheScreenTakesTheSizeOfTheSettings) {
  // The first row writes no file, and the last sets only the height: each missing value falls back
  // by itself, here the width to 1920.
  const struct {
    const char* file;
    double w, h;
  } cases[] = {{nullptr, 1920, 1080},
               {"[setting]\nr_width=1280\nr_height=720\n", 1280, 720},
               {"[setting]\nr_height=900\n", 1920, 900}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file ? c.file : "no settings.ini");
    TearDown();
    SetUp();
    if (c.file) std::ofstream(user_dir() + "/settings.ini") << c.file;
    // This room has no narration, so the size is checked on the path that leaves at once.
    start_intro("rm_P01M02");
    EXPECT_EQ(global.r_width, c.w);
    EXPECT_EQ(global.r_height, c.h);
    EXPECT_EQ(eng::display_get_gui_width(), c.w);
    EXPECT_EQ(eng::display_get_gui_height(), c.h);
    EXPECT_EQ(eng::view_wview[0], c.w);
    EXPECT_EQ(eng::view_wport[0], c.w);
    EXPECT_EQ(eng::room_width, c.w);
    EXPECT_EQ(eng::view_hview[0], c.h);
    EXPECT_EQ(eng::view_hport[0], c.h);
    EXPECT_EQ(eng::room_height, c.h);
  }
}

// What the player sees thirteen seconds in, drawn by OpenGL and written to a PNG
// (THRESKED_STORY_INTRO_PICTURE names it; a temporary file otherwise): the text half typed in
// the lower half of the black screen, over the portal.
TEST_F(StoryIntroTest, TheIntroMakesAPicture) {
  // Where OpenGL cannot start, the test is skipped rather than failed.
  if (!eng::gfx_start(eng::BackendKind::HeadlessGl)) GTEST_SKIP() << eng::gfx_start_error();
  start_intro("rm_P01M01");
  // 126 of the 217 characters are shown by now: one at step 150 and 125 more in the 250 steps
  // after it.
  step_to(400);
  ASSERT_EQ(room_name(), "rm_StoryIntro");
  expect_screen_picture("THRESKED_STORY_INTRO_PICTURE", "thresked_story_intro.png");
  // Goes back to the null backend, so that the tests that follow don't draw with OpenGL.
  eng::gfx_start(eng::BackendKind::Null);
}

}  // namespace
}  // namespace game::test
