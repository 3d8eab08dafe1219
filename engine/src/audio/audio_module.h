// Wiring of the audio module: the reset tests (and a fresh game) use, and what tests read of a
// voice. The module hooks itself into the frame on first use.
#pragma once

#include "audio/audio_backend.h"

namespace eng::detail {

/// Back to start-up state on the null backend: no voices, emitters or cached sounds, master gain
/// 1, every asset gain and pitch 1, the default voice limit, falloff model and listener.
void reset_audio();

}  // namespace eng::detail

namespace eng::audio {

/// What the backend was last told for a voice; nullptr for no such voice.
const VoiceOutput* voice_output(VoiceId voice);
/// Voices now playing (paused included).
int voice_count();

}  // namespace eng::audio
