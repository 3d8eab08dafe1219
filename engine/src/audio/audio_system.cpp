// The audio core: sound assets resolved on first use, voices with their gains, fades, pitch and
// priority, emitters, the listener and the distance falloff. Every voice advances in the frame's
// after-end-step stage by the step clock, whichever backend makes the sound.
#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "audio/audio_module.h"
#include "engine/assets.h"
#include "engine/clock.h"
#include "engine/debug.h"
#include "engine/engine.h"
#include "engine/runtime.h"

namespace eng {

namespace audio {

namespace {

// A voice ends once its position is this close to its length (the step clock adds up thirtieths).
constexpr double kEndTolerance = 1e-9;
// A fade that has less than this left (ms) is done: the step clock's thirtieths leave crumbs.
constexpr double kFadeTolerance = 1e-6;
constexpr double kMinPitch = 1.0 / 256;
constexpr double kMaxPitch = 256;

// A gain that moves linearly to its target over the step clock.
struct Fade {
  double value = 1;
  double target = 1;
  double remaining_ms = 0;

  void set(double to, double ms) {
    target = to;
    if (ms > 0) {
      remaining_ms = ms;
    } else {
      value = to;
      remaining_ms = 0;
    }
  }
  void advance(double ms) {
    if (remaining_ms <= 0) return;
    if (ms >= remaining_ms - kFadeTolerance) {
      value = target;
      remaining_ms = 0;
      return;
    }
    value += (target - value) * (ms / remaining_ms);
    remaining_ms -= ms;
  }
};

struct SoundState {
  bool exists = false;    // an entry of the manifest
  bool resolved = false;  // length (and samples, on a device) worked out
  double length = 0;      // seconds
  int handle = 0;         // the backend's samples, 0 for none
  std::string file;       // the file it plays, empty for a stand-in
  Fade gain;              // what new voices start from
  double pitch = 1;
};

// What a crowd's move of its emitters reads comes first, on one line: the look-up's `live`, the
// position it compares, and `sounded`, which tells whether a change reaches a voice.
struct Emitter {
  bool live = false;
  /// A voice may be playing on it: set when one starts, cleared when a change finds none.
  bool sounded = false;
  double x = 0, y = 0, z = 0;
  double gain = 1, pitch = 1;
  double falloff_ref = 100, falloff_max = 100000, falloff_factor = 1;
};

// Emitters by id in pages of consecutive ids: a crowd moves its emitters every step, and a look-up
// is one read where a hash table took several. Ids are never reused, so a page whose emitters are
// all freed is dropped and what the game keeps is bounded by the emitters alive.
class EmitterTable {
 public:
  Emitter* find(AudioEmitterId id) {
    if (id < 1) return nullptr;
    const auto page = static_cast<std::size_t>(id - 1) / kPage;
    if (page >= m_pages.size() || !m_pages[page]) return nullptr;
    Emitter& e = m_pages[page]->emitters[static_cast<std::size_t>(id - 1) % kPage];
    return e.live ? &e : nullptr;
  }
  void add(AudioEmitterId id) {
    const auto page = static_cast<std::size_t>(id - 1) / kPage;
    if (page >= m_pages.size()) m_pages.resize(page + 1);
    if (!m_pages[page]) m_pages[page] = std::make_unique<Page>();
    m_pages[page]->emitters[static_cast<std::size_t>(id - 1) % kPage].live = true;
    ++m_pages[page]->live;
  }
  void erase(AudioEmitterId id) {
    Emitter* e = find(id);
    if (!e) return;
    e->live = false;
    const auto page = static_cast<std::size_t>(id - 1) / kPage;
    if (--m_pages[page]->live == 0) m_pages[page].reset();
  }
  void clear() { m_pages.clear(); }

 private:
  static constexpr std::size_t kPage = 256;
  struct Page {
    std::array<Emitter, kPage> emitters;
    std::size_t live = 0;
  };
  std::vector<std::unique_ptr<Page>> m_pages;
};

struct Voice {
  VoiceId id = -1;
  AssetIndex sound = -1;
  double priority = 0;
  bool loop = false;
  double length = 0;
  double position = 0;  // seconds into the sound
  Fade gain;
  double pitch = 1;
  AudioEmitterId emitter = 0;  // 0: not on an emitter
  bool at = false;             // played at a fixed position
  double x = 0, y = 0, z = 0;
  double falloff_ref = 100, falloff_max = 100000, falloff_factor = 1;
  bool paused = false;
  VoiceOutput sent;
};

struct AudioState {
  std::unique_ptr<AudioBackend> backend = make_null_backend();
  std::vector<SoundState> sounds;  // by asset index
  std::vector<Voice> voices;       // in the order they started
  EmitterTable emitters;
  VoiceId next_voice = kFirstVoiceId;
  AudioEmitterId next_emitter = 1;
  double master = 1;
  int voice_limit = kDefaultVoiceLimit;
  int falloff_model = audio_falloff_none;
  ListenerState listener;
  std::string record_dir;         // where started sounds are listed and copied, "" for none
  std::set<AssetIndex> recorded;  // sounds already copied there
};

void step_voices();

AudioState& st() {
  static AudioState s;
  static const bool hooked = [] {
    add_stage_hook(Stage::AfterEndStep, step_voices);
    return true;
  }();
  (void)hooked;
  return s;
}

bool is_voice(int id) {
  return id >= kFirstVoiceId;
}

std::string sound_dir() {
  std::string dir = assets().data_dir();
  if (dir.empty()) dir = engine_options().data_dir;
  if (dir.empty()) dir = default_data_dir();
  return dir + "/sounds/";
}

// The state of a sound asset; nullptr for an index the manifest does not list.
SoundState* asset(int snd) {
  if (snd < 0 || is_voice(snd)) return nullptr;
  const SoundInfo* info = assets().sound(snd);
  if (!info) return nullptr;
  auto& sounds = st().sounds;
  if (sounds.size() <= static_cast<std::size_t>(snd)) sounds.resize(snd + 1);
  SoundState& s = sounds[snd];
  s.exists = true;
  return &s;
}

// Works out a sound's length and, on a device, hands its samples over. The length comes from the
// file's header on every backend, so headless and windowed runs agree.
SoundState* resolved(int snd) {
  SoundState* s = asset(snd);
  if (!s || s->resolved) return s;
  const SoundInfo& info = *assets().sound(snd);
  AudioBackend& backend = *st().backend;
  s->resolved = true;
  s->length = std::max(0.0, info.length);
  s->file.clear();
  // A sound without a named file plays the one the build made for it, when there is one.
  std::string path = info.file.empty() ? assets().source_file("sounds", info.name + ".wav")
                                       : sound_dir() + info.file;
  std::error_code ec;
  if (!info.file.empty() || std::filesystem::is_regular_file(path, ec)) {
    std::string error = "unreadable";
    if (backend.wants_samples()) {
      SoundData data;
      if (load_sound_file(path, data, error)) {
        s->length = data.length;
        s->handle = backend.add_sound(data);
        s->file = path;
        return s;
      }
    } else if (const double len = sound_file_length(path); len >= 0) {
      s->length = len;
      s->file = path;
      return s;
    }
    show_debug_message("audio: " + info.name + ": cannot read " + path + " (" + error +
                       "); a stand-in plays");
  }
  if (backend.wants_samples())
    s->handle = backend.add_sound(make_placeholder_sound(s->length, info.kind, snd));
  return s;
}

Voice* find_voice(int id) {
  for (Voice& v : st().voices)
    if (v.id == id) return &v;
  return nullptr;
}

Emitter* find_emitter(AudioEmitterId id) {
  return st().emitters.find(id);
}

Emitter* emitter_or_report(AudioEmitterId id, const char* what) {
  Emitter* e = find_emitter(id);
  if (!e) show_debug_message(std::string(what) + ": no audio emitter " + std::to_string(id));
  return e;
}

double falloff_gain(double d, double ref, double max, double factor) {
  const int model = st().falloff_model;
  const bool clamped = model == audio_falloff_inverse_distance_clamped ||
                       model == audio_falloff_linear_distance_clamped ||
                       model == audio_falloff_exponent_distance_clamped;
  if (clamped) d = std::clamp(d, ref, std::max(ref, max));
  double g = 1;
  switch (model) {
    case audio_falloff_inverse_distance:
    case audio_falloff_inverse_distance_clamped: {
      const double den = ref + factor * (d - ref);
      g = ref > 0 && den > 0 ? ref / den : 1;
      break;
    }
    case audio_falloff_linear_distance:
    case audio_falloff_linear_distance_clamped:
      g = max > ref ? 1 - factor * (d - ref) / (max - ref) : (d <= ref ? 1 : 0);
      break;
    case audio_falloff_exponent_distance:
    case audio_falloff_exponent_distance_clamped:
      g = ref > 0 && d > 0 ? std::pow(d / ref, -factor) : 1;
      break;
    default:
      break;
  }
  // Never louder than at the reference distance.
  return std::clamp(g, 0.0, 1.0);
}

double effective_pitch(const Voice& v) {
  const Emitter* e = v.emitter ? find_emitter(v.emitter) : nullptr;
  return std::clamp(v.pitch * (e ? e->pitch : 1.0), kMinPitch, kMaxPitch);
}

VoiceOutput output_of(const Voice& v) {
  const AudioState& s = st();
  VoiceOutput o;
  double gain = v.gain.value * s.master;
  double ref = v.falloff_ref, max = v.falloff_max, factor = v.falloff_factor;
  o.x = v.x;
  o.y = v.y;
  o.z = v.z;
  if (const Emitter* e = v.emitter ? find_emitter(v.emitter) : nullptr) {
    gain *= e->gain;
    o.x = e->x;
    o.y = e->y;
    o.z = e->z;
    ref = e->falloff_ref;
    max = e->falloff_max;
    factor = e->falloff_factor;
  }
  o.positional = v.emitter != 0 || v.at;
  if (o.positional) {
    const ListenerState& l = s.listener;
    const double d = std::hypot(o.x - l.x, o.y - l.y, o.z - l.z);
    gain *= falloff_gain(d, ref, max, factor);
  }
  o.gain = std::max(0.0, gain);
  o.pitch = effective_pitch(v);
  o.paused = v.paused;
  return o;
}

void refresh(Voice& v) {
  const VoiceOutput o = output_of(v);
  if (o == v.sent) return;
  v.sent = o;
  st().backend->update(v.id, o);
}

void refresh_all() {
  for (Voice& v : st().voices) refresh(v);
}

// Pushes an emitter's change to the voices on it. A crowd moves its emitters every step, most
// with nothing playing on them: those skip the look through the voices.
void refresh_emitter(AudioEmitterId emitter, Emitter& e) {
  if (!e.sounded) return;
  bool any = false;
  for (Voice& v : st().voices) {
    if (v.emitter != emitter) continue;
    any = true;
    refresh(v);
  }
  e.sounded = any;
}

template <class Pred>
void stop_where(Pred pred) {
  auto& voices = st().voices;
  for (const Voice& v : voices)
    if (pred(v)) st().backend->stop(v.id);
  std::erase_if(voices, pred);
}

template <class F>
void each_voice_of(int sound, F f) {
  if (is_voice(sound)) {
    if (Voice* v = find_voice(sound)) f(*v);
    return;
  }
  for (Voice& v : st().voices)
    if (v.sound == sound) f(v);
}

// The voice a new one would replace: the lowest priority, the oldest among equals.
std::vector<Voice>::iterator lowest_voice() {
  auto& voices = st().voices;
  return std::min_element(voices.begin(), voices.end(),
                          [](const Voice& a, const Voice& b) { return a.priority < b.priority; });
}

void drop_lowest() {
  auto it = lowest_voice();
  st().backend->stop(it->id);
  st().voices.erase(it);
}

// Lists a started sound in the recording folder and copies its file there the first time.
void record_started(int sound, const SoundState& s) {
  AudioState& state = st();
  if (state.record_dir.empty()) return;
  const std::string name = assets().sound(sound)->name;
  const std::string copy = name + ".wav";
  if (!s.file.empty() && !state.recorded.contains(sound)) {
    std::error_code ec;
    if (std::filesystem::copy_file(s.file, state.record_dir + "/" + copy,
                                   std::filesystem::copy_options::overwrite_existing, ec))
      state.recorded.insert(sound);
    else
      show_debug_message("audio: cannot copy " + s.file + " to " + state.record_dir + " (" +
                         ec.message() + ")");
  }
  const bool copied = state.recorded.contains(sound);
  std::ofstream(state.record_dir + "/played.tsv", std::ios::app)
      << name << '\t' << (copied ? copy : "-") << '\n';
}

VoiceId start_voice(int sound, double priority, bool loop, Voice v) {
  SoundState* s = resolved(sound);
  if (!s) {
    if (sound != noone && sound != -1)
      show_debug_message("audio_play_sound: no sound " + std::to_string(sound));
    return -1;
  }
  AudioState& state = st();
  if (static_cast<int>(state.voices.size()) >= state.voice_limit) {
    if (lowest_voice()->priority > priority) return -1;
    drop_lowest();
  }
  v.id = state.next_voice++;
  v.sound = sound;
  v.priority = priority;
  v.loop = loop;
  v.length = s->length;
  v.gain = s->gain;
  v.pitch = s->pitch;
  v.sent = output_of(v);
  state.backend->start(v.id, s->handle, loop, 0, v.sent);
  state.voices.push_back(v);
  record_started(sound, *s);
  return v.id;
}

void step_voices() {
  AudioState& s = st();
  const double ms = delta_time() / 1000;
  for (SoundState& snd : s.sounds) snd.gain.advance(ms);
  for (std::size_t i = 0; i < s.voices.size();) {
    Voice& v = s.voices[i];
    if (!v.paused) {
      v.gain.advance(ms);
      v.position += ms / 1000 * effective_pitch(v);
      if (v.position >= v.length - kEndTolerance) {
        if (!v.loop) {
          s.backend->stop(v.id);
          s.voices.erase(s.voices.begin() + static_cast<std::ptrdiff_t>(i));
          continue;
        }
        v.position = v.length > 0 ? std::fmod(v.position, v.length) : 0;
        if (v.position >= v.length - kEndTolerance) v.position = 0;
      }
    }
    refresh(v);
    ++i;
  }
}

void use_backend(std::unique_ptr<AudioBackend> next) {
  AudioState& s = st();
  stop_where([](const Voice&) { return true; });
  for (SoundState& snd : s.sounds) {
    if (snd.handle) s.backend->remove_sound(snd.handle);
    snd.handle = 0;
    snd.resolved = false;
  }
  s.backend = std::move(next);
  s.backend->set_listener(s.listener);
}

}  // namespace

const VoiceOutput* voice_output(VoiceId voice) {
  const Voice* v = find_voice(voice);
  return v ? &v->sent : nullptr;
}

int voice_count() {
  return static_cast<int>(st().voices.size());
}

}  // namespace audio

using namespace audio;

namespace detail {

void reset_audio() {
  AudioState& s = st();
  use_backend(make_null_backend());
  s.sounds.clear();
  s.emitters.clear();
  s.next_voice = kFirstVoiceId;
  s.next_emitter = 1;
  s.master = 1;
  s.voice_limit = kDefaultVoiceLimit;
  s.falloff_model = audio_falloff_none;
  s.listener = ListenerState{};
  s.backend->set_listener(s.listener);
  s.record_dir.clear();
  s.recorded.clear();
}

}  // namespace detail

bool audio_init(bool use_device) {
  std::unique_ptr<AudioBackend> next;
  if (use_device) {
    std::string why;
    next = make_openal_backend(why);
    if (!next) show_debug_message("audio: " + why + "; sounds run silently");
  }
  if (!next) next = make_null_backend();
  use_backend(std::move(next));
  return st().backend->has_device();
}

void audio_shutdown() {
  use_backend(make_null_backend());
}

int audio_system() {
  return audio_new_system;
}

bool audio_record_played(const std::string& dir) {
  AudioState& s = st();
  s.record_dir.clear();
  s.recorded.clear();
  if (dir.empty()) return true;
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  // Starting the list afresh also proves the folder can be written.
  if (!std::filesystem::is_directory(dir, ec) || !std::ofstream(dir + "/played.tsv")) {
    show_debug_message("audio: cannot record the sounds played into " + dir);
    return false;
  }
  s.record_dir = dir;
  return true;
}

VoiceId audio_play_sound(AssetIndex sound, double priority, bool loop) {
  return start_voice(sound, priority, loop, Voice{});
}

VoiceId audio_play_sound_at(AssetIndex sound, double x, double y, double z, double falloff_ref,
                            double falloff_max, double falloff_factor, bool loop, double priority) {
  Voice v;
  v.at = true;
  v.x = x;
  v.y = y;
  v.z = z;
  v.falloff_ref = falloff_ref;
  v.falloff_max = falloff_max;
  v.falloff_factor = falloff_factor;
  return start_voice(sound, priority, loop, v);
}

VoiceId audio_play_sound_on(AudioEmitterId emitter, AssetIndex sound, bool loop, double priority) {
  Emitter* e = emitter_or_report(emitter, "audio_play_sound_on");
  if (!e) return -1;
  e->sounded = true;
  Voice v;
  v.emitter = emitter;
  return start_voice(sound, priority, loop, v);
}

void audio_stop_sound(int sound) {
  if (sound < 0) return;
  if (is_voice(sound)) {
    stop_where([&](const Voice& v) { return v.id == sound; });
  } else {
    stop_where([&](const Voice& v) { return v.sound == sound; });
  }
}

void audio_stop_all() {
  stop_where([](const Voice&) { return true; });
}

void audio_pause_sound(int sound) {
  if (sound < 0) return;
  each_voice_of(sound, [](Voice& v) {
    v.paused = true;
    refresh(v);
  });
}

void audio_resume_sound(int sound) {
  if (sound < 0) return;
  each_voice_of(sound, [](Voice& v) {
    v.paused = false;
    refresh(v);
  });
}

void audio_pause_all() {
  for (Voice& v : st().voices) {
    v.paused = true;
    refresh(v);
  }
}

void audio_resume_all() {
  for (Voice& v : st().voices) {
    v.paused = false;
    refresh(v);
  }
}

bool audio_is_playing(int sound) {
  if (sound < 0) return false;
  bool any = false;
  each_voice_of(sound, [&](Voice&) { any = true; });
  return any;
}

bool audio_is_paused(int sound) {
  if (sound < 0) return false;
  bool any = false;
  each_voice_of(sound, [&](Voice& v) { any = any || v.paused; });
  return any;
}

void audio_sound_gain(int sound, double gain, double ms) {
  if (sound < 0) return;
  gain = std::max(0.0, gain);
  if (!is_voice(sound)) {
    SoundState* s = asset(sound);
    if (!s) {
      show_debug_message("audio_sound_gain: no sound " + std::to_string(sound));
      return;
    }
    s->gain.set(gain, ms);
  }
  each_voice_of(sound, [&](Voice& v) {
    v.gain.set(gain, ms);
    refresh(v);
  });
}

double audio_sound_get_gain(int sound) {
  if (is_voice(sound)) {
    const Voice* v = find_voice(sound);
    return v ? v->gain.value : 0;
  }
  const SoundState* s = asset(sound);
  return s ? s->gain.value : 0;
}

void audio_sound_pitch(int sound, double pitch) {
  if (sound < 0 || !std::isfinite(pitch)) return;
  pitch = std::clamp(pitch, kMinPitch, kMaxPitch);
  if (!is_voice(sound)) {
    SoundState* s = asset(sound);
    if (!s) {
      show_debug_message("audio_sound_pitch: no sound " + std::to_string(sound));
      return;
    }
    s->pitch = pitch;
  }
  each_voice_of(sound, [&](Voice& v) {
    v.pitch = pitch;
    refresh(v);
  });
}

double audio_sound_get_pitch(int sound) {
  if (is_voice(sound)) {
    const Voice* v = find_voice(sound);
    return v ? v->pitch : 1;
  }
  const SoundState* s = asset(sound);
  return s ? s->pitch : 1;
}

double audio_sound_get_track_position(VoiceId voice) {
  const Voice* v = is_voice(voice) ? find_voice(voice) : nullptr;
  return v ? v->position : 0;
}

void audio_sound_set_track_position(VoiceId voice, double seconds) {
  Voice* v = is_voice(voice) ? find_voice(voice) : nullptr;
  if (!v || !std::isfinite(seconds)) return;
  v->position = std::clamp(seconds, 0.0, v->length);
  st().backend->seek(v->id, v->position);
}

double audio_sound_length(int sound) {
  if (is_voice(sound)) {
    const Voice* v = find_voice(sound);
    return v ? v->length : -1;
  }
  const SoundState* s = resolved(sound);
  return s ? s->length : -1;
}

void audio_master_gain(double gain) {
  st().master = std::max(0.0, gain);
  refresh_all();
}

double audio_get_master_gain() {
  return st().master;
}

void sound_global_volume(double volume) {
  audio_master_gain(std::clamp(volume, 0.0, 1.0));
}

void audio_channel_num(int voices) {
  AudioState& s = st();
  s.voice_limit = std::max(1, voices);
  while (static_cast<int>(s.voices.size()) > s.voice_limit) drop_lowest();
}

AudioEmitterId audio_emitter_create() {
  AudioState& s = st();
  const AudioEmitterId id = s.next_emitter++;
  s.emitters.add(id);
  return id;
}

void audio_emitter_free(AudioEmitterId emitter) {
  if (!find_emitter(emitter)) return;
  stop_where([&](const Voice& v) { return v.emitter == emitter; });
  st().emitters.erase(emitter);
}

bool audio_emitter_exists(AudioEmitterId emitter) {
  return find_emitter(emitter) != nullptr;
}

void audio_emitter_position(AudioEmitterId emitter, double x, double y, double z) {
  Emitter* e = emitter_or_report(emitter, "audio_emitter_position");
  // Where it already is changes nothing a voice on it sends, and leaves its line clean.
  if (!e || (e->x == x && e->y == y && e->z == z)) return;
  e->x = x;
  e->y = y;
  e->z = z;
  refresh_emitter(emitter, *e);
}

void audio_emitter_gain(AudioEmitterId emitter, double gain) {
  Emitter* e = emitter_or_report(emitter, "audio_emitter_gain");
  if (!e) return;
  e->gain = std::max(0.0, gain);
  refresh_emitter(emitter, *e);
}

void audio_emitter_pitch(AudioEmitterId emitter, double pitch) {
  Emitter* e = emitter_or_report(emitter, "audio_emitter_pitch");
  if (!e || !std::isfinite(pitch)) return;
  e->pitch = std::clamp(pitch, kMinPitch, kMaxPitch);
  refresh_emitter(emitter, *e);
}

void audio_emitter_falloff(AudioEmitterId emitter, double falloff_ref, double falloff_max,
                           double falloff_factor) {
  Emitter* e = emitter_or_report(emitter, "audio_emitter_falloff");
  if (!e) return;
  e->falloff_ref = falloff_ref;
  e->falloff_max = falloff_max;
  e->falloff_factor = falloff_factor;
  refresh_emitter(emitter, *e);
}

double audio_emitter_get_x(AudioEmitterId emitter) {
  const Emitter* e = find_emitter(emitter);
  return e ? e->x : 0;
}

double audio_emitter_get_y(AudioEmitterId emitter) {
  const Emitter* e = find_emitter(emitter);
  return e ? e->y : 0;
}

double audio_emitter_get_gain(AudioEmitterId emitter) {
  const Emitter* e = find_emitter(emitter);
  return e ? e->gain : 0;
}

void audio_listener_position(double x, double y, double z) {
  ListenerState& l = st().listener;
  l.x = x;
  l.y = y;
  l.z = z;
  st().backend->set_listener(l);
  refresh_all();
}

void audio_listener_orientation(double lookat_x, double lookat_y, double lookat_z, double up_x,
                                double up_y, double up_z) {
  ListenerState& l = st().listener;
  l.at[0] = lookat_x;
  l.at[1] = lookat_y;
  l.at[2] = lookat_z;
  l.up[0] = up_x;
  l.up[1] = up_y;
  l.up[2] = up_z;
  st().backend->set_listener(l);
}

void audio_falloff_set_model(int model) {
  if (model < audio_falloff_none || model > audio_falloff_exponent_distance_clamped) {
    show_debug_message("audio_falloff_set_model: no falloff model " + std::to_string(model));
    return;
  }
  st().falloff_model = model;
  refresh_all();
}

}  // namespace eng
