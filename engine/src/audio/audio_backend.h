// The audio backends: what the core asks of a device. The core (audio_system.cpp) owns every
// voice, gain, fade, position and end by the step clock; a backend only turns the worked-out
// output of each voice into sound. Both members of the family implement the whole table below.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio.h"

namespace eng::audio {

/// Decoded samples of one sound: 16-bit, interleaved, one or two channels.
struct SoundData {
  int channels = 1;
  int sample_rate = 22050;
  double length = 0;  ///< seconds
  std::vector<std::int16_t> samples;
};

/// What a voice should sound like right now, everything multiplied in.
struct VoiceOutput {
  double gain = 1;   ///< voice x emitter x master x distance falloff
  double pitch = 1;  ///< voice x emitter
  bool positional = false;
  double x = 0, y = 0, z = 0;  ///< room position of a positional voice
  bool paused = false;
  friend bool operator==(const VoiceOutput&, const VoiceOutput&) = default;
};

struct ListenerState {
  double x = 0, y = 0, z = 0;
  double at[3] = {0, 0, -1};
  double up[3] = {0, 1, 0};
};

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  /// True for a real output device.
  virtual bool has_device() const = 0;
  /// Whether the backend plays samples; only then does the core decode files and make
  /// placeholders.
  virtual bool wants_samples() const = 0;
  /// Takes one sound's samples; a handle > 0, or 0 when the backend cannot hold them.
  virtual int add_sound(const SoundData& data) = 0;
  virtual void remove_sound(int handle) = 0;
  /// Starts `voice` from `offset` seconds into the sound with handle `sound` (0: nothing to play,
  /// the voice is silent but the core still runs it).
  virtual void start(VoiceId voice, int sound, bool loop, double offset,
                     const VoiceOutput& out) = 0;
  virtual void update(VoiceId voice, const VoiceOutput& out) = 0;
  virtual void seek(VoiceId voice, double seconds) = 0;
  virtual void stop(VoiceId voice) = 0;
  virtual void set_listener(const ListenerState& listener) = 0;
};

/// The backend of headless runs and tests: plays nothing, holds nothing; the core's step clock
/// still starts, loops and ends every voice, so it is as faithful to the game as the device.
std::unique_ptr<AudioBackend> make_null_backend();
/// OpenAL Soft on the default device; nullptr, with the reason in `why`, when none opens.
std::unique_ptr<AudioBackend> make_openal_backend(std::string& why);

// ---- sound data (sound_data.cpp) ----

/// The length in seconds a sound file's header gives; -1 when the file cannot be read.
double sound_file_length(const std::string& path);
/// Decodes a file (anything libsndfile reads) to 16-bit samples, more than two channels mixed down
/// to one. False, with `error` set, when it cannot.
bool load_sound_file(const std::string& path, SoundData& out, std::string& error);
/// A quiet stand-in of `seconds` for a sound with no file: a soft tone for music (kind 1), a
/// short decaying noise burst followed by silence for effects. The same seed gives the same
/// samples.
SoundData make_placeholder_sound(double seconds, int kind, std::uint32_t seed);

}  // namespace eng::audio
