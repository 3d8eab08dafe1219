// Sound data: files read through libsndfile (lengths, channels, mixing down, damaged files) and
// the generated stand-ins for sounds without a file.
#include <gtest/gtest.h>
#include <sndfile.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "audio/audio_backend.h"

namespace eng::audio {
namespace {

class SoundFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_dir = std::filesystem::temp_directory_path() /
            ("thresked_sound_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(m_dir);
  }
  void TearDown() override { std::filesystem::remove_all(m_dir); }

  // Writes a WAV of `frames` frames whose channel c holds the value 1000 * (c + 1).
  std::string write_wav(const char* name, int channels, int rate, int frames) {
    const std::string path = (m_dir / name).string();
    SF_INFO info{};
    info.channels = channels;
    info.samplerate = rate;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* f = sf_open(path.c_str(), SFM_WRITE, &info);
    EXPECT_NE(f, nullptr) << sf_strerror(nullptr);
    std::vector<short> data(static_cast<std::size_t>(frames) * channels);
    // Samples are interleaved, so i % channels is the channel: with four channels the data runs
    // 1000, 2000, 3000, 4000 and repeats.
    for (std::size_t i = 0; i < data.size(); ++i)
      data[i] = static_cast<short>(1000 * (i % channels + 1));
    sf_writef_short(f, data.data(), frames);
    sf_close(f);
    return path;
  }

  std::filesystem::path m_dir;
};

TEST_F(SoundFileTest, LengthsAndChannels) {
  struct Case {
    int channels, rate, frames;
    int loaded_channels;
    std::int16_t first_sample;  // a surround file is mixed down to the mean of its channels
  };
  // Each case lasts half a second, such as 11025 frames at 22050 Hz. The four-channel file gives
  // (1000 + 2000 + 3000 + 4000) / 4 = 2500, while stereo is kept and starts with its first
  // channel's 1000.
  const Case cases[] = {
      {1, 22050, 11025, 1, 1000}, {2, 44100, 22050, 2, 1000}, {4, 48000, 24000, 1, 2500}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.channels << " channels at " << c.rate);
    const std::string path = write_wav("clip.wav", c.channels, c.rate, c.frames);
    EXPECT_DOUBLE_EQ(sound_file_length(path), 0.5);
    SoundData data;
    std::string error;
    ASSERT_TRUE(load_sound_file(path, data, error)) << error;
    EXPECT_DOUBLE_EQ(data.length, 0.5);
    EXPECT_EQ(data.sample_rate, c.rate);
    EXPECT_EQ(data.channels, c.loaded_channels);
    EXPECT_EQ(data.samples.size(), static_cast<std::size_t>(c.frames) * c.loaded_channels);
    EXPECT_EQ(data.samples[0], c.first_sample);
  }
}

TEST_F(SoundFileTest, MissingAndDamagedFilesAreRefused) {
  const std::string damaged = (m_dir / "damaged.wav").string();
  std::ofstream(damaged, std::ios::binary) << "RIFF\x10\0\0\0WAVEnot a sound at all";
  for (const std::string& path : {damaged, (m_dir / "missing.ogg").string()}) {
    SCOPED_TRACE(path);
    EXPECT_DOUBLE_EQ(sound_file_length(path), -1);
    SoundData data;
    std::string error;
    EXPECT_FALSE(load_sound_file(path, data, error));
    // The string starts empty, so text in it must have come from the loader.
    EXPECT_FALSE(error.empty());
  }
}

// Stand-ins have the listed length, repeat for a seed and stay quiet: effects are a short burst
// and then silence, music a soft tone throughout.
TEST(PlaceholderSound, LengthQuietAndRepeatable) {
  const SoundData effect = make_placeholder_sound(2.0, 0, 7);
  EXPECT_DOUBLE_EQ(effect.length, 2.0);
  EXPECT_EQ(effect.samples.size(), 44100u);
  // The seed sets the start of the noise sequence, so equal seeds must match sample for sample and
  // 7 and 8 must differ. Kind 0 is used because the tone of kind 1 ignores the seed.
  EXPECT_EQ(effect.samples, make_placeholder_sound(2.0, 0, 7).samples);
  EXPECT_NE(effect.samples, make_placeholder_sound(2.0, 0, 8).samples);
  // Gives the peak over from up to, but not including, to. Widening to int first lets -32768 have
  // an absolute value.
  const auto loudest = [](const std::vector<std::int16_t>& s, std::size_t from, std::size_t to) {
    int m = 0;
    for (std::size_t i = from; i < to; ++i) m = std::max(m, std::abs(static_cast<int>(s[i])));
    return m;
  };
  // The first 2205 samples are a tenth of a second, inside the burst. Its amplitude of 0.12 allows
  // at most about 3932, well under the limit of 8191.
  EXPECT_GT(loudest(effect.samples, 0, 2205), 0);
  EXPECT_LT(loudest(effect.samples, 0, 2205), 32767 / 4);
  // The burst ends at 0.25 s, near sample 5512, so everything from sample 11025 on must be exactly
  // zero.
  EXPECT_EQ(loudest(effect.samples, 22050 / 2, 44100), 0);

  const SoundData music = make_placeholder_sound(3.0, 1, 7);
  // This window lies about 1.4 to 1.8 s into a 3 s tone, far from both fades, and shows that music
  // does not stop after a burst.
  EXPECT_GT(loudest(music.samples, 30000, 40000), 0);
  EXPECT_LT(loudest(music.samples, 0, music.samples.size()), 32767 / 10);
  // A negative length is clamped to zero and yields no samples.
  EXPECT_TRUE(make_placeholder_sound(-1, 0, 1).samples.empty());
}

}  // namespace
}  // namespace eng::audio
