// The dialogue queue on the null audio backend: lines in order, each held while its clip plays,
// a line without a clip for five seconds; and a trigger the commander walks into, whose voiced
// line is recorded as the run plays it and says the words the game shows.
#include "dialogue/dialog_controller.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/audio.h"
#include "engine/input.h"
#include "mission_scripting/trigger.h"
#include "missions/objective_panel.h"
#include "player/player_test_support.h"

namespace game::test {
namespace {

constexpr int kStepsPerSecond = 30;
constexpr int kPollSteps = 8;  // a quarter second, rounded to even
const char* const kScientistLine = "Scientist: Cross the bridge.  I'll be right behind you..";

class DialogTest : public PlayerTest {
 protected:
  static obj_DialogController& dialog() { return *eng::first<obj_DialogController>(); }
  /// Steps until the shown line changes; the steps taken, or -1 after `limit`.
  static int steps_until_text_changes(int limit) {
    const std::string before = dialog().text;
    for (int n = 1; n <= limit; ++n) {
      step();
      if (dialog().text != before) return n;
    }
    return -1;
  }
};

TEST_F(DialogTest, LinesShowInOrderEachWhileItsClipPlaysAndOneWithoutAClipForFiveSeconds) {
  start_room(play_room());
  step();
  scr_queue_dialog("Scientist: I can't believe I didn't grab a gun.", "scientist",
                   snd("sfx_P01M01_005"));
  scr_queue_dialog("Elswerth: Shouldn’t be a problem.", static_cast<double>(eng::noone),
                   eng::noone);
  EXPECT_EQ(dialog().text, kNoLine) << "the first line waits for the controller's first look";

  ASSERT_GT(steps_until_text_changes(kStepsPerSecond), 0);
  EXPECT_EQ(dialog().text, "Scientist: I can't believe I didn't grab a gun.");
  EXPECT_TRUE(playing("sfx_P01M01_005"));
  EXPECT_EQ(dialog().audio, snd("sfx_P01M01_005"));

  // The line holds until the first look after its clip has ended.
  const double clip_steps = eng::audio_sound_length(snd("sfx_P01M01_005")) * kStepsPerSecond;
  const int shown = steps_until_text_changes(static_cast<int>(clip_steps) + 2 * kPollSteps);
  EXPECT_GE(shown, static_cast<int>(clip_steps));
  EXPECT_LE(shown, static_cast<int>(clip_steps) + kPollSteps + 1);
  EXPECT_FALSE(playing("sfx_P01M01_005"));
  EXPECT_EQ(dialog().text, "Elswerth: Shouldn’t be a problem.");
  EXPECT_EQ(dialog().char_, eng::noone);

  // Without a clip: exactly five seconds, then nothing shows once the queue has run dry.
  EXPECT_EQ(steps_until_text_changes(10 * kStepsPerSecond), 5 * kStepsPerSecond);
  EXPECT_EQ(dialog().text, kNoLine);
}

TEST_F(DialogTest, ALineWaitsWhileTheGameIsPaused) {
  start_room(play_room());
  step();
  global.Paused = 1;
  scr_queue_dialog("Kestermole: They are here.", "kestermole", snd("sfx_P04M03_003"));
  step(2 * kStepsPerSecond);
  EXPECT_EQ(dialog().text, kNoLine);
  EXPECT_FALSE(playing("sfx_P04M03_003"));
  global.Paused = 0;
  step(kPollSteps);
  EXPECT_EQ(dialog().text, "Kestermole: They are here.");
  EXPECT_TRUE(playing("sfx_P04M03_003"));
}

// The finished game's own path: the commander walks north on the test map into the trigger that
// holds the scientist's line; the run records the clips it plays, and the clip of the line says
// exactly the words the dialogue shows.
TEST_F(DialogTest, WalkingIntoATriggerVoicesItsLineAndTheRecordedClipSaysTheShownWords) {
  namespace fs = std::filesystem;
  const fs::path played =
      fs::temp_directory_path() / ("thresked_dialog_" + std::to_string(getpid()));
  fs::remove_all(played);
  ASSERT_TRUE(eng::audio_record_played(played.string()));
  ASSERT_TRUE(start_room("rm_PlayTest"));
  step();
  ASSERT_NE(eng::first<obj_Trigger>(), nullptr);

  hold(eng::vk_up);
  step(8);
  let_go(eng::vk_up);
  step(2 * kStepsPerSecond);
  eng::audio_record_played("");

  EXPECT_EQ(eng::first<obj_Trigger>(), nullptr) << "a trigger acts once and goes away";
  EXPECT_EQ(dialog().text, kScientistLine);
  EXPECT_TRUE(playing("sfx_P01M01_004"));
  std::stringstream list;
  list << std::ifstream(played / "played.tsv").rdbuf();
  EXPECT_NE(list.str().find("sfx_P01M01_004\tsfx_P01M01_004.wav\n"), std::string::npos)
      << list.str();
  ASSERT_TRUE(fs::exists(played / "sfx_P01M01_004.wav"))
      << "no generated voice clip: are espeak-ng and sox installed (scripts/setup)?";
  EXPECT_EQ(eng::sound_file_info((played / "sfx_P01M01_004.wav").string()).comment, dialog().text);
  fs::remove_all(played);
}

TEST_F(DialogTest, ATriggerOutsideItsStageWindowStaysAndLooksAgainASecondLater) {
  ASSERT_TRUE(start_room("rm_PlayTest"));
  step();
  obj_Trigger& trigger = *eng::first<obj_Trigger>();
  trigger.minStage = 2;  // the room has no mission script, so it is won at once, in stage 1
  hold(eng::vk_up);
  step(8);
  let_go(eng::vk_up);
  step(kStepsPerSecond + 2);
  ASSERT_NE(eng::first<obj_Trigger>(), nullptr);
  EXPECT_EQ(dialog().text, kNoLine);
  EXPECT_EQ(trigger.shouldCheck, 0);

  eng::first<obj_ObjectivePanel>()->stage = 2;
  step(kStepsPerSecond + kPollSteps + 1);
  EXPECT_EQ(eng::first<obj_Trigger>(), nullptr);
  EXPECT_EQ(dialog().text, kScientistLine);
}

}  // namespace
}  // namespace game::test
