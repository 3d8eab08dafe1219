// The OpenAL Soft backend: one buffer per sound, one source per voice. Distance falloff is worked
// out by the core (the same numbers as headless), so OpenAL runs without a distance model and only
// pans positional voices around the listener.
#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <unordered_map>

#include "audio/audio_backend.h"
#include "engine/debug.h"

namespace eng::audio {

namespace {

// Carries the core's voice decisions to an OpenAL device. Samples are uploaded once as a buffer
// known by an integer handle, and starting a voice ties such a buffer to a new source kept under
// the voice's id. Later updates, seeks and stops look the source up by that id and return quietly
// when there is none, so a voice the device could not take needs no special handling by the
// caller. The factory at the end opens the device and context, and the backend owns both from then
// on.
class OpenAlBackend final : public AudioBackend {
 public:
  // The distance model belongs to the current context, so the context must already be current when
  // this runs; make_openal_backend sees to that.
  OpenAlBackend(ALCdevice* device, ALCcontext* context) : m_device(device), m_context(context) {
    alDistanceModel(AL_NONE);
  }
  ~OpenAlBackend() override {
    // Order matters here: OpenAL refuses to delete a buffer that a source still uses, so the
    // sources go first. The context is then made non-current before it is destroyed, and the
    // device is closed last.
    for (auto& [voice, source] : m_sources) {
      alSourceStop(source.id);
      alDeleteSources(1, &source.id);
    }
    for (auto& [handle, buffer] : m_buffers) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(m_context);
    alcCloseDevice(m_device);
  }
  OpenAlBackend(const OpenAlBackend&) = delete;
  OpenAlBackend& operator=(const OpenAlBackend&) = delete;

  bool has_device() const override { return true; }
  bool wants_samples() const override { return true; }

  int add_sound(const SoundData& data) override {
    // 0 stands for "no buffer" in each failure path. Real handles count up from 1, so a later
    // start with 0 finds nothing and returns.
    if (data.samples.empty() || (data.channels != 1 && data.channels != 2)) return 0;
    // Reading the error also clears it, so the check after alGenBuffers cannot pick up a failure
    // left by an earlier call.
    alGetError();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    if (alGetError() != AL_NO_ERROR) return 0;
    // The size is in bytes, over all channels: one second of stereo at 22050 Hz is 44100 samples,
    // or 88200 bytes. OpenAL copies the data, so the caller need not keep it.
    alBufferData(
        buffer, data.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, data.samples.data(),
        static_cast<ALsizei>(data.samples.size() * sizeof(std::int16_t)), data.sample_rate);
    if (alGetError() != AL_NO_ERROR) {
      alDeleteBuffers(1, &buffer);
      return 0;
    }
    const int handle = m_next_handle++;
    m_buffers[handle] = buffer;
    return handle;
  }

  void remove_sound(int handle) override {
    auto it = m_buffers.find(handle);
    if (it == m_buffers.end()) return;
    alDeleteBuffers(1, &it->second);
    m_buffers.erase(it);
  }

  void start(VoiceId voice, int sound, bool loop, double offset, const VoiceOutput& out) override {
    auto buffer = m_buffers.find(sound);
    if (buffer == m_buffers.end()) return;
    alGetError();
    ALuint source = 0;
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) {
      // The device ran out of sources: the voice runs on silently in the core.
      show_debug_message("audio: the device has no free source for a new voice");
      return;
    }
    // The pause state is stored with the source so that update can tell a change from a repeat. A
    // voice started paused is not played until an update arrives with paused false.
    m_sources[voice] = {source, out.paused};
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer->second));
    alSourcei(source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    apply(source, out);
    alSourcef(source, AL_SEC_OFFSET, static_cast<ALfloat>(offset));
    if (!out.paused) alSourcePlay(source);
  }

  void update(VoiceId voice, const VoiceOutput& out) override {
    auto it = m_sources.find(voice);
    if (it == m_sources.end()) return;
    Source& source = it->second;
    apply(source.id, out);
    // Acts on changes only, because alSourcePlay on a source that is already playing starts it
    // again from the beginning. On a paused source it resumes in place.
    if (out.paused != source.paused) {
      if (out.paused) {
        alSourcePause(source.id);
      } else {
        alSourcePlay(source.id);
      }
      source.paused = out.paused;
    }
  }

  void seek(VoiceId voice, double seconds) override {
    auto it = m_sources.find(voice);
    if (it != m_sources.end())
      alSourcef(it->second.id, AL_SEC_OFFSET, static_cast<ALfloat>(seconds));
  }

  void stop(VoiceId voice) override {
    auto it = m_sources.find(voice);
    if (it == m_sources.end()) return;
    alSourceStop(it->second.id);
    alDeleteSources(1, &it->second.id);
    m_sources.erase(it);
  }

  void set_listener(const ListenerState& l) override {
    alListener3f(AL_POSITION, static_cast<ALfloat>(l.x), static_cast<ALfloat>(l.y),
                 static_cast<ALfloat>(l.z));
    // OpenAL reads the orientation as six floats in a row, the facing direction first and then the
    // up direction.
    const ALfloat orientation[6] = {static_cast<ALfloat>(l.at[0]), static_cast<ALfloat>(l.at[1]),
                                    static_cast<ALfloat>(l.at[2]), static_cast<ALfloat>(l.up[0]),
                                    static_cast<ALfloat>(l.up[1]), static_cast<ALfloat>(l.up[2])};
    alListenerfv(AL_ORIENTATION, orientation);
  }

 private:
  static void apply(ALuint source, const VoiceOutput& out) {
    // OpenAL rejects a negative gain and would keep the previous one, so -0.2 is sent as 0.
    alSourcef(source, AL_GAIN, static_cast<ALfloat>(std::max(0.0, out.gain)));
    alSourcef(source, AL_PITCH, static_cast<ALfloat>(out.pitch));
    if (out.positional) {
      alSourcei(source, AL_SOURCE_RELATIVE, AL_FALSE);
      alSource3f(source, AL_POSITION, static_cast<ALfloat>(out.x), static_cast<ALfloat>(out.y),
                 static_cast<ALfloat>(out.z));
    } else {
      // A relative source at the origin sits on the listener wherever the listener goes, so it is
      // not panned.
      alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
      alSource3f(source, AL_POSITION, 0, 0, 0);
    }
  }

  ALCdevice* m_device;
  ALCcontext* m_context;
  std::unordered_map<int, ALuint> m_buffers;
  struct Source {
    ALuint id = 0;
    bool paused = false;
  };
  std::unordered_map<VoiceId, Source> m_sources;
  int m_next_handle = 1;
};

}  // namespace

// Returns null and fills why on failure, after releasing whatever was opened; on success why is
// left untouched.
std::unique_ptr<AudioBackend> make_openal_backend(std::string& why) {
  ALCdevice* device = alcOpenDevice(nullptr);
  if (!device) {
    why = "no audio device could be opened";
    return nullptr;
  }
  ALCcontext* context = alcCreateContext(device, nullptr);
  if (!context || !alcMakeContextCurrent(context)) {
    if (context) alcDestroyContext(context);
    alcCloseDevice(device);
    why = "the audio device refused a context";
    return nullptr;
  }
  return std::make_unique<OpenAlBackend>(device, context);
}

}  // namespace eng::audio
