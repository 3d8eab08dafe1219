// Sound samples: files decoded through libsndfile, and the generated stand-ins for sounds the
// manifest lists without a file.
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "audio/audio_backend.h"
#include "engine/audio.h"

namespace eng::audio {

namespace {

constexpr int kPlaceholderRate = 22050;
// Stand-ins stay quiet: they mark that something sounds without drowning real recordings.
constexpr double kToneAmplitude = 0.04;
constexpr double kNoiseAmplitude = 0.12;
constexpr double kToneHz = 220;
// An effect's burst lasts this long at most, then its length runs on in silence.
constexpr double kBurstSeconds = 0.25;
// Longest sound the engine decodes or makes, a guard against absurd manifest lengths.
constexpr double kMaxSeconds = 60 * 30;

struct SndFile {
  SNDFILE* f = nullptr;
  SF_INFO info{};
  explicit SndFile(const std::string& path) { f = sf_open(path.c_str(), SFM_READ, &info); }
  ~SndFile() {
    if (f) sf_close(f);
  }
  SndFile(const SndFile&) = delete;
  SndFile& operator=(const SndFile&) = delete;
};

}  // namespace

double sound_file_length(const std::string& path) {
  SndFile file(path);
  if (!file.f || file.info.samplerate <= 0) return -1;
  return static_cast<double>(file.info.frames) / file.info.samplerate;
}

}  // namespace eng::audio

namespace eng {

SoundFileInfo sound_file_info(const std::string& path) {
  audio::SndFile file(path);
  SoundFileInfo out;
  if (!file.f || file.info.samplerate <= 0) return out;
  out.length = static_cast<double>(file.info.frames) / file.info.samplerate;
  auto tag = [&](int which) {
    const char* s = sf_get_string(file.f, which);
    return std::string(s ? s : "");
  };
  out.title = tag(SF_STR_TITLE);
  out.artist = tag(SF_STR_ARTIST);
  out.comment = tag(SF_STR_COMMENT);
  return out;
}

}  // namespace eng

namespace eng::audio {

bool load_sound_file(const std::string& path, SoundData& out, std::string& error) {
  SndFile file(path);
  if (!file.f) {
    error = sf_strerror(nullptr);
    return false;
  }
  const SF_INFO& info = file.info;
  if (info.samplerate <= 0 || info.channels <= 0 || info.frames < 0 ||
      static_cast<double>(info.frames) / info.samplerate > kMaxSeconds) {
    error = "unusable sample rate, channel count or length";
    return false;
  }
  std::vector<std::int16_t> raw(static_cast<std::size_t>(info.frames) * info.channels);
  const sf_count_t got = sf_readf_short(file.f, raw.data(), info.frames);
  raw.resize(static_cast<std::size_t>(std::max<sf_count_t>(got, 0)) * info.channels);
  out.sample_rate = info.samplerate;
  out.length = static_cast<double>(std::max<sf_count_t>(got, 0)) / info.samplerate;
  if (info.channels <= 2) {
    out.channels = info.channels;
    out.samples = std::move(raw);
    return true;
  }
  // Surround files are mixed down to one channel: the game places sounds itself.
  out.channels = 1;
  out.samples.resize(raw.size() / info.channels);
  for (std::size_t i = 0; i < out.samples.size(); ++i) {
    int sum = 0;
    for (int c = 0; c < info.channels; ++c) sum += raw[i * info.channels + c];
    out.samples[i] = static_cast<std::int16_t>(sum / info.channels);
  }
  return true;
}

SoundData make_placeholder_sound(double seconds, int kind, std::uint32_t seed) {
  SoundData d;
  d.channels = 1;
  d.sample_rate = kPlaceholderRate;
  seconds = std::clamp(std::isfinite(seconds) ? seconds : 0.0, 0.0, kMaxSeconds);
  const auto n = static_cast<std::size_t>(std::llround(seconds * kPlaceholderRate));
  d.length = static_cast<double>(n) / kPlaceholderRate;
  d.samples.assign(n, 0);
  // A private generator: stand-ins must not draw from the game's random sequence.
  std::uint32_t state = seed * 2654435761u + 1;
  auto noise = [&] {
    state = state * 1664525u + 1013904223u;
    return static_cast<double>(state >> 8) / static_cast<double>(1u << 24) * 2 - 1;
  };
  const double fade = std::min(0.05, seconds / 4);
  for (std::size_t i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / kPlaceholderRate;
    double v = 0;
    if (kind == 1) {
      // Fade in and out so that a looping stand-in does not click.
      const double env = fade > 0 ? std::min({1.0, t / fade, (seconds - t) / fade}) : 1.0;
      v = kToneAmplitude * env * std::sin(2 * std::numbers::pi * kToneHz * t);
    } else if (t < kBurstSeconds) {
      v = kNoiseAmplitude * std::exp(-t * 20) * noise();
    }
    d.samples[i] = static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0, 1.0) * 32767));
  }
  return d;
}

}  // namespace eng::audio
