// Sound: sound assets from the manifest played as voices, with gains and fades, pitch, priorities
// and a voice limit, positional emitters and one listener. All timing (a voice's position, its
// end, every fade) runs on the step clock, on the real device and on the null backend alike, so a
// game that waits for a voice line behaves the same in windowed play and in headless runs.
// Music and playlists are the game's business; this area only plays what it is told.
#pragma once

#include <string>

#include "engine/ids.h"

namespace eng {

/// A playing voice. Voice ids count up from kFirstVoiceId and are never reused in a run, so they
/// never collide with a sound asset index: every built-in below that takes "a sound" accepts
/// either, and acts on every voice of an asset or on the one voice.
using VoiceId = int;
inline constexpr VoiceId kFirstVoiceId = 200000;

/// An audio emitter; ids count up from 1 and are never reused, so 0 names none.
using AudioEmitterId = int;

/// How distance lowers the gain of positional voices. The engine starts with audio_falloff_none:
/// emitters and positional voices then pan but keep their gain at every distance, and the
/// reference, maximum and factor of each emitter only count under another model.
enum AudioFalloffModel : int {
  audio_falloff_none,
  audio_falloff_inverse_distance,          ///< ref / (ref + factor * (d - ref))
  audio_falloff_inverse_distance_clamped,  ///< the same with d kept within [ref, max]
  audio_falloff_linear_distance,           ///< 1 - factor * (d - ref) / (max - ref), 0 to 1
  audio_falloff_linear_distance_clamped,
  audio_falloff_exponent_distance,  ///< (d / ref) ^ -factor
  audio_falloff_exponent_distance_clamped,
};

inline constexpr int audio_old_system = 0;
inline constexpr int audio_new_system = 1;

/// Voices that may sound at once until audio_channel_num changes it.
inline constexpr int kDefaultVoiceLimit = 128;

// ---- starting the module --------------------------------------------------------------------

/// Chooses the backend: OpenAL on the default device when `use_device` is true and a device
/// opens, the null backend otherwise (with a debug line saying why). True when a device is in
/// use. May be called again to switch; voices playing then are stopped. Without any call the
/// null backend runs.
bool audio_init(bool use_device);
/// Stops every voice and closes the device; the null backend runs afterwards.
void audio_shutdown();
/// audio_new_system: the game takes the master-gain path, never the legacy volume.
int audio_system();

// ---- voices ---------------------------------------------------------------------------------

/// Starts a sound; higher priorities win when the voice limit is reached. Returns the new voice,
/// or -1 when the sound does not exist (noone and -1 quietly, others with a debug line) or every
/// voice is taken by a higher priority. The voice starts at the asset's current gain and pitch.
VoiceId audio_play_sound(AssetIndex sound, double priority, bool loop);
/// Starts a sound at a room position (z toward the viewer) with its own falloff (pixels).
VoiceId audio_play_sound_at(AssetIndex sound, double x, double y, double z, double falloff_ref,
                            double falloff_max, double falloff_factor, bool loop, double priority);
/// Starts a sound on an emitter: it follows the emitter's position, gain, pitch and falloff and
/// stops when the emitter is freed. -1 when the emitter does not exist.
VoiceId audio_play_sound_on(AudioEmitterId emitter, AssetIndex sound, bool loop, double priority);

/// Stops one voice, or every voice of an asset. Unknown, finished and noone are harmless.
void audio_stop_sound(int sound);
void audio_stop_all();
/// A paused voice keeps its position and still counts as playing.
void audio_pause_sound(int sound);
void audio_resume_sound(int sound);
void audio_pause_all();
void audio_resume_all();

/// True while the voice, or any voice of the asset, has not ended or been stopped (paused and
/// silent voices included: the master gain does not matter).
bool audio_is_playing(int sound);
bool audio_is_paused(int sound);

/// Moves the gain to `gain` over `ms` milliseconds of the step clock (0: at once). On an asset it
/// moves every voice of it and the asset's own gain, which later voices start from; the asset
/// gain lasts across rooms. Gains are linear, 0 to any positive factor.
void audio_sound_gain(int sound, double gain, double ms);
/// The current (mid-fade) gain of a voice or an asset; 0 for an unknown one.
double audio_sound_get_gain(int sound);
/// Playback rate factor (1 normal, 2 an octave up, faster to its end); on an asset it also sets
/// what later voices start with. Values are kept within 1/256 to 256.
void audio_sound_pitch(int sound, double pitch);
double audio_sound_get_pitch(int sound);
/// Seconds into a voice (0 for an unknown one); setting it jumps there (within the sound).
double audio_sound_get_track_position(VoiceId voice);
void audio_sound_set_track_position(VoiceId voice, double seconds);

/// Length in seconds of a sound asset (or of a voice's asset): the file's own length when it has
/// a readable file, else the manifest's. Known without playing; -1 for an unknown sound.
double audio_sound_length(int sound);

/// The gain every voice is multiplied by, 1 at start-up, kept across rooms. Voices keep playing,
/// and keep counting as playing, at 0.
void audio_master_gain(double gain);
double audio_get_master_gain();
/// The legacy volume control, 0 to 1: the same as the master gain here.
void sound_global_volume(double volume);

/// Sets how many voices may sound at once (at least 1). Starting one more drops the voice of the
/// lowest priority (the oldest among equals) when the new priority is at least as high; fewer
/// voices than now playing drops the lowest at once.
void audio_channel_num(int voices);

// ---- emitters and the listener --------------------------------------------------------------

/// A new emitter at (0, 0, 0), gain 1, pitch 1, falloff reference 100, maximum 100000, factor 1.
AudioEmitterId audio_emitter_create();
/// Stops every voice on the emitter and frees it; unknown ids do nothing.
void audio_emitter_free(AudioEmitterId emitter);
bool audio_emitter_exists(AudioEmitterId emitter);
/// Room pixels; z toward the viewer (the game passes 0).
void audio_emitter_position(AudioEmitterId emitter, double x, double y, double z);
/// Multiplies the gain of every voice on the emitter.
void audio_emitter_gain(AudioEmitterId emitter, double gain);
void audio_emitter_pitch(AudioEmitterId emitter, double pitch);
/// Distances in pixels; see AudioFalloffModel for how they count.
void audio_emitter_falloff(AudioEmitterId emitter, double falloff_ref, double falloff_max,
                           double falloff_factor);
double audio_emitter_get_x(AudioEmitterId emitter);
double audio_emitter_get_y(AudioEmitterId emitter);
double audio_emitter_get_gain(AudioEmitterId emitter);

/// Where the player hears from, in room pixels.
void audio_listener_position(double x, double y, double z);
/// The facing and up vectors (directions, not points; any length but 0).
void audio_listener_orientation(double lookat_x, double lookat_y, double lookat_z, double up_x,
                                double up_y, double up_z);
/// One of AudioFalloffModel for every positional voice; unknown values are refused.
void audio_falloff_set_model(int model);

// ---- recording what plays -------------------------------------------------------------------

/// From now on every voice started is listed in `dir`/played.tsv (the sound's name, then the
/// copy of its file or "-" for a stand-in), and each sound's file is copied into `dir` as
/// "<name>.wav" the first time it starts, so a run can be heard and checked afterwards. The
/// folder is made when missing. "" stops recording. False, recording nothing, when the folder
/// cannot be made or written.
bool audio_record_played(const std::string& dir);
/// What a sound file's header tells: its length in seconds (-1 when it cannot be read) and its
/// title, artist and comment (the generated voice lines carry their name, speaker and words).
struct SoundFileInfo {
  double length = -1;
  std::string title, artist, comment;
};
SoundFileInfo sound_file_info(const std::string& path);

}  // namespace eng
