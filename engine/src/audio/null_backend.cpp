// The null audio backend: no device, no samples. Every voice still runs in the core by the step
// clock, so headless runs and tests see the same voices start, loop and end as windowed play.
#include "audio/audio_backend.h"

namespace eng::audio {

namespace {

class NullBackend final : public AudioBackend {
 public:
  bool has_device() const override { return false; }
  bool wants_samples() const override { return false; }
  int add_sound(const SoundData&) override { return 0; }
  void remove_sound(int) override {}
  void start(VoiceId, int, bool, double, const VoiceOutput&) override {}
  void update(VoiceId, const VoiceOutput&) override {}
  void seek(VoiceId, double) override {}
  void stop(VoiceId) override {}
  void set_listener(const ListenerState&) override {}
};

}  // namespace

std::unique_ptr<AudioBackend> make_null_backend() {
  return std::make_unique<NullBackend>();
}

}  // namespace eng::audio
