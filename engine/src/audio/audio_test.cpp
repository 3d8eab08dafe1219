// Audio on the null backend: voices start, loop and end by the step clock; gains fade by steps;
// priorities, the voice limit, emitters and falloff give the numbers the device would be told.
#include "engine/audio.h"

#include <gtest/gtest.h>
#include <sndfile.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "audio/audio_module.h"
#include "core/test_support.h"
#include "engine/engine.h"

namespace eng {
namespace {

class AudioTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    detail::reset_audio();
    start_room({});
  }
  void TearDown() override {
    detail::reset_audio();
    EngineTest::TearDown();
  }

  static AssetIndex sound(const char* name, double seconds) {
    SoundInfo info;
    info.name = name;
    info.length = seconds;
    return assets().add_sound(info);
  }
  static void steps(int n) {
    for (int i = 0; i < n; ++i) run_step();
  }
  static double output_gain(VoiceId v) {
    const audio::VoiceOutput* o = audio::voice_output(v);
    return o ? o->gain : -1;
  }
};

// At 30 steps a second a voice sounds for length x 30 / pitch steps, then ends; a looping one
// never does.
TEST_F(AudioTest, VoicesEndByTheStepClock) {
  struct Case {
    double seconds;
    bool loop;
    double pitch;
    int last_playing_step;  // -1: still playing after 300 steps
  };
  const Case cases[] = {
      {1.0, false, 1.0, 29}, {0.5, false, 1.0, 14}, {1.0, false, 2.0, 14},
      {0.1, false, 1.0, 2},  {0.0, false, 1.0, 0},  {1.0, true, 1.0, -1},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.seconds << "s loop " << c.loop << " pitch " << c.pitch);
    const AssetIndex snd = sound(("snd" + std::to_string(n++)).c_str(), c.seconds);
    const VoiceId v = audio_play_sound(snd, 0, c.loop);
    ASSERT_GE(v, kFirstVoiceId);
    audio_sound_pitch(v, c.pitch);
    EXPECT_TRUE(audio_is_playing(v));
    const int horizon = c.last_playing_step < 0 ? 300 : c.last_playing_step + 1;
    int last = 0;
    for (int s = 1; s <= horizon; ++s) {
      run_step();
      if (audio_is_playing(v)) last = s;
    }
    EXPECT_EQ(last, c.last_playing_step < 0 ? horizon : c.last_playing_step);
    audio_stop_all();
  }
}

TEST_F(AudioTest, AssetsAndVoicesArePlayingAndStoppedApart) {
  const AssetIndex clip = sound("clip", 1.0);
  const AssetIndex other_clip = sound("other", 1.0);
  const VoiceId first = audio_play_sound(clip, 0, false);
  steps(10);
  const VoiceId second = audio_play_sound(clip, 0, false);
  EXPECT_NE(first, second);
  EXPECT_FALSE(audio_is_playing(other_clip));

  steps(20);  // the first has played its 30 steps
  EXPECT_FALSE(audio_is_playing(first));
  EXPECT_TRUE(audio_is_playing(second));
  EXPECT_TRUE(audio_is_playing(clip));
  steps(10);
  EXPECT_FALSE(audio_is_playing(clip));

  // Stopping one voice leaves its sibling; stopping the asset stops all; noone and finished
  // voices are harmless.
  const VoiceId a = audio_play_sound(clip, 0, true);
  const VoiceId b = audio_play_sound(clip, 0, true);
  const VoiceId c = audio_play_sound(other_clip, 0, true);
  audio_stop_sound(a);
  EXPECT_FALSE(audio_is_playing(a));
  EXPECT_TRUE(audio_is_playing(b));
  audio_stop_sound(clip);
  EXPECT_FALSE(audio_is_playing(b));
  EXPECT_TRUE(audio_is_playing(c));
  audio_stop_sound(noone);
  audio_stop_sound(first);
  EXPECT_FALSE(audio_is_playing(noone));
  EXPECT_FALSE(audio_is_playing(-1));
  EXPECT_EQ(audio_play_sound(noone, 0, false), -1);
  EXPECT_EQ(audio_play_sound(-1, 0, false), -1);
  EXPECT_EQ(audio_play_sound(999, 0, false), -1);
  audio_stop_all();
  EXPECT_FALSE(audio_is_playing(c));
}

TEST_F(AudioTest, LengthsInSecondsWithoutPlaying) {
  const AssetIndex clip = sound("clip", 23.5);
  EXPECT_DOUBLE_EQ(audio_sound_length(clip), 23.5);
  EXPECT_DOUBLE_EQ(audio_sound_length(audio_play_sound(clip, 0, false)), 23.5);
  EXPECT_DOUBLE_EQ(audio_sound_length(999), -1);
  EXPECT_DOUBLE_EQ(audio_sound_length(noone), -1);
}

// The game's cross-fade: the old song fades out unstopped; the new one's asset gain is set to 0
// before it plays, so the new voice starts silent, then rises over 1000 ms (30 steps).
TEST_F(AudioTest, CrossFadeBySteps) {
  const AssetIndex old_song = sound("old", 60);
  const AssetIndex new_song = sound("new", 60);
  const VoiceId old_voice = audio_play_sound(old_song, 5, false);
  steps(3);

  audio_sound_gain(old_song, 0, 1000);
  audio_sound_gain(new_song, 0, 0);
  const VoiceId new_voice = audio_play_sound(new_song, 5, false);
  EXPECT_DOUBLE_EQ(audio_sound_get_gain(new_voice), 0);
  audio_sound_gain(new_song, 0.66, 1000);

  steps(15);
  EXPECT_NEAR(audio_sound_get_gain(old_voice), 0.5, 1e-9);
  EXPECT_NEAR(audio_sound_get_gain(new_voice), 0.33, 1e-9);
  EXPECT_NEAR(output_gain(new_voice), 0.33, 1e-9);
  steps(15);
  EXPECT_DOUBLE_EQ(audio_sound_get_gain(old_voice), 0);
  EXPECT_DOUBLE_EQ(audio_sound_get_gain(new_voice), 0.66);
  EXPECT_TRUE(audio_is_playing(old_song));

  // The asset keeps its gain for the next voice, in this room or the next.
  EXPECT_DOUBLE_EQ(audio_sound_get_gain(new_song), 0.66);
  start_room({}, "rm_Next");
  EXPECT_DOUBLE_EQ(audio_sound_get_gain(audio_play_sound(new_song, 0, false)), 0.66);

  // A voice's own fade leaves the asset alone.
  audio_sound_gain(new_voice, 1, 0);
  EXPECT_DOUBLE_EQ(audio_sound_get_gain(new_voice), 1);
  EXPECT_DOUBLE_EQ(audio_sound_get_gain(new_song), 0.66);
}

TEST_F(AudioTest, MutedVoicesStillPlay) {
  const AssetIndex bark = sound("bark", 1);
  const VoiceId v = audio_play_sound(bark, 0, false);
  audio_master_gain(0);
  EXPECT_DOUBLE_EQ(output_gain(v), 0);
  steps(10);
  EXPECT_TRUE(audio_is_playing(bark));
  audio_master_gain(0.66);
  EXPECT_DOUBLE_EQ(output_gain(v), 0.66);
  EXPECT_DOUBLE_EQ(audio_get_master_gain(), 0.66);
  steps(20);
  EXPECT_FALSE(audio_is_playing(bark));
}

TEST_F(AudioTest, PausedVoicesHoldTheirPlace) {
  const AssetIndex clip = sound("clip", 1);
  const VoiceId v = audio_play_sound(clip, 0, false);
  steps(10);
  audio_pause_sound(clip);
  steps(100);
  EXPECT_TRUE(audio_is_playing(v));
  EXPECT_TRUE(audio_is_paused(v));
  EXPECT_NEAR(audio_sound_get_track_position(v), 10.0 / 30, 1e-9);
  audio_resume_all();
  steps(19);
  EXPECT_TRUE(audio_is_playing(v));
  steps(1);
  EXPECT_FALSE(audio_is_playing(v));
}

// With two voices allowed, a new voice takes the place of the lowest priority (the oldest of
// equals) when its own priority is at least as high, and is refused otherwise.
TEST_F(AudioTest, VoiceLimitDropsLowerPriorities) {
  const AssetIndex snd = sound("snd", 10);
  audio_channel_num(2);
  const VoiceId low = audio_play_sound(snd, 0, false);
  const VoiceId music = audio_play_sound(snd, 5, false);
  const VoiceId newer_low = audio_play_sound(snd, 0, false);
  EXPECT_FALSE(audio_is_playing(low));
  EXPECT_TRUE(audio_is_playing(music));
  EXPECT_TRUE(audio_is_playing(newer_low));

  EXPECT_EQ(audio_play_sound(snd, -1, false), -1);
  EXPECT_TRUE(audio_is_playing(newer_low));

  const VoiceId hover = audio_play_sound(snd, 7, false);
  EXPECT_FALSE(audio_is_playing(newer_low));
  EXPECT_TRUE(audio_is_playing(music));
  EXPECT_TRUE(audio_is_playing(hover));

  audio_channel_num(1);
  EXPECT_FALSE(audio_is_playing(music));
  EXPECT_TRUE(audio_is_playing(hover));
  EXPECT_EQ(audio::voice_count(), 1);
}

TEST_F(AudioTest, EmittersCarryTheirVoices) {
  const AssetIndex hum = sound("hum", 2);
  const AudioEmitterId em = audio_emitter_create();
  EXPECT_GT(em, 0);
  audio_emitter_position(em, 300, 400, 0);
  audio_emitter_falloff(em, 256, 512, 50);
  audio_emitter_gain(em, 0.5);
  const VoiceId v = audio_play_sound_on(em, hum, true, 5);
  ASSERT_NE(v, -1);
  const audio::VoiceOutput* out = audio::voice_output(v);
  ASSERT_NE(out, nullptr);
  EXPECT_TRUE(out->positional);
  EXPECT_DOUBLE_EQ(out->x, 300);
  // The default falloff model keeps the gain at any distance.
  EXPECT_DOUBLE_EQ(out->gain, 0.5);

  audio_emitter_position(em, 10, 20, 0);
  EXPECT_DOUBLE_EQ(audio::voice_output(v)->x, 10);
  EXPECT_DOUBLE_EQ(audio_emitter_get_y(em), 20);

  // Freeing the emitter stops the hum; the freed id then names nothing.
  audio_emitter_free(em);
  EXPECT_FALSE(audio_is_playing(hum));
  EXPECT_FALSE(audio_emitter_exists(em));
  EXPECT_EQ(audio_play_sound_on(em, hum, false, 0), -1);
  audio_emitter_free(em);
  EXPECT_NE(audio_emitter_create(), em);
}

// An emitter whose voice has ended is moved with nothing on it; a voice started on it later, and
// one started on it again, still follow every change to it, and only to it.
TEST_F(AudioTest, AVoiceStartedOnAQuietEmitterFollowsIt) {
  const AssetIndex blip = sound("blip", 0.1), hum = sound("hum", 2);
  const AudioEmitterId em = audio_emitter_create(), other = audio_emitter_create();
  ASSERT_NE(audio_play_sound_on(em, blip, false, 1), -1);
  steps(10);  // the blip has ended
  EXPECT_FALSE(audio_is_playing(blip));
  audio_emitter_position(em, 5, 6, 0);
  audio_emitter_position(em, 7, 8, 0);
  const VoiceId v = audio_play_sound_on(em, hum, true, 1);
  ASSERT_NE(v, -1);
  EXPECT_DOUBLE_EQ(audio::voice_output(v)->x, 7);
  audio_emitter_position(other, 1, 1, 0);
  audio_emitter_position(em, 30, 40, 0);
  EXPECT_DOUBLE_EQ(audio::voice_output(v)->x, 30);
  EXPECT_DOUBLE_EQ(audio::voice_output(v)->y, 40);
  audio_emitter_gain(em, 0.25);
  EXPECT_DOUBLE_EQ(audio::voice_output(v)->gain, 0.25);
  audio_stop_sound(v);
  audio_emitter_position(em, 1, 2, 0);
  const VoiceId again = audio_play_sound_on(em, hum, true, 1);
  audio_emitter_position(em, 3, 4, 0);
  EXPECT_DOUBLE_EQ(audio::voice_output(again)->x, 3);
}

// A crowd's emitters: made and freed in any order, each keeps its own values, a freed id names
// nothing ever again, and ids only count up.
TEST_F(AudioTest, ACrowdOfEmittersKeepsEachOnesValues) {
  std::vector<AudioEmitterId> ids;
  for (int i = 0; i < 2000; ++i) {
    ids.push_back(audio_emitter_create());
    audio_emitter_position(ids.back(), i, -i, 0);
  }
  for (std::size_t i = 1; i < ids.size(); ++i) ASSERT_EQ(ids[i], ids[i - 1] + 1);
  // Every emitter of the first 600 goes, and every third one after.
  for (std::size_t i = 0; i < ids.size(); ++i)
    if (i < 600 || i % 3 == 0) audio_emitter_free(ids[i]);
  for (std::size_t i = 0; i < ids.size(); ++i) {
    const bool kept = !(i < 600 || i % 3 == 0);
    ASSERT_EQ(audio_emitter_exists(ids[i]), kept) << i;
    EXPECT_DOUBLE_EQ(audio_emitter_get_x(ids[i]), kept ? static_cast<double>(i) : 0) << i;
    EXPECT_DOUBLE_EQ(audio_emitter_get_y(ids[i]), kept ? -static_cast<double>(i) : 0) << i;
  }
  // A freed id stays unknown: writing to it changes nothing and makes nothing.
  audio_emitter_position(ids[5], 1, 1, 0);
  EXPECT_FALSE(audio_emitter_exists(ids[5]));
  for (AudioEmitterId bad : {0, -1, ids.back() + 1}) EXPECT_FALSE(audio_emitter_exists(bad)) << bad;
  const AudioEmitterId next = audio_emitter_create();
  EXPECT_EQ(next, ids.back() + 1);
  EXPECT_DOUBLE_EQ(audio_emitter_get_gain(next), 1);
  EXPECT_DOUBLE_EQ(audio_emitter_get_x(next), 0);
}

TEST_F(AudioTest, FalloffModels) {
  struct Case {
    int model;
    double distance;
    double expected;
  };
  // Reference 100, maximum 300, factor 1.
  const Case cases[] = {
      {audio_falloff_none, 1000, 1},
      {audio_falloff_inverse_distance, 200, 0.5},
      {audio_falloff_inverse_distance, 50, 1},  // never above the reference gain
      {audio_falloff_inverse_distance_clamped, 200, 0.5},
      {audio_falloff_inverse_distance_clamped, 1000, 100.0 / 300},
      {audio_falloff_linear_distance, 200, 0.5},
      {audio_falloff_linear_distance, 400, 0},
      {audio_falloff_linear_distance_clamped, 300, 0},
      {audio_falloff_exponent_distance, 200, 0.5},
      {audio_falloff_exponent_distance_clamped, 1000, 100.0 / 300},
  };
  const AssetIndex snd = sound("snd", 5);
  audio_listener_position(0, 0, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "model " << c.model << " at " << c.distance);
    audio_falloff_set_model(c.model);
    const VoiceId v = audio_play_sound_at(snd, 0, c.distance, 0, 100, 300, 1, false, 0);
    EXPECT_NEAR(output_gain(v), c.expected, 1e-12);
    // Moving the listener onto the sound brings it to full gain under every model.
    audio_listener_position(0, c.distance, 0);
    EXPECT_NEAR(output_gain(v), 1, 1e-12);
    audio_listener_position(0, 0, 0);
    audio_stop_sound(v);
  }
  audio_falloff_set_model(99);  // refused: the last model stays
  const VoiceId v = audio_play_sound_at(snd, 0, 1000, 0, 100, 300, 1, false, 0);
  EXPECT_NEAR(output_gain(v), 100.0 / 300, 1e-12);
}

TEST_F(AudioTest, TheSystemAndLegacyVolume) {
  EXPECT_EQ(audio_system(), audio_new_system);
  sound_global_volume(0.25);
  EXPECT_DOUBLE_EQ(audio_get_master_gain(), 0.25);
}

// OpenAL Soft's own null driver gives a real device path without a sound card: the voices must
// keep the same step-clock lives as on the null backend.
TEST_F(AudioTest, OpenAlBackendKeepsTheStepClock) {
  setenv("ALSOFT_DRIVERS", "null", 1);
  const bool device = audio_init(true);
  unsetenv("ALSOFT_DRIVERS");
  if (!device) ENG_SKIP_WITHOUT_BACKEND("OpenAL Soft has no null driver here");
  const AssetIndex clip = sound("clip", 0.5);
  const AssetIndex music = sound("music", 2);
  const AudioEmitterId em = audio_emitter_create();
  const VoiceId v = audio_play_sound(clip, 0, false);
  const VoiceId m = audio_play_sound_on(em, music, true, 5);
  audio_sound_gain(m, 0.2, 500);
  steps(14);
  EXPECT_TRUE(audio_is_playing(v));
  audio_pause_sound(m);
  steps(1);
  EXPECT_FALSE(audio_is_playing(v));
  EXPECT_TRUE(audio_is_playing(m));
  audio_resume_sound(m);
  audio_emitter_free(em);
  EXPECT_FALSE(audio_is_playing(m));
  audio_shutdown();
}

// Writes a mono WAV of `seconds` at 22050 Hz, with a comment when one is given.
void write_wav(const std::filesystem::path& path, double seconds, const char* comment = nullptr) {
  std::filesystem::create_directories(path.parent_path());
  SF_INFO info{};
  info.channels = 1;
  info.samplerate = 22050;
  info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  SNDFILE* f = sf_open(path.c_str(), SFM_WRITE, &info);
  ASSERT_NE(f, nullptr) << sf_strerror(nullptr);
  if (comment) sf_set_string(f, SF_STR_COMMENT, comment);
  const std::vector<short> samples(static_cast<std::size_t>(seconds * 22050), 1000);
  sf_writef_short(f, samples.data(), static_cast<sf_count_t>(samples.size()));
  sf_close(f);
}

// A sound without a file of its own plays the build's generated one; a file of the same name in
// the data folder's sounds/ wins over it; with neither, the manifest's length holds.
TEST_F(AudioTest, ADataFileOverridesTheGeneratedSound) {
  namespace fs = std::filesystem;
  const std::string name = "snd_Override" + std::to_string(::getpid());
  const fs::path data = fs::temp_directory_path() / ("thresked_override_" + name);
  const fs::path made = fs::path(default_generated_dir()) / "sounds" / (name + ".wav");
  write_wav(made, 0.5);
  write_wav(data / "sounds" / (name + ".wav"), 0.25);
  struct Case {
    bool data_file, generated_file;
    double length;
  };
  for (const Case& c : {Case{true, true, 0.25}, Case{false, true, 0.5}, Case{false, false, 2.0}}) {
    SCOPED_TRACE(testing::Message() << "data " << c.data_file << " generated " << c.generated_file);
    if (!c.data_file) fs::remove(data / "sounds" / (name + ".wav"));
    if (!c.generated_file) fs::remove(made);
    detail::reset_audio();
    assets().clear();
    assets().load(data.string());
    EXPECT_NEAR(audio_sound_length(sound(name.c_str(), 2.0)), c.length, 1e-3);
  }
  fs::remove_all(data);
}

// A recorded run lists every start in order and holds one copy of each sound that has a file,
// with the comment the file carries; a stand-in is listed without a copy.
TEST_F(AudioTest, ARecordedRunListsEveryStartAndCopiesEachFileOnce) {
  namespace fs = std::filesystem;
  const fs::path dir =
      fs::temp_directory_path() / ("thresked_record_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  write_wav(dir / "data" / "sounds" / "line.wav", 0.1,
            "Scientist: Head through the maintenance chambers.");
  assets().load((dir / "data").string());  // no manifest: only the folder matters
  SoundInfo line;
  line.name = "snd_Line";
  line.file = "line.wav";
  const AssetIndex spoken = assets().add_sound(line);
  const AssetIndex tone = sound("snd_Tone", 0.5);

  const fs::path out = dir / "played" / "run";
  ASSERT_TRUE(audio_record_played(out.string()));
  audio_play_sound(spoken, 0, false);
  audio_play_sound(tone, 0, false);
  audio_play_sound(spoken, 0, false);
  ASSERT_TRUE(audio_record_played(""));
  audio_play_sound(tone, 0, false);  // after the recording stopped

  std::stringstream listed;
  listed << std::ifstream(out / "played.tsv").rdbuf();
  EXPECT_EQ(listed.str(), "snd_Line\tsnd_Line.wav\nsnd_Tone\t-\nsnd_Line\tsnd_Line.wav\n");
  EXPECT_EQ(sound_file_info((out / "snd_Line.wav").string()).comment,
            "Scientist: Head through the maintenance chambers.");
  EXPECT_FALSE(fs::exists(out / "snd_Tone.wav"));
  EXPECT_EQ(sound_file_info((dir / "none.wav").string()).comment, "");

  // A folder that cannot be made is refused and records nothing.
  EXPECT_FALSE(audio_record_played((out / "played.tsv" / "inside").string()));
  fs::remove_all(dir);
}

}  // namespace
}  // namespace eng
