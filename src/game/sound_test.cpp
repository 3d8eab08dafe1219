// Effects, the bark filter, the loss warnings' cool-downs and footsteps on the null audio backend.
#include "game/sound.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "dialogue/dialog_controller.h"
#include "engine/audio.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "engine/tiles.h"
#include "game/audio_test_support.h"
#include "game/controller.h"

namespace game::test {
namespace {

// Turns seconds into steps for the waits below. The cool-down itself comes from eng::room_speed,
// so the expected counts hold for a room that runs at 30 steps a second.
constexpr int kStepsPerSecond = 30;

class SoundTest : public GameTest {
 protected:
  // The loss warnings need the announcer's controller for their flags and alarms, and
  // voice_dialogue needs the dialogue controller to hold its clip.
  void start_announcer_room() {
    start_room({at("obj_DialogController"), at("obj_OverlordController")});
  }
  /// Steps a sound lasts: its file's length when the build made one, else the manifest's.
  static int steps_of(const std::string& sound) {
    // Rounded up, so that a sound ending partway through a step counts that step: 2.01 seconds is
    // 60.3 steps and gives 61.
    return static_cast<int>(std::ceil(eng::audio_sound_length(snd(sound)) * kStepsPerSecond));
  }
  static obj_OverlordController& overlord() { return *eng::first<obj_OverlordController>(); }
  /// Starts a dialogue clip the way the dialogue controller does.
  static void voice_dialogue(const std::string& clip) {
    // Both lines are needed: the filter has to find the clip and also hear a voice of it sounding.
    eng::first<obj_DialogController>()->audio = snd(clip);
    scr_play_sound(snd(clip), false);
  }
};

TEST_F(SoundTest, EveryEffectAndLineNamesASoundOfTheManifest) {
  start_announcer_room();
  // Capture starts after the room does, so a line in debug_lines comes from the calls below.
  // sound_asset writes one for each name the manifest lacks.
  capture_debug();
  // The variants are drawn at random, so one pass could miss a wrong name. With three even
  // variants, the chance that a given one is never drawn in twenty passes is about 0.03%.
  for (int i = 0; i < 20; ++i) {
    scr_footsteps_sound(overlord());
    scr_axe_sound();
    scr_mining_sound();
    scr_building_sound();
    scr_crate_sound();
    scr_demon_death_sound();
    scr_zezeru_death_sound();
    scr_play_too_close_to_the_enemy();
    scr_play_cannot_place_that_there();
    scr_play_must_place_on_water();
    scr_play_we_dont_have_the_resources();
    scr_play_your_base_is_under_attack();
    scr_play_your_people_are_dying();
  }
  EXPECT_TRUE(debug_lines.empty()) << debug_lines.front();
}

TEST_F(SoundTest, BarksAreDroppedWhileDialogueIsVoicedAndNeverPlayedLater) {
  start_announcer_room();
  voice_dialogue("sfx_P01M01_001");
  scr_play_we_dont_have_the_resources();
  scr_play_sound_if_no_dialog(snd("sfx_OverlordMustPlaceOnWater"), false);
  EXPECT_FALSE(playing("sfx_OverlordWeDontHaveTheResources"));
  EXPECT_FALSE(playing("sfx_OverlordMustPlaceOnWater"));

  // With the dialogue stopped, a queued bark would have its chance to start in the next step. The
  // same call made afresh then plays, which shows that the dialogue was what held it back.
  eng::audio_stop_sound(snd("sfx_P01M01_001"));
  step(1);
  EXPECT_FALSE(playing("sfx_OverlordWeDontHaveTheResources")) << "a dropped bark is not queued";
  scr_play_we_dont_have_the_resources();
  EXPECT_TRUE(playing("sfx_OverlordWeDontHaveTheResources"));
}

TEST_F(SoundTest, ALineAlreadySoundingIsNotStartedAgainEvenMutedButAnotherMaySoundOnTop) {
  start_announcer_room();
  // A gain of 0 silences the output but voices still run, so the filter must go on finding the
  // first line.
  eng::audio_master_gain(0);
  scr_play_cannot_place_that_there();
  step(kStepsPerSecond);
  scr_play_cannot_place_that_there();  // a second voice would sound a second past the first
  scr_play_too_close_to_the_enemy();
  EXPECT_TRUE(playing("sfx_OverlordTooCloseToTheEnemy"));
  // One step past the end of the first voice. For a line of 60 steps this is 30 + 31 = 61, while a
  // second voice begun at step 30 would sound until step 90.
  step(steps_of("sfx_OverlordYouCannotPlaceThatThere") - kStepsPerSecond + 1);
  EXPECT_FALSE(playing("sfx_OverlordYouCannotPlaceThatThere"));
}

TEST_F(SoundTest, ALossWarningSoundsOnceAndAgainOnlyAMinuteAfterTheLastLoss) {
  start_announcer_room();
  scr_play_your_base_is_under_attack();
  EXPECT_TRUE(playing("sfx_OverlordBaseIsUnderAttack"));

  step(50 * kStepsPerSecond);
  scr_play_your_base_is_under_attack();  // 50 seconds later: silent, and the minute starts over
  EXPECT_FALSE(playing("sfx_OverlordBaseIsUnderAttack"));
  // One step short of the 1800 counted from the second loss. Had that loss not restarted the wait,
  // the flag would have been back after 300 of these steps.
  step(60 * kStepsPerSecond - 1);
  EXPECT_EQ(overlord().canPlayBaseUnderAttack, 0);
  step(1);
  EXPECT_EQ(overlord().canPlayBaseUnderAttack, 1);
  scr_play_your_base_is_under_attack();
  EXPECT_TRUE(playing("sfx_OverlordBaseIsUnderAttack"));
}

TEST_F(SoundTest, TheTwoWarningsCoolDownApart) {
  start_announcer_room();
  scr_play_your_base_is_under_attack();
  step(10 * kStepsPerSecond);
  scr_play_your_people_are_dying();
  EXPECT_TRUE(playing("sfx_OverlordPeopleAreDying"));
  // The building alarm has run down by the 300 steps between the two losses, from 1800 to 1500,
  // while the other has just been set to its full 1800.
  EXPECT_EQ(overlord().alarm[0], 50 * kStepsPerSecond);
  EXPECT_EQ(overlord().alarm[1], 60 * kStepsPerSecond);
}

TEST_F(SoundTest, ALossWhileDialogueIsVoicedStillStartsTheCoolDown) {
  start_announcer_room();
  voice_dialogue("sfx_P01M01_001");
  scr_play_your_base_is_under_attack();
  EXPECT_FALSE(playing("sfx_OverlordBaseIsUnderAttack"));
  // The warning was dropped, yet its flag is spent. That is why the loss ten seconds later stays
  // silent although no dialogue is in the way any more.
  EXPECT_EQ(overlord().canPlayBaseUnderAttack, 0);

  eng::audio_stop_sound(snd("sfx_P01M01_001"));
  step(10 * kStepsPerSecond);
  scr_play_your_base_is_under_attack();
  EXPECT_FALSE(playing("sfx_OverlordBaseIsUnderAttack"));
}

// One floor and biome with the steps that may sound there. `left` and `top` are the tile's place
// in the tile set and are not used when `tile` is false.
struct FootstepCase {
  const char* what;
  double biome;
  bool tile;  ///< a floor tile lies under the walker
  double left, top;
  std::vector<std::string> expected;
};

const std::vector<std::string> kGrassSteps{"sfx_FootStep001", "sfx_FootStep002", "sfx_FootStep003"};
const std::vector<std::string> kSnowSteps{"sfx_FootStepSnow001", "sfx_FootStepSnow002",
                                          "sfx_FootStepSnow003"};
const std::vector<std::string> kWaterStep{"sfx_FootStepWater"};

TEST_F(SoundTest, FootstepsFollowTheFloorTileAndTheBiome) {
  const FootstepCase cases[] = {
      {"grassland, bare ground", 0, false, 0, 0, kGrassSteps},
      {"snow, bare ground", 1, false, 0, 0, kSnowSteps},
      {"snow, water", 1, true, 32, 0, kWaterStep},
      {"grassland, water", 0, true, 32, 0, kWaterStep},
      {"sand, a ground tile", 2, true, 0, 0, kGrassSteps},
      {"spaceship, a ground tile", 3, true, 64, 0, kGrassSteps},
      {"snow, a ground tile", 1, true, 32, 32, kSnowSteps},
      {"a fractional snow biome", 1.7, false, 0, 0, kSnowSteps},
  };
  // Every footstep name together, so that each case can also check that the steps of the other
  // grounds stay silent.
  std::set<std::string> all(kGrassSteps.begin(), kGrassSteps.end());
  all.insert(kSnowSteps.begin(), kSnowSteps.end());
  all.insert("sfx_FootStepWater");

  for (const FootstepCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from a fresh runtime, so no tile, biome or voice of the case before can
    // decide its result.
    eng::reset_runtime();
    start_room(play_room({at("obj_OverlordController", 100, 100)}), 640, 480);
    // A floor tile as ground construction lays it, under the walker.
    if (c.tile) {
      // The tile covers 96 to 128 on both axes, so the walker placed at (100, 100) stands on it.
      eng::tile_add(eng::asset_get_index("bgd_EnvironmentTiles"), c.left, c.top, 32, 32, 96, 96,
                    300000);
    }
    eng::first<obj_Controller>()->biome = c.biome;
    // Silences whatever the room started, so that the voices found below come from the footsteps.
    eng::audio_stop_all();

    // Any instance can walk: the placed one stands on the tile.
    const auto* walker = eng::as<obj_OverlordController>(
        eng::instance_nearest(100, 100, eng::object_index_of<obj_OverlordController>()));
    ASSERT_NE(walker, nullptr);
    for (int i = 0; i < 10; ++i) scr_footsteps_sound(*walker);
    int heard = 0;
    for (const std::string& name : all) {
      const bool expected = std::count(c.expected.begin(), c.expected.end(), name) > 0;
      if (playing(name)) ++heard;
      if (!expected) {
        EXPECT_FALSE(playing(name)) << name;
      }
    }
    // One expected variant is enough. Asking for all three would fail now and then, as ten even
    // draws miss a given one about 1.7% of the time.
    EXPECT_GT(heard, 0);
  }
}

}  // namespace
}  // namespace game::test
