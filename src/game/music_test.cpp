// The music and ambience on the null audio backend, by the step clock.
#include "game/music.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/ds.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "game/audio_test_support.h"
#include "game/globals.h"
#include "missions/objective_panel.h"

namespace game::test {
namespace {

// At 30 steps a second: the first song one second in, the first check ten seconds in, then a
// check every five minutes; the songs in the manifest last 150 seconds.
constexpr int kFirstSongStep = 30;
constexpr int kFirstCheckStep = 300;
// Checks re-arm from the step they run on, so from room start they fall on steps 300, 9300, 18300
// and so on.
constexpr int kCheckSteps = 9000;

class MusicTest : public GameTest {
 protected:
  /// A room holding only the music brain, which makes both controllers.
  void start_music_room() { start_room({at("obj_MusicBrain")}); }
  // Both accessors dereference the first instance without a null check, so a test has to create a
  // music brain in the room before calling them.
  static obj_MusicController& music() { return *eng::first<obj_MusicController>(); }
  static obj_AmbientMusicController& ambience() {
    return *eng::first<obj_AmbientMusicController>();
  }
  static bool any_playlist_song_playing() {
    return playing("sfx_day001") || playing("sfx_day002") || playing("sfx_night001");
  }
  // Copies the list in order, so one comparison covers both the entries and their number: a
  // leftover or doubled song fails it as well.
  static std::vector<eng::AssetIndex> list_of(eng::DsId list) {
    std::vector<eng::AssetIndex> out;
    for (int i = 0; i < eng::ds_list_size(list); ++i)
      out.push_back(static_cast<eng::AssetIndex>(eng::ds_list_find_value(list, i).real()));
    return out;
  }
};

TEST_F(MusicTest, FirstSongIsADaySongOneSecondInAtSongPriorityEvenAtNight) {
  // Set before the room starts, so the controller's create() already runs at night. It still draws
  // from songlistDay, which is why either day song is accepted below.
  global.Day = 0;
  start_music_room();
  step(kFirstSongStep - 1);
  EXPECT_FALSE(any_playlist_song_playing());
  step(1);
  const eng::AssetIndex song = music().activeMusic;
  EXPECT_TRUE(song == snd("sfx_day001") || song == snd("sfx_day002"));
  EXPECT_TRUE(eng::audio_is_playing(song));

  // With one voice left, an effect at the lowest priority cannot push the song out.
  eng::audio_channel_num(1);
  scr_play_sound(snd("sfx_AxeChop1"), false);
  EXPECT_TRUE(eng::audio_is_playing(song));
  EXPECT_FALSE(playing("sfx_AxeChop1"));
}

TEST_F(MusicTest, AnEndedSongIsFollowedBySilenceUntilTheNextCheckThenByTheQueueOrTheNightList) {
  start_music_room();
  step(kFirstSongStep);
  // The first song is already playing, so the change to night can show only in a song that a later
  // check draws.
  global.Day = 0;
  // 300 + 9000 - 30 - 1 = 9269 steps, which ends on step 9299, one before the second check. The
  // check on step 300 found the song still playing: it started on step 30 and lasts 4500 steps.
  step(kFirstCheckStep + kCheckSteps - kFirstSongStep - 1);
  EXPECT_FALSE(any_playlist_song_playing()) << "the first song ended long before this check";
  step(1);
  // The night list has a single entry, so the random draw has one possible result.
  EXPECT_EQ(music().activeMusic, snd("sfx_night001"));
  EXPECT_TRUE(playing("sfx_night001"));

  // A queued song comes before the playlist, once.
  music().nextSong = snd("sfx_GameOver");
  // check_song() leaves a playing song alone, so the queue is reached only once the active song is
  // silent.
  eng::audio_stop_sound(music().activeMusic);
  step(kCheckSteps);
  EXPECT_TRUE(playing("sfx_GameOver"));
  EXPECT_EQ(music().nextSong, eng::noone);
}

TEST_F(MusicTest, AThemeIsTheFirstSongAndTheOnlyOneByDayAndByNight) {
  // The theme of the first mission is the manifest's first sound: index 0 restricts too.
  const eng::AssetIndex theme = snd("msc_CampaignP01M01track01");
  ASSERT_EQ(theme, 0);
  // The room starts without a brain because the controller reads the theme once, in create(). The
  // panel has to exist with its musicTheme set before the brain is made.
  start_room(std::vector<eng::PlacedInstance>{});
  auto* panel = eng::as<obj_ObjectivePanel>(eng::instance_create<obj_ObjectivePanel>(0, 0));
  panel->musicTheme = theme;
  panel->restrictTheme = 0;  // the panel's own flag is not the music's
  eng::instance_create<obj_MusicBrain>(0, 0);
  EXPECT_EQ(list_of(music().songlistDay), std::vector<eng::AssetIndex>{theme});
  EXPECT_EQ(list_of(music().songlistNight), std::vector<eng::AssetIndex>{theme});
  step(kFirstSongStep);
  EXPECT_TRUE(eng::audio_is_playing(theme));

  global.Day = 0;
  // Stops on step 9299 as in the test above; the theme has run out by then, and the check on step
  // 9300 draws it again from the night list.
  step(kFirstCheckStep + kCheckSteps - kFirstSongStep - 1);
  EXPECT_FALSE(eng::audio_is_playing(theme));
  step(1);
  EXPECT_TRUE(eng::audio_is_playing(theme));
}

TEST_F(MusicTest, WithoutLoopMusicTheFirstSongPlaysOnceAndNothingFollows) {
  start_room(std::vector<eng::PlacedInstance>{});
  // loopMusic is read afresh at each check, and start_first_song() doesn't look at it, so the
  // first song still plays.
  eng::as<obj_ObjectivePanel>(eng::instance_create<obj_ObjectivePanel>(0, 0))->loopMusic = 0;
  eng::instance_create<obj_MusicBrain>(0, 0);
  step(kFirstSongStep);
  EXPECT_TRUE(any_playlist_song_playing());
  // Runs to step 18330, past the checks on steps 300, 9300 and 18300.
  step(kFirstCheckStep + kCheckSteps * 2);
  EXPECT_FALSE(any_playlist_song_playing());
}

TEST_F(MusicTest, MusicOffStopsTheSongAndNothingStartsUntilACheckAfterItIsOnAgain) {
  start_music_room();
  step(kFirstSongStep);
  ASSERT_TRUE(eng::audio_is_playing(music().activeMusic));
  scr_toggle_music();
  EXPECT_EQ(scr_get_music_on(), 0);
  EXPECT_FALSE(any_playlist_song_playing());

  // Ends on step 9300, just after a check. That check re-arms its alarm even though music is off,
  // so the next one comes on step 18300.
  step(kFirstCheckStep + kCheckSteps - kFirstSongStep);
  EXPECT_FALSE(any_playlist_song_playing()) << "a check with music off starts nothing";
  // Switching on changes the flag and returns before touching any sound.
  scr_toggle_music();
  step(kCheckSteps - 1);
  EXPECT_FALSE(any_playlist_song_playing()) << "switching on waits for the next check";
  step(1);
  EXPECT_TRUE(any_playlist_song_playing());
}

TEST_F(MusicTest, CrossFadeLowersTheOldSongAndRaisesTheNewOneOverOneSecond) {
  start_music_room();
  step(kFirstSongStep);
  const eng::AssetIndex old_song = music().activeMusic;
  const eng::AssetIndex game_over = snd("sfx_GameOver");
  scr_change_song(game_over);
  // Read before any step runs: the new song's gain drops to 0 at once, and the rise follows the
  // step clock.
  EXPECT_NEAR(eng::audio_sound_get_gain(game_over), 0, 1e-9);
  // Fifteen steps are half of the 1000 ms fade at 30 steps a second: the old song is halfway from
  // 1 to 0, the new one halfway from 0 to 0.66.
  step(15);
  EXPECT_NEAR(eng::audio_sound_get_gain(old_song), 0.5, 0.02);
  EXPECT_NEAR(eng::audio_sound_get_gain(game_over), 0.33, 0.02);
  step(15);
  EXPECT_NEAR(eng::audio_sound_get_gain(old_song), 0, 1e-6);
  EXPECT_NEAR(eng::audio_sound_get_gain(game_over), kMusicGain, 1e-6);
  EXPECT_TRUE(eng::audio_is_playing(old_song)) << "the faded song runs on unheard";
  EXPECT_TRUE(eng::audio_is_playing(game_over));
  EXPECT_EQ(music().activeMusic, game_over);
  EXPECT_EQ(music().fadingMusic, old_song);

  scr_change_song(game_over);
  // Without the early return, fadingMusic would become sfx_GameOver itself.
  EXPECT_EQ(music().fadingMusic, old_song) << "fading to the song already playing does nothing";
}

TEST_F(MusicTest, AForcedTrackBecomesTheWholePlaylistAndForcingItAgainChangesNothing) {
  start_music_room();
  step(kFirstSongStep);
  const eng::AssetIndex old_song = music().activeMusic;
  const eng::AssetIndex track = snd("msc_CampaignP02M01track02");
  // 0 reports that the track was taken: the old song is stopped, both lists are cleared and the
  // track is added to each.
  EXPECT_EQ(scr_change_music_controller_track(track), 0);
  EXPECT_FALSE(eng::audio_is_playing(old_song));
  EXPECT_TRUE(eng::audio_is_playing(track));
  EXPECT_EQ(list_of(music().songlistDay), std::vector<eng::AssetIndex>{track});
  EXPECT_EQ(list_of(music().songlistNight), std::vector<eng::AssetIndex>{track});

  EXPECT_EQ(scr_change_music_controller_track(track), -1);
  // The -1 path returns before the lists are touched, so the track is still there once.
  EXPECT_EQ(list_of(music().songlistDay), std::vector<eng::AssetIndex>{track});

  // With the music off the track is taken but waits.
  scr_set_music_on(0);
  const eng::AssetIndex other = snd("msc_CampaignP01M04track01");
  // activeMusic and the playlists change whatever the switch says; only the start depends on it.
  scr_change_music_controller_track(other);
  EXPECT_EQ(music().activeMusic, other);
  EXPECT_FALSE(eng::audio_is_playing(other));
}

TEST_F(MusicTest, SoundSwitchSetsTheMasterGainWhateverTheVolumeWas) {
  start_music_room();
  // A level different from kMusicGain, to show that switching sound back on sets 0.66 and doesn't
  // bring the earlier level back.
  eng::audio_master_gain(0.264);
  scr_toggle_audio();
  EXPECT_EQ(scr_get_sound_on(), 0);
  EXPECT_EQ(eng::audio_get_master_gain(), 0);
  scr_toggle_audio();
  EXPECT_EQ(scr_get_sound_on(), 1);
  EXPECT_NEAR(eng::audio_get_master_gain(), kMusicGain, 1e-12);
}

TEST_F(MusicTest, AmbienceBedStartsAfter35StepsLoopsAndIsNeverStartedAgain) {
  start_music_room();
  // Has to follow the room start, as it fills in controllers that already exist, and come before
  // step 35, when the bed is first chosen.
  scr_set_biome_ambience(1);
  step(34);
  EXPECT_FALSE(playing("sfx_AmbientGrassLandLoopTrack"));
  step(1);
  EXPECT_TRUE(playing("sfx_AmbientGrassLandLoopTrack"));
  // 61 seconds is longer than one pass of the bed, so a bed still playing here must have looped.
  step(30 * 61);
  EXPECT_TRUE(playing("sfx_AmbientGrassLandLoopTrack")) << "the 60-second bed loops";

  eng::audio_stop_sound(snd("sfx_AmbientGrassLandLoopTrack"));
  global.Day = 0;  // the night bed is the same track
  // Covers two bed checks, 150 steps apart. follow_bed() starts a track only when the chosen asset
  // changes, and day and night name the same one, so the stopped bed stays silent.
  step(30 * 10);
  EXPECT_FALSE(playing("sfx_AmbientGrassLandLoopTrack"));
}

TEST_F(MusicTest, DecorationsComeFromTheOneGrasslandListNeverTwiceInARow) {
  global.Day = 0;  // night draws from the day list
  start_music_room();
  scr_set_biome_ambience(2);
  EXPECT_EQ(ambience().amblistNight, ambience().amblistDay);
  const std::set<eng::AssetIndex> five{
      snd("sfx_AmbientGrassLandGuitarDelay001"), snd("sfx_AmbientGrassLandGuitarDelay002"),
      snd("sfx_AmbientGrassLandGuitarDelay003"), snd("sfx_AmbientGrassLandPianoHits001"),
      snd("sfx_AmbientGrassLandVoice001")};

  std::vector<int> starts;
  std::vector<eng::AssetIndex> played;
  // The limit of 9000 steps leaves room to spare: six decorations take at most 900 + 5 * 906 =
  // 5430 steps.
  for (int s = 1; starts.size() < 6 && s < 30 * 300; ++s) {
    step(1);
    // A start shows as a change of activeDecoration, so a repeat would go unseen here. It would
    // still fail the test, since two gaps run together last at least 2 * 456 = 912 steps, over the
    // 906 allowed below.
    if (ambience().activeDecoration != (played.empty() ? eng::noone : played.back())) {
      starts.push_back(s);
      played.push_back(ambience().activeDecoration);
    }
  }
  ASSERT_EQ(starts.size(), 6u);
  // The first alarm is 450 steps plus a random 0 to 450, with no sound length added yet.
  EXPECT_GE(starts[0], 450);
  EXPECT_LE(starts[0], 900);
  for (std::size_t i = 0; i < played.size(); ++i) {
    EXPECT_TRUE(five.count(played[i])) << "decoration " << i;
    if (i == 0) continue;
    // Each gap: the 6-second sound counted as 6 steps, plus 15 to 30 seconds.
    EXPECT_GE(starts[i] - starts[i - 1], 456) << "gap " << i;
    EXPECT_LE(starts[i] - starts[i - 1], 906) << "gap " << i;
  }
}

TEST_F(MusicTest, WithoutDecorationsTheDecorationTimerStopsForTheRoom) {
  start_music_room();
  // No biome is set, so the lists are empty. One step past the latest possible first alarm, 900,
  // play_decoration() has run and returned without re-arming.
  step(901);
  EXPECT_EQ(ambience().activeDecoration, eng::noone);
  EXPECT_EQ(ambience().alarm[0], -1);
}

TEST_F(MusicTest, LeavingTheRoomStopsEverySoundFreesTheListsOnceAndRestoresSongGains) {
  start_music_room();
  scr_set_biome_ambience(0);
  // Past step 30 for the song and step 35 for the bed, so both are sounding when the room is left.
  step(40);
  const eng::AssetIndex old_song = music().activeMusic;
  scr_change_song(snd("sfx_GameOver"));
  // Lets the whole fade run, leaving the old song's asset at gain 0, the state that must not carry
  // over into the next room.
  step(30);
  ASSERT_NEAR(eng::audio_sound_get_gain(old_song), 0, 1e-6);
  // The ids are saved now because the controllers that hold them belong to the room being left.
  const eng::DsId songs = music().songlistDay;
  const eng::DsId decorations = ambience().amblistDay;

  eng::RoomData next;
  next.name = "rm_AfterMusic";
  eng::room_goto(eng::room_add(std::move(next)));
  // Capturing starts before the step that changes rooms, so messages from room_end() are caught.
  // Day and night share one decoration list here, and it must be destroyed once.
  capture_debug();
  step(1);
  EXPECT_TRUE(debug_lines.empty()) << debug_lines.front();
  EXPECT_FALSE(eng::audio_is_playing(old_song));
  EXPECT_FALSE(playing("sfx_GameOver"));
  EXPECT_FALSE(playing("sfx_AmbientGrassLandLoopTrack"));
  EXPECT_FALSE(eng::ds_exists(songs, eng::ds_type_list));
  EXPECT_FALSE(eng::ds_exists(decorations, eng::ds_type_list));
  EXPECT_EQ(eng::audio_sound_get_gain(old_song), 1) << "the next room starts it at full gain";
}

}  // namespace
}  // namespace game::test
