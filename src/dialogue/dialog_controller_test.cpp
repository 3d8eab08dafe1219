// The dialogue queue on the null audio backend: lines in order, each held while its clip plays
// (the announcer quiet meanwhile), a line without a clip for five seconds, nothing moving while
// the game is paused; the line drawn at the bottom of the screen and the marker over its speaker;
// and a trigger the commander walks into, whose voiced line is recorded as the run plays it and
// says the words the game shows.
#include "dialogue/dialog_controller.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "dialogue/dialog_test_support.h"
#include "engine/assets.h"
#include "engine/audio.h"
#include "engine/colour.h"
#include "engine/display.h"
#include "engine/ds.h"
#include "engine/gfx.h"
#include "engine/input.h"
#include "engine/rooms.h"
#include "engine/text.h"
#include "game/pause.h"
#include "game/sound.h"
#include "mission_scripting/trigger.h"
#include "missions/objective_panel.h"
#include "player/player_test_support.h"
#include "soldiers/soldiers.h"

namespace game::test {
namespace {

constexpr int kStepsPerSecond = 30;
constexpr int kPollSteps = 8;  // a quarter second, rounded to even
const char* const kScientistLine = "Scientist: Cross the bridge.  I'll be right behind you..";

using DialogTest = GameTest;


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
  scr_play_sound_if_no_dialog(snd("sfx_OverlordMustPlaceOnWater"), false);
  EXPECT_FALSE(playing("sfx_OverlordMustPlaceOnWater")) << "the announcer keeps quiet";

  // The line holds until the first look after its clip has ended.
  const double clip_steps = eng::audio_sound_length(snd("sfx_P01M01_005")) * kStepsPerSecond;
  const int shown = steps_until_text_changes(static_cast<int>(clip_steps) + 2 * kPollSteps);
  EXPECT_GE(shown, static_cast<int>(clip_steps));
  EXPECT_LE(shown, static_cast<int>(clip_steps) + kPollSteps + 1);
  EXPECT_FALSE(playing("sfx_P01M01_005"));
  EXPECT_EQ(dialog().text, "Elswerth: Shouldn’t be a problem.");
  EXPECT_EQ(dialog().char_, eng::noone);
  scr_play_sound_if_no_dialog(snd("sfx_OverlordMustPlaceOnWater"), false);
  EXPECT_TRUE(playing("sfx_OverlordMustPlaceOnWater")) << "a line without a clip lets it speak";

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

TEST_F(DialogTest, ALineWithoutAClipStaysFiveSecondsOnceItShowsWithinAQuarterSecondOfIdle) {
  start_room(play_room());
  step(2 * kStepsPerSecond);  // idle: the controller looks every quarter second
  // noone is every caller's "no clip", -1 an objective's default one.
  for (const eng::AssetIndex none : {eng::AssetIndex{eng::noone}, eng::AssetIndex{-1}}) {
    SCOPED_TRACE(none);
    scr_queue_dialog("Scout: Nothing to the north.", static_cast<double>(eng::noone), none);
    const int waited = steps_until_text_changes(kPollSteps);
    EXPECT_GE(waited, 1);
    EXPECT_EQ(dialog().text, "Scout: Nothing to the north.");
    EXPECT_EQ(dialog().audio, none);
    EXPECT_EQ(steps_until_text_changes(10 * kStepsPerSecond), 5 * kStepsPerSecond);
    EXPECT_EQ(dialog().text, kNoLine);
  }
}

// The controller's first look after a clip starts comes 1.2 times its length in seconds later, in
// steps; a clip already silent then (another voice took its place) lets the next line show.
TEST_F(DialogTest, AClipCutShortLetsTheNextLineShowAtTheFirstLook) {
  start_room(play_room());
  scr_queue_dialog("Scientist: Cross the bridge.", "scientist", snd("sfx_P01M01_004"));
  scr_queue_dialog("Scout: Nothing to the north.", static_cast<double>(eng::noone), eng::noone);
  ASSERT_GT(steps_until_text_changes(2 * kStepsPerSecond), 0);
  eng::audio_stop_sound(snd("sfx_P01M01_004"));
  const double look = std::round(eng::audio_sound_length(snd("sfx_P01M01_004")) * 1.2);
  EXPECT_EQ(steps_until_text_changes(kStepsPerSecond), std::max(1.0, look));
  EXPECT_EQ(dialog().text, "Scout: Nothing to the north.");
}

// The pause freezes the controller's alarm with the rest: the line keeps the time it had left.
TEST_F(DialogTest, APauseHoldsTheShowingLineAndItKeepsTheTimeItHadLeft) {
  start_room(play_room());
  scr_queue_dialog("Scout: Nothing to the north.", static_cast<double>(eng::noone), eng::noone);
  scr_queue_dialog("Scout: Nor to the south.", static_cast<double>(eng::noone), eng::noone);
  ASSERT_GT(steps_until_text_changes(2 * kStepsPerSecond), 0);
  step(50);
  pause_game();
  step(10 * kStepsPerSecond);
  EXPECT_EQ(dialog().text, "Scout: Nothing to the north.");
  EXPECT_EQ(queued_texts(), std::vector<std::string>{"Scout: Nor to the south."});
  pause_game();
  EXPECT_EQ(steps_until_text_changes(10 * kStepsPerSecond), 5 * kStepsPerSecond - 50);
  EXPECT_EQ(dialog().text, "Scout: Nor to the south.");
}


TEST_F(DialogDrawingTest, TheLineIsCentredNearTheBottomShadowedAndWrappedWithinTheMiddleBand) {
  start_commander(600, 600);
  EXPECT_EQ(shadowed_text(draws_of_a_step()), nullptr) << "nothing shows before the first line";
  const std::string line =
      "Supply Depot Guard: You're safe for now, but these walls must be fortified before "
      "nightfall in case they attack again. Start by cutting down some trees, then use that wood "
      "to rebuild the part of the wall that fell in last night's assault.";
  scr_queue_dialog(line, static_cast<double>(eng::noone), eng::noone);
  ASSERT_GT(steps_until_text_changes(2 * kStepsPerSecond), 0);
  const auto log = draws_of_a_step();
  const eng::LoggedDrawCall* text = shadowed_text(log);
  ASSERT_NE(text, nullptr);
  const double w = eng::view_wview[0], h = eng::view_hview[0];
  const Box b = box_of(*text);
  EXPECT_NEAR((b.left + b.right) / 2, w / 2, 2) << "centred";
  EXPECT_LE(b.right - b.left, 0.8 * w);
  EXPECT_GE(b.top, h - 200);
  EXPECT_LT(b.top, h - 200 + 20);
  // Too long for the band, it wraps onto a second line one and a half times the height of "hi"
  // below the first, measured in whichever interface font was set before it.
  double second_line = 1e9;
  for (const auto& v : text->vertices)
    if (v.y > (b.top + b.bottom) / 2) second_line = std::min(second_line, v.y);
  std::vector<double> spacings;
  for (const char* font : {"fnt_Interface", "fnt_SmallInterface", "fnt_InterfaceLarge"}) {
    eng::draw_set_font(eng::asset_get_index(font));
    spacings.push_back(1.5 * eng::string_height("hi"));
  }
  EXPECT_NE(std::find(spacings.begin(), spacings.end(), second_line - b.top), spacings.end())
      << second_line - b.top;
  eng::draw_set_font(eng::asset_get_index("fnt_InterfaceLarge"));
  EXPECT_LT(b.bottom - b.top, 3 * eng::string_height("hi")) << "two lines, no more";

  step(5 * kStepsPerSecond);
  EXPECT_EQ(shadowed_text(draws_of_a_step()), nullptr) << "gone with the line";
}

// The depot's guard stands at his post, registered as the room's code does it.
TEST_F(DialogDrawingTest, TheMarkerShowsOverARegisteredSpeakerThatStillExists) {
  start_commander(600, 600);
  auto& guard =
      *eng::as<obj_PlayerSoldierProp>(eng::instance_create<obj_PlayerSoldierProp>(900, 400));
  eng::ds_map_add(dialog().charMap, std::string("southernPostGuard"),
                  static_cast<double>(guard.id));
  const struct {
    const char* name;
    eng::Value key;
    bool marked;
  } cases[] = {
      {"no speaker", static_cast<double>(eng::noone), false},
      {"a registered speaker", eng::Value("southernPostGuard"), true},
      {"a key nobody registered", eng::Value("elswerth"), false},
  };
  // His own body and shadow cover the same square.
  const int unmarked = marker_squares(draws_of_a_step(), guard.x, guard.y);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string line = std::string("Supply Depot Guard: ") + c.name;
    scr_queue_dialog(line, c.key, eng::noone);
    ASSERT_GT(steps_until_text_changes(5 * kStepsPerSecond + kPollSteps), 0);
    ASSERT_EQ(dialog().text, line);
    const auto log = draws_of_a_step();
    EXPECT_EQ(marker_squares(log, guard.x, guard.y), unmarked + (c.marked ? 1 : 0));
    EXPECT_NE(shadowed_text(log), nullptr);
  }
  // The marker goes with the line.
  scr_queue_dialog("Supply Depot Guard: Look! Other survivors!", "southernPostGuard", eng::noone);
  ASSERT_GT(steps_until_text_changes(5 * kStepsPerSecond + kPollSteps), 0);
  ASSERT_EQ(steps_until_text_changes(5 * kStepsPerSecond + kPollSteps), 5 * kStepsPerSecond);
  EXPECT_EQ(marker_squares(draws_of_a_step(), guard.x, guard.y), unmarked);
  // The speaker falls while his line shows: the marker goes, the line stays.
  scr_queue_dialog("Supply Depot Guard: Keep your weapons raised!", "southernPostGuard",
                   eng::noone);
  ASSERT_GT(steps_until_text_changes(kPollSteps + 1), 0);
  const double x = guard.x, y = guard.y;
  EXPECT_EQ(marker_squares(draws_of_a_step(), x, y), unmarked + 1);
  guard.instance_destroy();
  const auto log = draws_of_a_step();
  EXPECT_EQ(marker_squares(log, x, y), 0);
  EXPECT_EQ(dialog().text, "Supply Depot Guard: Keep your weapons raised!");
  EXPECT_NE(shadowed_text(log), nullptr);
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
